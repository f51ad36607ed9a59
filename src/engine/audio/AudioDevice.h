// A speaker or microphone of the machine, with the thread that serves it.
#pragma once

#include "engine/audio/SampleRing.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

enum class DeviceKind { Speaker, Microphone };

/// The device's own callback only copies to or from a ring; all work is done on the serving thread. When the device is
/// missing or goes away, that thread keeps time by the clock, so that sounds still end and listeners hear silence.
class AudioDevice {
public:
    /// Fills a block for the speaker, or takes one from the microphone. `time` is that of its first frame.
    using Work = std::function<void(std::span<float> block, double time)>;
    using Clock = std::function<double()>;

    AudioDevice(DeviceKind kind, Clock clock, Work work);
    ~AudioDevice();

    bool isPresent() const;
    /// Seconds that sound spends in our buffers and the device's.
    double latency() const;

private:
    static void exchange(void* self, uint8_t* bytes, int count);
    void serve(const std::stop_token& stop);
    /// The time of the next block by what waits in the ring; none while that block is not due.
    std::optional<double> dueTime() const;

    DeviceKind _kind;
    size_t _channels;
    Clock _clock;
    Work _work;
    SampleRing _ring;
    size_t _deviceFrames = 0;
    uint32_t _id = 0;
    bool _driverStarted = false;
    /// Told of each exchange, so that the serving thread sleeps until the device has taken or given a buffer.
    std::mutex _exchanging;
    std::condition_variable _exchanged;
    std::jthread _thread;
};

} // namespace engine
