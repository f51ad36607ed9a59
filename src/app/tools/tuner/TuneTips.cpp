/*
 * Turns a run of offsets into tips by comparing the sign and size of each with the one before. The
 * object remembers the last offset, state and tip, so the readings must come in order and each
 * only once.
 */
#include "app/tools/tuner/TuneTips.h"

#include "base/Log.h"

namespace app {

TuneTipsState TuneTips::choose(float offset, TuneState state) const {
    using enum TuneTipsState;
    const bool isLow = state == TuneState::Lower;
    if (state == TuneState::Correct)
        return Correct;
    // With no low or high reading just before, as at the start or after being in tune, there is no
    // direction to judge yet.
    if (lastTuneState != TuneState::Lower && lastTuneState != TuneState::Highter)
        return isLow ? Lower : Highter;
    if (state != lastTuneState)
        return isLow ? HightTooLow : LowerTooHight;

    // A tip that is due again has a second wording.
    const auto firstOrAgain = [&](TuneTipsState first, TuneTipsState again) {
        // Three worsening low readings in a row after the first give LowerWrong, LowerWrongWrong
        // and LowerWrongWrong again; a different tip in between brings back the first wording.
        return lastTuneTipsState == first || lastTuneTipsState == again ? again : first;
    };
    // Going from -10 to -14 is the wrong way; from -14 to -10, or no change, counts as carrying
    // on.
    if (std::abs(offset) > std::abs(lastFreOff))
        return isLow ? firstOrAgain(LowerWrong, LowerWrongWrong) : firstOrAgain(HighterWrong, HightWrongWrong);
    return isLow ? firstOrAgain(LowerCarryOn, LowerCarryOnAudio) : firstOrAgain(HighterCarryOn, HightCarryOnAudio);
}

TuneTipsState TuneTips::dispatchTunePath(float offset) {
    constexpr const char* words[] = {"",
                                     "Correct",
                                     "Lower",
                                     "Highter",
                                     "Lower Carry on",
                                     "Lower Wrong Direction!",
                                     "Lower To Hight",
                                     "Highter Carry on",
                                     "Highter Wrong Direction!",
                                     "Highter To Low",
                                     "Lower Wrong Wrong Direction!",
                                     "Lower Carry on Audio",
                                     "Highter Wrong Wrong Direction!",
                                     "Highter Carry on Audio"};
    const TuneState state = offset > 0 ? TuneState::Highter : offset < 0 ? TuneState::Lower : TuneState::Correct;
    // Has to come before the two lines below, since choose compares with the previous state and
    // offset.
    lastTuneTipsState = choose(offset, state);
    lastTuneState = state;
    lastFreOff = offset;
    base::logInfo("Tuner{:—<37}{}", "", words[static_cast<int>(lastTuneTipsState)]);
    return lastTuneTipsState;
}

} // namespace app
