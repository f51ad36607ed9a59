// A speaker or microphone of the machine, with the thread that serves it.
#pragma once

#include "engine/audio/SampleRing.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

enum class DeviceKind { Speaker, Microphone };

/// The device's own callback only copies to or from a ring; all work is done on the serving thread. When the device is
/// missing or goes away, that thread keeps time by the clock, so that sounds still end and listeners hear silence, and
/// asks the driver for it again every second.
///
/// A speaker that has played nothing for a few seconds is closed, and its thread sleeps until `wake`: a stream of
/// silence would wake both threads about a hundred times a second for nothing.
class AudioDevice {
public:
    /// Fills a block for the speaker, or takes one from the microphone. `time` is that of its first frame. Returns
    /// whether anything still needs the device.
    using Work = std::function<bool(std::span<float> block, double time)>;
    using Clock = std::function<double()>;

    AudioDevice(DeviceKind kind, Clock clock, Work work);
    ~AudioDevice();

    /// True while it rests, if it was there when it was last open. Any thread may ask: the serving thread, which alone
    /// opens and closes the device, tells the others.
    bool isPresent() const { return _present; }
    /// Seconds that sound spends in our buffers and the device's.
    double latency() const;

    /// Opens a resting speaker again. Any thread may call it.
    void wake();
    bool isResting() const { return _resting; }

private:
    static void exchange(void* self, uint8_t* bytes, int count);
    void open();
    void close();
    /// Asks the driver; only the serving thread, since the device may be closed at any moment by that thread.
    bool isPlaying() const;
    void serve(const std::stop_token& stop);
    /// The time of the next block by what waits in the ring; none while that block is not due.
    std::optional<double> dueTime() const;
    /// After a block that `needed` or not: whether the device has been needed by nobody for long enough to rest.
    bool mayRest(bool needed, double time);
    /// For a device that went away or was never there: gives the driver another chance to open one now and then.
    void reopenAfterAWhile();
    /// Sleeps until woken; false when stopped instead.
    bool rest(const std::stop_token& stop);

    DeviceKind _kind;
    size_t _channels;
    Clock _clock;
    Work _work;
    SampleRing _ring;
    std::atomic<size_t> _deviceFrames = 0;
    std::atomic<uint32_t> _id = 0;
    bool _driverStarted = false;
    /// Told of each exchange, so that the serving thread sleeps until the device has taken or given a buffer.
    std::mutex _exchanging;
    std::condition_variable _exchanged;
    std::mutex _restMutex;
    std::condition_variable_any _woken;
    bool _wakeAsked = false;
    double _lastNeeded = 0;
    /// Only for the serving thread.
    double _lastOpened = 0;
    std::atomic<bool> _resting = false;
    std::atomic<bool> _wasPresent = false;
    std::atomic<bool> _present = false;
    std::jthread _thread;
};

} // namespace engine
