// The ball game's sound: the synthesiser, of which only the click track plays while the metronome is on. It follows the
// game's playhead, never the other way round.
#pragma once

#include "app/native/score/BGTParse.h"

namespace app {

class GameAudio {
public:
    GameAudio() = default;
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;
    ~GameAudio() { free(); }

    /// Makes the player for a render of `scoreTracks` tracks, with every track of the score silent and the click on.
    void create(com::brisolt::BGT::MSRenderPtr render, int scoreTracks);
    void free();

    /// Starts the click at play time `seconds` when the metronome is on.
    void play(float seconds);
    void stop();
    void setSpeed(float factor);
    void setMetronome(bool on);
    /// A track of the render, the click being the one after the score's, sounds or not from now on.
    void setTrack(int track, bool on);
    /// Every track of the score, the click left as it is.
    void setScoreTracks(bool on);
    /// The synthesiser plays `track` too, from every start, as a flawless player would.
    void playAlong(int track);
    bool playsAlong() const { return _along >= 0; }

private:
    bool _created = false, _metronome = false;
    int _along = -1, _clickTrack = 0;
};

} // namespace app
