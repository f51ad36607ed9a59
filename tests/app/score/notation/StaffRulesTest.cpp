/*
 * Checks the staff view's layout and playback rules on small hand-built tracks: choosing clefs and
 * staves, dealing measures and spans out to wrapped lines, placing bar lines, stepping the
 * playhead and finding the beat under a tap. The builders lay beats end to end with round widths,
 * so the expected offsets can be worked out by hand. The playhead tests keep one set of indices
 * from frame to frame, which makes the order of their calls part of the test.
 */
#include "app/score/notation/StaffRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace app::com::brisolt::MusicalNotation {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Beats of the given widths and measures, one unit a second, laid end to end.
TrackRender trackOf(std::vector<float> widths, std::vector<int> measures = {}) {
    TrackRender track;
    std::vector<BeatRender> beats;
    std::vector<float> offsets;
    float x = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        BeatRender& beat = beats.emplace_back();
        // The index equals the place in the array, which lets the tests use one for the other.
        beat.beatRenderIndex = static_cast<int>(i);
        // Without measures every beat falls in measure 0; otherwise the list needs an entry for
        // each width, as it is indexed unchecked.
        beat.measureRenderIndex = measures.empty() ? 0 : measures[i];
        beat.beatWidth = widths[i];
        // Time is a tenth of the width, so a beat 40 wide lasts 4 seconds and every beat passes at
        // the same speed.
        beat.beatTime = widths[i] / 10;
        // The offset is taken before this beat's width is added, so it marks the left edge: widths
        // 10 and 40 give offsets 0 and 10, and a total of 50.
        beat.beatOffsetWidth = x;
        beat.beatOffsetTime = x / 10;
        offsets.push_back(x);
        x += widths[i];
    }
    track.beatRenderArr = beats;
    track.beatWidthArr = widths;
    track.beatWidthOffsetArr = offsets;
    track.beatRenderLength = static_cast<int>(beats.size());
    track.totalWidth = x;
    return track;
}

TEST(StaffRulesTest, ClefsFollowTheProgramAndStringsUnlessTheFirstMeasureNamesOne) {
    // The string count matters as much as the program: 33 reads bass from four strings up but
    // treble with three, and 41 reads alto with four but treble with five.
    const struct {
        int program, strings, clef;
    } cases[] = {
        {33, 4, clefs::bass}, {33, 5, clefs::bass},   {33, 7, clefs::bass},   {33, 3, clefs::treble},
        {39, 6, clefs::bass}, {41, 4, clefs::alto},   {41, 5, clefs::treble}, {42, 4, clefs::bass},
        {43, 4, clefs::bass}, {43, 5, clefs::treble}, {0, 4, clefs::treble},  {25, 6, clefs::treble},
    };
    for (const auto& [program, strings, clef] : cases)
        EXPECT_EQ(clefCode(program, strings), clef) << program << " with " << strings;

    TrackRender bass;
    bass.instrument = 33;
    bass.stringNum = 4;
    EXPECT_EQ(clefOf(bass), clefs::bass) << "without measures";
    MeasureRender first;
    first.clef = clefs::treble;
    // The measure's own clef outranks the program, which alone would still give bass here.
    bass.measureRenderArr = std::vector{first};
    EXPECT_EQ(clefOf(bass), clefs::treble);
}

