// The numbered tracks of the audio engine, as one voice of the mixer.
#pragma once

#include "engine/audio/AudioConnection.h"
#include "platform/audio/Track.h"

namespace platform::audio {

class TrackPlayer {
public:
    struct End {
        int index = 0;
        double seconds = 0;
    };

    TrackPlayer();

    void add(std::span<const base::Path> files);
    void clear();
    /// Does nothing when there is no such track.
    void change(int index, const std::function<void(Track&)>& action);
    void setPaused(bool paused);
    std::optional<End> takeEnd();

private:
    void mix(std::span<float> block);

    std::mutex _mutex;
    std::vector<std::unique_ptr<Track>> _tracks;
    bool _paused = false;
    engine::AudioConnection _voice;
};

} // namespace platform::audio
