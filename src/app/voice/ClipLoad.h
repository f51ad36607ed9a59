// Fetches a sound file from a path or an address inside a timed task.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Task.h"

namespace engine {
class ClipPlayer;
class HttpCall;
} // namespace engine

namespace app {

/// A task that is stopped while it waits ends the download with it.
class ClipLoad {
public:
    explicit ClipLoad(const std::string& address);
    ~ClipLoad();
    ClipLoad(const ClipLoad&) = delete;
    ClipLoad& operator=(const ClipLoad&) = delete;

    engine::Wait finished() const;
    /// Named after the address. Null when nothing came, or nothing that decodes.
    engine::AudioClipPtr clip() const;
    /// Why there is no clip.
    std::string error() const;
    std::string_view bytes() const;

private:
    std::string _address;
    std::shared_ptr<engine::HttpCall> _call;
};

/// Plays a file or address once, over whatever `player` is playing. The player must outlive the task.
engine::Task loadAndPlayOneShot(std::string address, engine::ClipPlayer& player);

} // namespace app