TEST(StaffRulesTest, PianosMakeTheShownTrackOrTheGrandStaff) {
    using Change = TrackPick::Change;
    // Without a piano the first track is shown. One piano becomes the shown track, and two make a
    // grand staff even when they are not neighbours: in {40, 7, 25, 3} they are tracks 1 and 3. A
    // third piano, as in {0, 1, 2}, is left out.
    const struct {
        std::vector<int> programs;
        int cur, combine;
        Change change;
    } cases[] = {
        {{25}, 0, -1, Change::None},           {{25, 0}, 1, -1, Change::OneTrack},
        {{0, 1, 2}, 0, 1, Change::GrandStaff}, {{40, 7, 25, 3}, 1, 3, Change::GrandStaff},
        {{25, 33, 40}, 0, -1, Change::None},
    };
    for (const auto& [programs, cur, combine, change] : cases) {
        MusicScoreRender render;
        std::vector<TrackRender> tracks(programs.size());
        for (std::size_t i = 0; i < programs.size(); ++i)
            tracks[i].instrument = programs[i];
        render.trackRenderArr = tracks;
        const TrackPick pick = pickTracks(render);
        EXPECT_EQ(pick.curTrackIndex, cur) << testing::PrintToString(programs);
        // -1 means that no second staff is combined.
        EXPECT_EQ(pick.combineTrackIndex, combine) << testing::PrintToString(programs);
        EXPECT_EQ(pick.change, change) << testing::PrintToString(programs);
    }
}

/// Twelve measures of two beats on three lines, from measures 0, 4 and 9, with spans over the given beats.
MusicScoreRender wrappedScore(std::vector<std::pair<int, int>> crescendos, std::vector<std::pair<int, int>> trills) {
    std::vector<int> measures;
    // Two beats share a measure, so beats 8 and 9 lie in measure 4.
    for (int beat = 0; beat < 24; ++beat)
        measures.push_back(beat / 2);
    TrackRender track = trackOf(std::vector<float>(24, 50), measures);
    track.measureRenderArr = std::vector<MeasureRender>(12);
    track.multipleLength = 3;
    // These are the first measures of the lines. The lines therefore hold measures 0-3, 4-8 and
    // 9-11, or beats 0-7, 8-17 and 18-23.
    track.multipleIndexArr = {0, 4, 9};
    // The offset is 300 plus the first beat, so an expected value names its span: 305 is the one
    // that starts at beat 5. The index is the place in the list and starts at 0, a value the
    // dealing must not take for "no span".
    const auto spans = [](const std::vector<std::pair<int, int>>& ranges) {
        std::vector<SpanRender> spans;
        for (const auto& [first, last] : ranges)
            spans.push_back({.index = static_cast<int>(spans.size()),
                             .beatRenderStartIndex = first,
                             .beatRenderEndIndex = last,
                             .offsetWidth = 300.f + first});
        return spans;
    };
    track.crescendoRenderArr = spans(crescendos);
    track.hasCrescendo = !crescendos.empty();
    track.trillRenderArr = spans(trills);
    track.hasTrill = !trills.empty();
    MusicScoreRender render;
    // Both tracks are alike, so a grand staff must give the same beats and spans on its two
    // staves.
    render.trackRenderArr = std::vector{track, track};
    return render;
}

std::vector<float> offsetsOf(const std::vector<SpanRender>& spans) {
    std::vector<float> offsets;
    for (const SpanRender& span : spans)
        offsets.push_back(span.offsetWidth);
    return offsets;
}

