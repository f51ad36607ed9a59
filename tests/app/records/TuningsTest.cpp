/*
 * Checks note names, standard tunings and the decision whether a tuning is shown, with tables of
 * cases. Tunings are MIDI note numbers listed from string 1 on.
 */
#include "app/records/Tunings.h"

#include <gtest/gtest.h>

#include <tuple>

namespace app {
namespace {

using Notes = std::vector<uint8_t>;

TEST(TuningsTest, NamesCarryTheirOctaveAndANoteBelowTheLowestCHasNone) {
    // The octave is the note divided by 12, less 1: 60 gives 5 - 1 = 4. Notes below 12 would fall
    // under octave 0 and get no name.
    const std::vector<std::pair<int, std::string>> cases = {
        {12, "C0"}, {23, "B0"}, {40, "E2"}, {60, "C4"}, {61, "Db4"}, {64, "E4"}, {127, "G9"}, {5, ""}, {-1, ""}};
    for (const auto& [note, name] : cases)
        EXPECT_EQ(calTuneName(note), name) << note;
}

TEST(TuningsTest, StandardTuningsFollowTheRuleOfTheInstrumentAndItsStrings) {
    // The string count doesn't always set the length: 42 gives four notes even for 9 strings. A
    // lone 0 means that no standard tuning is known.
    const std::vector<std::tuple<int, int, Notes>> cases = {
        {25, 6, {64, 59, 55, 50, 45, 40}},
        {25, 4, {76, 69, 62, 55}},
        {106, 4, {69, 64, 60, 67}},
        {105, 5, {62, 59, 55, 48, 67}},
        {33, 5, {43, 38, 33, 28, 23}},
        {42, 9, {57, 50, 43, 36}},
        {24, 5, {0}},
        {0, 6, {0}},
    };
    for (const auto& [instrument, strings, notes] : cases)
        EXPECT_EQ(getStandardTuneArr(instrument, strings), notes) << instrument << " " << strings;
}

TEST(TuningsTest, OnlyAWholeTuningThatDiffersIsShown) {
    // Order matters, as the same notes reversed are shown. A 0 among the notes, or a number of
    // notes other than that of the strings, makes the tuning incomplete, and it stays hidden even
    // though it differs.
    const std::vector<std::tuple<Notes, int, int, bool>> cases = {
        {{69, 64, 60, 67}, 106, 4, false},        {{67, 60, 64, 69}, 106, 4, true},
        {{64, 59, 55, 50, 45, 38}, 24, 6, true},  {{64, 59, 55, 50, 45, 0}, 24, 6, false},
        {{64, 59, 55, 50}, 24, 6, false},         {{}, 24, 6, false},
        {{62, 59, 55, 50, 45, 38}, 25, 7, false},
    };
    for (const auto& [tuning, instrument, strings, shown] : cases)
        EXPECT_EQ(needShowTuneArr(tuning, instrument, strings), shown) << instrument << " " << strings;
}

} // namespace
} // namespace app
