/*
 * Chooses the voice keys that describe a chord change, from the verdicts of the chord library. The
 * first verdict that applies wins: fingers contained in the next shape, then fingers in common,
 * then the kind of likeness between the shapes. Only the first two mark strings; with no match the
 * explanation stays empty, which tells the panel to skip the talk.
 */
#include "app/trainer/games/SwitchWords.h"

#include "app/voice/prompts/AITLocalizationConfig.h"
#include "base/Log.h"

#include <fmt/format.h>

namespace app {

namespace {

using Config = AITLocalizationConfig;

/// The fingers that both shapes hold in place: `indexArr` names their strings from the lowest.
void explainHeldFingers(SwitchWords& words, const char* opening, const List<int>& indexArr, int length,
                        const ChordNodeInfor& first, int stringNum) {
    words.explanation = {opening};
    // An index counts from the lowest string, so with 6 strings index 2 is string 4, found at 3 in
    // the chord's arrays. The walk runs backwards and overwrites keptFinger each time, so the
    // finger of the earliest valid entry is the one left.
    for (int entry = std::min(length, indexArr.size()) - 1; entry >= 0; --entry) {
        const int string = stringNum - indexArr[entry];
        const int at = string - 1;
        if (!first.fretArr.hasIndex(at) || !first.fingerArr.hasIndex(at)) {
            base::logError("the chord {} has no string {} to hold", first.name, string);
            continue;
        }
        const int finger = first.fingerArr[at];
        for (std::string key :
             {Config::GetFingerKey(finger), std::string("chord_finger_connection0"),
              std::string("chord_switch_connection3"), Config::GetStringsKey(fmt::format("{}弦", string)),
              Config::GetFretsKey(fmt::format("{}品上", first.fretArr[at]))})
            words.fingers.push_back(std::move(key));
        words.markedStrings.push_back(at);
        words.keptFinger = finger;
    }
    words.fingers.push_back("chord_switch_connection4");
}

} // namespace

SwitchWords SwitchWords::of(const HandChange& change, HandCompare compare, const ChordNodeInfor& first, int stringNum) {
    SwitchWords words;
    if (change.isContain == 1 && change.containArrLen >= 1) {
        explainHeldFingers(words, "chord_switch_connection2", change.containIndexArr, change.containArrLen, first,
                           stringNum);
    } else if (change.isComm == 1 && change.commArrLen >= 1) {
        explainHeldFingers(words, "chord_switch_connection5", change.commIndexArr, change.commArrLen, first, stringNum);
    } else if (compare >= HandCompare_IndexBarSimilar && compare <= HandCompare_IndexBarUpDown) {
        // This test and the next lean on the order of HandCompare's values, so moving a value
        // there changes which sentence is chosen.
        words.explanation = {"chord_switch_connection6"};
        words.fingers = {"chord_switch_connection7"};
    } else if (compare >= HandCompare_LeftRightUpDwown) {
        words.explanation = {"chord_switch_connection8"};
        words.fingers = {"chord_switch_connection9"};
    }
    // A kept finger outside the hand would leave every finger up.
    if (words.keptFinger < 0 || words.keptFinger > 4)
        words.keptFinger = 0;
    return words;
}

} // namespace app