TEST(StaffRulesTest, LinesHoldTheirMeasuresBeatsAndSpans) {
    // The first crescendo runs from line 0 to line 2, the second from line 1 into line 2, and two trills overlap
    // across the first break, as the ties of a chord do.
    const std::vector<MultipleLineRender> lines =
        dealLineRender(wrappedScore({{5, 19}, {9, 20}}, {{7, 9}, {7, 8}}), 0, 1, 164, 700);
    ASSERT_EQ(lines.size(), 3u);
    const auto measuresOf = [](const MultipleLineRender& line) {
        return std::pair{line.measureStartIndex, line.measureEndIndex};
    };
    EXPECT_THAT(lines, ElementsAre(testing::ResultOf(measuresOf, Pair(0, 3)), testing::ResultOf(measuresOf, Pair(4, 8)),
                                   testing::ResultOf(measuresOf, Pair(9, 11))));
    for (const MultipleLineRender& line : lines) {
        // Line tops are multiples of the line height passed in: 0, 164 and 328.
        EXPECT_EQ(line.lineOffsetHeight, 164 * line.index);
        EXPECT_EQ(line.beatStartIndexArr[0], 2 * line.measureStartIndex);
        EXPECT_EQ(line.beatEndIndexArr[0], 2 * line.measureEndIndex + 1);
        EXPECT_EQ(line.beatStartIndexArr[1], line.beatStartIndexArr[0]);
        EXPECT_EQ(line.beatEndIndexArr[1], line.beatEndIndexArr[0]);
    }
    EXPECT_THAT(offsetsOf(lines[0].crescendoRenderListArr[0]), ElementsAre(305));
    // A span that crosses a break is repeated on the following line, moved left by the line width
    // of 700: 305 becomes -395, so that its head lies off the left edge and its tail falls in
    // place.
    EXPECT_THAT(offsetsOf(lines[1].crescendoRenderListArr[0]), ElementsAre(305 - 700, 309));
    // The crescendo over beats 5 to 19 ends on this line too, yet it is absent: a span is carried
    // over one break, not two. What remains is the second one, at 309 - 700 = -391.
    EXPECT_THAT(offsetsOf(lines[2].crescendoRenderListArr[0]), ElementsAre(309 - 700)) << "drawn on the next line only";
    EXPECT_THAT(offsetsOf(lines[2].crescendoRenderListArr[1]), ElementsAre(309 - 700)) << "the lower staff too";
    // Both trills start at beat 7, so equal offsets must not be merged into one.
    EXPECT_THAT(offsetsOf(lines[0].trillRenderListArr[0]), ElementsAre(307, 307));
    EXPECT_THAT(offsetsOf(lines[1].trillRenderListArr[0]), ElementsAre(307 - 700, 307 - 700));
}

TEST(StaffRulesTest, OneStaffLinesLeaveTheSecondEmptyAndNoLinesGiveNoRecords) {
    // With -1 as the second track the lines are still dealt, but the second slot of the beat
    // ranges stays at 0.
    const std::vector<MultipleLineRender> lines = dealLineRender(wrappedScore({{0, 1}}, {}), 0, -1, 164, 700);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(offsetsOf(lines[0].crescendoRenderListArr[0]), ElementsAre(300)) << "the first span counts";
    EXPECT_EQ(lines[1].beatStartIndexArr[1], 0);
    EXPECT_EQ(lines[1].beatEndIndexArr[1], 0);

    MusicScoreRender unwrapped = wrappedScore({}, {});
    unwrapped.trackRenderArr[0].multipleLength = 0;
    EXPECT_TRUE(dealLineRender(unwrapped, 0, 1, 164, 700).empty());
    // Track 5 does not exist among the two, and gives an empty list instead of an out-of-range
    // read.
    EXPECT_TRUE(dealLineRender(unwrapped, 5, -1, 164, 700).empty());
}

/// Two measures: the second opens after beats `widths`, the last of which is the one before the bar line.
TrackRender barredTrack(float lastWidth) {
    TrackRender track = trackOf({30, lastWidth, 30}, {0, 0, 1});
    std::vector<MeasureRender> measures(2);
    measures[1].measureRenderIndex = 1;
    // The second measure opens at beat 2, so the beat before its bar line is beat 1, the one with
    // the varied width.
    measures[1].beatOffsetLength = 2;
    track.measureRenderArr = measures;
    return track;
}

TEST(StaffRulesTest, BarLinesStandAmidTheRoomAfterTheLastNoteAndMeetOnBothStaves) {
    const BarRoom room{.headWidth = 10, .baseNoteWidth = 44};
    const TrackRender narrow = barredTrack(60), wide = barredTrack(120);
    // The line stands back from the measure's start by half the room left beside the head: (60 -
    // 10) / 2 = 25.
    EXPECT_EQ(splitX(narrow, nullptr, 1, room), -25);
    // Half the room would be (120 - 10) / 2 = 55, but the distance stops at the base note width of
    // 44.
    EXPECT_EQ(splitX(wide, nullptr, 1, room), -44);
    EXPECT_EQ(splitX(narrow, &wide, 1, room), -25);
    // With two staves the smaller distance wins whichever staff asks, so the line is straight
    // through both: 25 against 44 gives -25.
    EXPECT_EQ(splitX(wide, &narrow, 1, room), -25);
    EXPECT_EQ(splitX(wide, &narrow, 0, room), 0) << "the first measure";
    EXPECT_EQ(timeSignatureX(wide, &narrow, 1, 7, room), -25);
    // The first measure has no bar line to follow, so the signature takes the x passed in; later
    // ones share the bar line's place.
    EXPECT_EQ(timeSignatureX(wide, &narrow, 0, 7, room), 7);
}

