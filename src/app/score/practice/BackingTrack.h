// The one sound file that may play along with a score, through the audio engine's track player.
#pragma once

#include <string>

namespace app {

/// Without a file, or while it is not `enabled`, it leaves the track player alone.
class BackingTrack {
public:
    static constexpr int trackIndex = 0;

    /// A missing file adds nothing.
    void load(const std::string& audioPath, float scoreSeconds);
    void clear();

    void playFrom(float seconds) const;
    void stop() const;
    void setSpeed(float speed) const;
    /// Tells the engine whether it has to keep the track out of what it hears.
    void applyEchoSuppression() const;

    bool isActive() const { return enabled && _hasFile; }
    bool hasFile() const { return _hasFile; }

    bool enabled = true;

private:
    bool _hasFile = false;
};

} // namespace app
