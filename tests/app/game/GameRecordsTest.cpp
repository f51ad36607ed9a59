/*
 * Checks the records that carry a score from the renderer into the game: scaling a track's widths,
 * loading a score into MusicData, choosing a track through DataInfo, and the tuning label.
 * MusicData::SetData does the scaling itself, so DataInfo reads tracks that are already in game
 * units.
 */
#include "app/game/GameRecords.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::ElementsAre;

// Beat widths are 78 and 156, so dividing by 78 gives 1 and 2. The same numbers stand in the beats
// and in the flat arrays, and scaling must keep the two in step.
TrackRender twoBeats(bool firstTied, bool secondTied) {
    TrackRender track;
    track.beatRenderArr = List<BeatRender>::ofSize(2);
    for (int i = 0; i < 2; ++i) {
        BeatRender& beat = track.beatRenderArr[i];
        beat.beatWidth = 78.0f * (i + 1);
        beat.beatOffsetWidth = i == 0 ? 0 : 78;
        beat.noteRenderArr = List<NoteRender>::ofSize(1);
        beat.noteRenderArr[0].isTied = i == 0 ? firstTied : secondTied;
    }
    track.beatWidthArr = {78, 156};
    track.beatWidthOffsetArr = {0, 78};
    track.beatTimeArr = {0.5f, 1};
    track.beatTimeOffsetArr = {0, 0.5f};
    return track;
}

TEST(GameRecordsTest, ATiedBeatLengthensTheOneBeforeItAndTheFirstBeatHasNoneToLengthen) {
    TrackRender tied = twoBeats(false, true);
    scaleTrack(tied, 78);
    // The first beat gains the tied one's width, 1 + 2 = 3. The tied beat keeps its own width and
    // the offsets stay put.
    EXPECT_FLOAT_EQ(tied.beatRenderArr[0].beatWidth, 3);
    EXPECT_FLOAT_EQ(tied.beatRenderArr[1].beatWidth, 2);
    EXPECT_THAT(tied.beatWidthArr, ElementsAre(3, 2));
    EXPECT_THAT(tied.beatWidthOffsetArr, ElementsAre(0, 1));

    TrackRender leading = twoBeats(true, false);
    scaleTrack(leading, 78);
    EXPECT_THAT(leading.beatWidthArr, ElementsAre(1, 2));
}

TEST(GameRecordsTest, EveryTrackWithBeatsIsScaledOnceAndAnEmptyOneIsLeftAlone) {
    MusicScoreRender render;
    // The middle track has no beats. Scaling a track twice would leave widths near 1/78, which the
    // checks below would catch.
    render.trackRenderArr = {twoBeats(false, false), TrackRender{}, twoBeats(false, false)};
    render.trackNum = 3;
    MusicData data;
    data.SetData(render, {"a.mp3"}, 7);

    EXPECT_THAT(data.msRender.trackRenderArr[0].beatWidthArr, ElementsAre(1, 2));
    EXPECT_THAT(data.msRender.trackRenderArr[2].beatWidthArr, ElementsAre(1, 2));
    EXPECT_FALSE(hasBeats(data.msRender.trackRenderArr[1]));
    EXPECT_EQ(data.intptr, 7);

    data.msRender.trackRenderArr[0].name = "Chords";
    data.msRender.trackRenderArr[2].name = "Melody";
    data.msRender.trackRenderArr[2].stringNum = 4;
    DataInfo info;
    info.GetMusic(data.msRender, 750);
    // 750 / 20 = 37.5 pixels a unit; the note width of 1.6 units then equals 60 pixels.
    EXPECT_FLOAT_EQ(info.unitToPix, 37.5f);
    EXPECT_FLOAT_EQ(info.renderInfo.baseNoteWidth, 1.6f);
    EXPECT_NEAR(info.renderInfo.spaceHeight, 32 / 37.5f, 1e-6);
    // The empty track keeps its place in the list, so a list position is also the track index
    // passed to GetRenderInfo.
    EXPECT_THAT(info.trackList, ElementsAre("Chords", "", "Melody"));
    EXPECT_TRUE(info.GetRenderInfo(2));
    EXPECT_EQ(info.stringNum, 4);
    EXPECT_THAT(info.beatTimeArr, ElementsAre(0.5f, 1));
    // Three tracks mean indices 0 to 2, so 3 is refused.
    EXPECT_FALSE(info.GetRenderInfo(3));
    // The short arrays are the track's own, so the layout and the nodes read the same numbers.
    info.beatWidthArr[0] = 9;
    EXPECT_EQ(info.mTrackRender.beatWidthArr[0], 9);
}

TEST(GameRecordsTest, TheTrackHeadNamesTheCapoAndEachRetunedString) {
    // Tunings are MIDI note numbers from the first string on: 38 is D2 and 62 is D4. Standard
    // strings are left out, the capo comes first, and a tuning of 0 is skipped.
    const std::vector<std::tuple<int, List<uint8_t>, int, std::string>> cases = {
        {0, {64, 59, 55, 50, 45, 40}, 6, ""},     {2, {64, 59, 55, 50, 45, 40}, 6, "变调夹=2"},
        {0, {64, 59, 55, 50, 45, 38}, 6, "⑥=D2"}, {3, {62, 59, 55, 50, 45, 38}, 6, "变调夹=3  ①=D4  ⑥=D2"},
        {0, {64, 59, 55, 50, 45, 0}, 6, ""},
    };
    for (const auto& [capo, tuning, strings, label] : cases)
        EXPECT_EQ(GameTuning::tuningLabel(capo, tuning, 24, strings), label) << capo;
}

} // namespace
} // namespace app