TEST(StaffRulesTest, EachCounterStepsOnceAFrameAndEmptyBeatsStayOutOfTheBatch) {
    // The upper beats start at 0, 10, 20 and 30 and the lower ones at 0 and 20. The second measure
    // starts at 20 and the second tempo at 15.
    TrackRender upper = trackOf({10, 10, 10, 10}), lower = trackOf({20, 20});
    upper.beatRenderArr[2].isEmpty = 1;
    upper.measureWidthArr = {20, 20};
    upper.measureWidthOffsetArr = {0, 20};
    upper.measureRenderArr = std::vector<MeasureRender>(2);
    upper.tempoWidthOffsetArr = {0, 15};
    const Staves staves{{&upper, &lower}};
    PlayheadIndices indices;
    std::vector<std::string> heard;
    // The beat callback reads the live indices, so "after 0" proves that it runs before the
    // current beat is moved on. Updating the index first would change these strings.
    const CollisionEvents events{
        .beat =
            [&](int staff, int beat) {
                heard.push_back(fmt::format("beat {}:{} after {}", staff, beat, indices.curBeat[staff]));
            },
        .batch =
            [&](const BeatBatch& batch) {
                std::string line = "batch";
                for (const auto& [staff, beat] : batch)
                    line += fmt::format(" {}:{}", staff, beat.beatRenderIndex);
                heard.push_back(line);
            },
        .measure = [&](int measure) { heard.push_back(fmt::format("measure {}", measure)); },
        .tempo = [&](int tempo) { heard.push_back(fmt::format("tempo {}", tempo)); },
    };
    // What was heard is cleared for each frame, but the indices carry over, so the frames below
    // depend on their order.
    const auto frame = [&](float reach) {
        heard.clear();
        collideStrip(staves, indices, reach, events);
        return heard;
    };
    EXPECT_THAT(frame(9.99f), ElementsAre()) << "beat 0 is current from the start";
    // A reach of 25 has passed the upper boundaries at 10 and 20, yet that staff moves by one
    // beat. The lower staff crosses its boundary at 20 in the same frame, so both beats share one
    // batch, sent after the two beat events and before measure and tempo.
    EXPECT_THAT(frame(25),
                ElementsAre("beat 0:1 after 0", "beat 1:1 after 0", "batch 0:1 1:1", "measure 1", "tempo 1"));
    EXPECT_EQ(indices.nextBeat[0], 2);
    EXPECT_THAT(frame(25), ElementsAre("beat 0:2 after 1")) << "the second boundary, a frame later, and empty";
    // The empty beat still counted as a step, which is why beat 3 comes after 2.
    EXPECT_THAT(frame(40), ElementsAre("beat 0:3 after 2", "batch 0:3"));
    EXPECT_THAT(frame(100), ElementsAre()) << "nothing past the last beat or measure";
}

TEST(StaffRulesTest, WrappedLinesEndTheRunAtTheLastBeat) {
    const TrackRender track = trackOf({10, 10});
    const Staves staves{{&track, nullptr}};
    PlayheadIndices indices;
    int batches = 0, afterBeats = 0;
    // The beat, measure and tempo callbacks are left unset, and the call must cope without them.
    const CollisionEvents events{.batch = [&](const BeatBatch&) { ++batches; }, .afterBeats = [&] { ++afterBeats; }};
    // True means that the run goes on: 15 has passed the second beat's start at 10 but not the
    // track's end at 20.
    EXPECT_TRUE(collideLines(staves, indices, 15, 700, events));
    EXPECT_EQ(indices.curBeat[0], 1);
    EXPECT_EQ(batches, 1);
    // Past the end at 20 the call returns false and sends no further batch.
    EXPECT_FALSE(collideLines(staves, indices, 20.5f, 700, events));
    EXPECT_EQ(batches, 1);
    EXPECT_EQ(afterBeats, 1);
}

