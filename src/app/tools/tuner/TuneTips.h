// Chooses what a teacher would say, from how each offset compares with the one before.
#pragma once

namespace app {

enum class TuneState { None = -1, Correct, Lower, Highter, NoAudio };

/// The value is also the index of the tip's video segment.
enum class TuneTipsState {
    None = -1,
    BeginTune,
    Correct,
    Lower,
    Highter,
    LowerCarryOn,
    LowerWrong,
    LowerTooHight,
    HighterCarryOn,
    HighterWrong,
    HightTooLow,
    LowerWrongWrong,
    LowerCarryOnAudio,
    HightWrongWrong,
    HightCarryOnAudio
};

class TuneTips {
public:
    /// 0 is in tune.
    TuneTipsState dispatchTunePath(float offset);

private:
    TuneTipsState choose(float offset, TuneState state) const;

    float lastFreOff = 0;
    TuneState lastTuneState = TuneState::None;
    TuneTipsState lastTuneTipsState = TuneTipsState::None;
};

} // namespace app
