// Plays a whole score, from any time and at any speed, with tracks and voices that can be muted.
#pragma once

#include "engine/audio/AudioConnection.h"
#include "platform/midi/Sequence.h"
#include "platform/midi/Synth.h"

#include <set>

namespace platform::midi {

/// It begins stopped at time 0, with every track on but the click track.
class ScorePlayer {
public:
    ScorePlayer(Sequence sequence, std::unique_ptr<Synth> synth);

    /// With no time it goes on where it stopped, or from the top once it has played out. Either way it plays to the
    /// end of the score, until `setEnd` says otherwise.
    void start(std::optional<double> time);
    void stop();
    /// Seconds of the score, whatever the speed.
    double time() const;
    void setSpeed(double speed);
    /// With no voice, the whole track.
    void setMuted(int track, std::optional<int> voice, bool muted);
    void setPatch(int track, Patch patch);
    /// Strikes no note that starts at this time of the score or later, so that a passage played over and over ends
    /// where its caller turns back, however far the sound runs ahead of the caller's frames; what sounds rings on.
    void setEnd(std::optional<double> end);

private:
    using Part = std::pair<int, int>; ///< A track and a voice.

    bool isMuted(const Note& note) const { return _muted.contains({note.track, note.voice}); }
    void step();

    mutable std::mutex _mutex;
    Sequence _sequence;
    std::unique_ptr<Synth> _synth;
    std::set<Part> _parts;
    std::set<Part> _muted;
    bool _playing = false;
    double _time = 0;
    double _speed = 1;
    size_t _nextNote = 0;
    std::optional<double> _end;
    engine::AudioConnection _voice;
};

} // namespace platform::midi