TEST(StaffRulesTest, PlayTimeFollowsTheBeatsOwnSpeed) {
    const TrackRender track = trackOf({10, 40});
    const std::vector<float> speeds = beatSpeeds(track);
    EXPECT_THAT(speeds, ElementsAre(10, 10));
    // Beat 1 starts at 1 second and x 10; the 20 units from there to x 30 take 2 seconds at speed
    // 10, which makes 3.
    EXPECT_FLOAT_EQ(playTime(track, speeds, 1, 30), 3);
    // A beat index outside the track gives 0.
    EXPECT_EQ(playTime(track, speeds, 9, 30), 0);
    // An index past the end still gets a speed from the list; an empty list gives 0, so a caller
    // that divides by it must check.
    EXPECT_EQ(speedAt(speeds, 7), 10);
    EXPECT_EQ(speedAt({}, 0), 0);
}

TEST(StaffRulesTest, TapsFindTheNearestBeatTheBeatUnderThemAndTheirLine) {
    // The window holds beat indices, not positions: its first entry is beat 2, at offset 20.
    const std::vector<int> window{2, 3, 4};
    const std::vector<float> offsets{0, 10, 20, 30, 40};
    const struct {
        float x;
        int nearest, under;
    } cases[] = {
        {19, -1, 1}, {20, 2, 2}, {24, 2, 2}, {25, 2, 2}, {26, 3, 2}, {35, 3, 3}, {99, 4, 4},
    };
    for (const auto& [x, nearest, under] : cases) {
        EXPECT_EQ(nearestBeat(window, offsets, x), nearest) << x;
        EXPECT_EQ(beatUnderX(offsets, 1, 4, x), under) << x;
    }
    EXPECT_EQ(beatUnderX(offsets, 1, 4, 5), -1);
    EXPECT_EQ(beatUnderX(offsets, 3, 2, 35), -1) << "an empty range";

    const std::vector<float> tops{0, 164, 328};
    EXPECT_EQ(lineOfY(tops, -1), -1);
    EXPECT_EQ(lineOfY(tops, 0), 0);
    // A y exactly on a top belongs to the line that starts there, and the last line has no lower
    // limit.
    EXPECT_EQ(lineOfY(tops, 164), 1);
    EXPECT_EQ(lineOfY(tops, 9000), 2);

    // Unlike the lookups above, a time before the start gives element 0 and not -1. A time just
    // short of a start counts as reached, so 0.49999 gives the element at 0.5 and rounding cannot
    // hold it back.
    const std::vector<float> starts{0, 0.5f, 1, 2};
    for (const auto& [seconds, index] :
         {std::pair(-1.0f, 0), {0.0f, 0}, {0.49999f, 1}, {0.7f, 1}, {1.5f, 2}, {9.0f, 3}})
        EXPECT_EQ(elementAt(starts, seconds), index) << seconds;
}

TEST(StaffRulesTest, AStoppedPlayheadFindsItsEntryInTheWindow) {
    // The pair holds the current beat and the next.
    const std::vector<int> window{1, 2, 3};
    const std::vector<float> offsets{0, 10, 20, 30};
    EXPECT_EQ(entryAt(window, offsets, 5), std::nullopt);
    EXPECT_EQ(entryAt(window, offsets, 15), std::pair(1, 2));
    // At exactly 20 the playhead has not yet entered beat 2, so the pair is that of 15; a tap at
    // the same x would find beat 2.
    EXPECT_EQ(entryAt(window, offsets, 20), std::pair(1, 2));
    // On the last beat the next one is the beat itself, which keeps the index in range.
    EXPECT_EQ(entryAt(window, offsets, 35), std::pair(3, 3));
}

} // namespace
} // namespace app::com::brisolt::MusicalNotation
