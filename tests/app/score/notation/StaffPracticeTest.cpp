/*
 * Checks the rules by which staff practice turns the beats that two staves reach together into one
 * expected event, and the lookups used around it: entry text back to beat indices, statuses to
 * points, and reverb rows to player arguments. The tests call plain functions on hand-built beats,
 * so they need no scene and can run in any order.
 */
#include "app/score/notation/MNReverbPanel.h"
#include "app/score/notation/StaffPracticeRules.h"

#include <gtest/gtest.h>

namespace app::com::brisolt::MusicalNotation {
namespace {

BeatRender beat(int index, float time, List<int> pitches, List<int> sounds = {}) {
    BeatRender made;
    made.beatRenderIndex = index;
    made.beatTime = time;
    made.pitchArr = pitches;
    made.soundArr = sounds;
    return made;
}

TEST(StaffPractice, oneBatchIsOneEventWithBothStavesAsOneListOfNotes) {
    EXPECT_FALSE(expectedBeats({}, -10));

    // A lone upper beat fills the left half of the entry, and the right half reads "null".
    const std::optional<ExpectedBeats> upper = expectedBeats({{0, beat(4, 0.5f, {64, 67})}}, -120.2f);
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->reserve, 120);
    EXPECT_EQ(upper->beats, "4-null");
    EXPECT_EQ(upper->duration, 0.5f);
    EXPECT_EQ(upper->pitchArr, (List<int>{64, 67}));

    const std::optional<ExpectedBeats> lower = expectedBeats({{1, beat(2, 1, {40})}}, -0.5f);
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->reserve, 0);
    EXPECT_EQ(lower->beats, "null-2");
    // -1 stands for a staff that has no beat in the batch.
    EXPECT_EQ(lower->beatOf, (std::array<int, 2>{-1, 2}));

    const std::optional<ExpectedBeats> both =
        expectedBeats({{0, beat(7, 0.5f, {72}, {1, 0})}, {1, beat(3, 2, {48, 55}, {5, 3})}}, -300.9f);
    ASSERT_TRUE(both);
    // The sign is dropped and the fraction cut, not rounded: -300.9 gives 300.
    EXPECT_EQ(both->reserve, 300);
    EXPECT_EQ(both->beats, "7-3");
    EXPECT_EQ(both->duration, 0.5f) << "the shorter beat";
    EXPECT_EQ(both->pitchArr, (List<int>{72, 48, 55})) << "the upper staff first";
    EXPECT_EQ(both->soundArr, (List<int>{1, 0, 5, 3}));
}

TEST(StaffPractice, storedEntriesNameTheirBeats) {
    struct Case {
        std::string entry;
        std::array<int, 2> beats;
    };
    // A half that is no number reads as -1, just as "null" does, and the other half is still
    // parsed: "x-5" gives {-1, 5}.
    for (const Case& c : std::initializer_list<Case>{
             {"4-null", {4, -1}}, {"null-2", {-1, 2}}, {"7-3", {7, 3}}, {"", {-1, -1}}, {"x-5", {-1, 5}}})
        EXPECT_EQ(beatsOfEntry(c.entry), c.beats) << c.entry;
}

TEST(StaffPractice, gradedStatusesScore) {
    // Statuses outside 1 to 5, such as 6 and -1, score nothing instead of failing.
    const std::pair<int, float> table[] = {{0, 0}, {1, 20}, {2, 60}, {3, 60}, {4, 40}, {5, 60}, {6, 0}, {-1, 0}};
    for (const auto& [status, points] : table)
        EXPECT_EQ(pointsOfStatus(status), points) << status;
}

TEST(StaffPractice, reverbSlidersPassWholeNumbersWhereThePlayerTakesThem) {
    const auto& rows = reverbRows();
    EXPECT_EQ(rows[6].name, "RandomizeReflections");
    // Row 6 cuts 12.9 to 12 while row 0 passes it unchanged; both are picked by position, so
    // reordering the rows breaks this.
    EXPECT_EQ(rows[6].argument(12.9f), 12);
    EXPECT_EQ(rows[0].argument(12.9f), 12.9f);
    for (const ReverbRow& row : rows)
        EXPECT_TRUE(row.minimum <= row.value && row.value <= row.maximum) << row.name;
}

} // namespace
} // namespace app::com::brisolt::MusicalNotation
