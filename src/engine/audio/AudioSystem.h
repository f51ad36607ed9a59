// The process's one output mixer and microphone, and the clock that they share.
#pragma once

#include "engine/audio/AudioConnection.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/VirtualRoom.h"

#include <set>

namespace engine {

/// It starts with no devices: time then passes only in `advance`, and everything runs on the caller's thread, the same
/// on every run. After `openDevices`, voices and taps run on the speaker's thread and listeners on the microphone's.
/// They may lock and allocate briefly. All else is for the UI thread, unless it says otherwise.
class AudioSystem {
public:
    /// Adds its sound to a block of interleaved stereo. `time` is that of the block's first frame.
    using Voice = std::function<void(std::span<float> block, double time)>;
    using Receiver = std::function<void(std::span<const float> block, double time)>;
    /// Whether a voice has sound to give now or soon, asked on the speaker's thread after each block that it mixed.
    using Sounding = std::function<bool()>;

    /// The microphone is opened only while somebody listens.
    void openDevices();
    void closeDevices();
    bool usesDevices() const { return _usesDevices; }

    /// Call once a frame. With no devices it plays and hears that much sound; with them it only looks after them.
    void advance(double seconds);
    VirtualRoom& room() { return _room; }

    /// Seconds, never going back. Any thread may ask.
    double now() const;

    /// These two may be called from any thread. A tap gets the finished mix, and keeps the speaker going. A voice that
    /// can tell when it is `sounding` lets the speaker rest while it is not, and calls `wake` as it starts a sound;
    /// one that cannot keeps the speaker going for as long as it is connected.
    [[nodiscard]] AudioConnection addVoice(Voice voice, Sounding sounding = {});
    [[nodiscard]] AudioConnection tapOutput(Receiver receiver);
    /// Gets the microphone in mono, or silence when there is none.
    [[nodiscard]] AudioConnection listen(Receiver receiver);
    /// A sound is about to start: a resting speaker opens again. Any thread may call it, a voice's own as well.
    void wake();
    /// With devices, while nothing has sounded for a few seconds: the speaker is closed and its thread sleeps.
    bool speakerRests() const;

    /// The app's own volume, 0 to 1. The system's is never touched.
    float gain() const { return _gain; }
    void setGain(float gain);

    /// With devices, known only while somebody listens.
    bool hasMicrophone() const;
    /// Seconds from starting a sound to hearing it, as far as the devices tell.
    double reportedLatency() const;
    /// The handler is called from `advance`, once for each kind of device that was needed and is not there.
    void onMissingDevice(std::function<void(DeviceKind)> handler);

    /// How many voices, taps and listeners are connected, to see what a screen leaves behind.
    struct Connections {
        size_t voices, taps, listeners;
    };
    Connections connections();

private:
    struct VoiceEntry {
        Voice voice;
        Sounding sounding;
    };

    /// Whether anything may still sound or listens to the mix.
    bool mix(std::span<float> block, double time);
    void updateMicrophone();
    void reportMissingDevices();

    AudioPort<VoiceEntry> _voices;
    AudioPort<Receiver> _taps;
    AudioPort<Receiver> _listeners;
    int _listenerCount = 0;
    std::atomic<float> _gain = 1;

    VirtualRoom _room;
    double _unplayedSeconds = 0;
    std::atomic<size_t> _playedFrames = 0;
    std::atomic<double> _steadyOrigin = 0;
    std::atomic<bool> _usesDevices = false;

    std::function<void(DeviceKind)> _missingHandler;
    std::set<DeviceKind> _reportedMissing;
    /// Guards `_speaker` for `wake`, which other threads call.
    mutable std::mutex _speakerMutex;
    std::unique_ptr<AudioDevice> _speaker;
    std::unique_ptr<AudioDevice> _microphone;
};

AudioSystem& audioSystem();

} // namespace engine
