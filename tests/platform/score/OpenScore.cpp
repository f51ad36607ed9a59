/*
 * Opens a score from text through the library's C entries, lays it out and checks that the
 * layout's arrays agree with one another. OpenScore parses in its constructor and keeps the
 * handle, so render and slice work on that same parsed score. expectSoundLayout then walks a
 * rendered result: micro-beats across tracks first, then for each track the tiling of its beats,
 * its chord and lyric marks, and its measures with their voices. A failed ASSERT leaves just the
 * helper it stands in, so the checks that follow the call still run and may report further
 * failures.
 */
#include "tests/platform/score/OpenScore.h"

#include "base/Files.h"
#include "base/Paths.h"

#include <gtest/gtest.h>

#include <numeric>

namespace platform::score {
namespace {

/// Floats keep about seven digits.
double toleranceAt(double value) {
    // The fixed part carries values near zero, the relative part large ones: at 5000 the allowance
    // is 0.001 + 0.005 = 0.006.
    return 1e-3 + 1e-6 * value;
}

// The allowance grows with `expected`, which is evaluated twice, so pass nothing there that has a
// side effect.
#define ASSERT_CLOSE(actual, expected) ASSERT_NEAR(actual, expected, toleranceAt(expected))

struct Row {
    // Borrowed parallel arrays of `count` items, so that beats and micro-beats can go through the
    // same check.
    const float *offsets, *widths, *starts, *times;
    int count;
};

/// Items follow one another without a gap in time or space, and start at 0 on each line but the first, which may
/// leave room for a tablature's time signature.
void expectTiling(const Row& row, const raw::TrackRender& track, float totalTime, const View& view) {
    int lines = 1;
    // An empty row has no first offset to read; it then passes only if the total time is 0 as
    // well.
    const double lead = row.count > 0 ? row.offsets[0] : 0;
    ASSERT_GE(lead, 0);
    ASSERT_LT(lead, track.measureRenderArr[0].measureWidth);
    // By time, each second after that room is as wide as the next; a board, which draws no stave, leaves none.
    const bool byTime = (view.type == 0 || view.type == 2) && view.lineWidth < 0;
    if (view.type == 2) {
        ASSERT_EQ(lead, 0);
    }
    double x = lead;
    double time = 0;
    for (int index = 0; index < row.count; ++index) {
        // An offset of exactly 0 after the first item is what marks a new line. The line before it
        // must have been filled to the full width, so in a view with a negative lineWidth a wrap
        // fails here.
        if (index > 0 && row.offsets[index] == 0) {
            ASSERT_CLOSE(x, view.lineWidth);
            x = 0;
            ++lines;
        }
        ASSERT_CLOSE(row.offsets[index], x);
        // Time runs on across line breaks, whereas x starts again at 0.
        ASSERT_CLOSE(row.starts[index], time);
        ASSERT_GT(row.widths[index], 0);
        ASSERT_GT(row.times[index], 0);
        // Goes on from the stated offset and not from a running sum, so rounding errors do not
        // pile up over a long score.
        x = row.offsets[index] + row.widths[index];
        time = row.starts[index] + row.times[index];
        if (byTime) {
            // With a lead of 20, a total width of 220 and 4 seconds in all, an item that ends
            // after 1 second must end 1 * 200 / 4 = 50 past the lead.
            ASSERT_CLOSE(x - lead, time * (track.totalWidth - lead) / totalTime);
        }
    }
    ASSERT_EQ(lines, track.multipleLength);
    ASSERT_CLOSE(time, totalTime);
    // An unwrapped row ends at the track's width. In a wrapped one the last line is either filled
    // to the edge, with noTail, or stops more than 5 short of it.
    if (view.lineWidth < 0) {
        ASSERT_CLOSE(x, track.totalWidth);
    } else if (view.noTail) {
        ASSERT_CLOSE(x, view.lineWidth);
    } else {
        ASSERT_LT(x, view.lineWidth - 5);
    }
}

void expectSoundBeat(const raw::BeatRender& beat, const raw::TrackRender& track) {
    // Three signs of a rest must agree: the flag, the null note array and the length of 0.
    ASSERT_EQ(beat.isEmpty, beat.length == 0);
    ASSERT_EQ(beat.noteRenderArr == nullptr, beat.length == 0);
    for (int index = 0; index < beat.length; ++index) {
        const raw::NoteRender& note = beat.noteRenderArr[index];
        ASSERT_LT(note.index, track.stringNum);
        // Strictly rising indexes also rule out two notes on one string.
        ASSERT_TRUE(index == 0 || note.index > beat.noteRenderArr[index - 1].index);
        // soundArr is a flat list of pairs, a string counted from 1 and then its fret: a note with
        // index 2 at fret 3 appears as 3, 3.
        ASSERT_EQ(listOf(beat.soundArr + 2 * index, 2), (std::vector<int>{note.index + 1, note.fret}));
        ASSERT_GE(note.fret, 0);
        // An open string of 64 with a capo at 2 and a note at fret 3 gives 64 + 2 + 3 = 69, so
        // frets count from the capo.
        ASSERT_EQ(beat.pitchArr[index], track.tuneArr[note.index] + track.capo + note.fret);
        ASSERT_TRUE(note.numbered >= 1 && note.numbered <= 7);
    }
}

void expectSoundMeasure(const raw::MeasureRender& measure, const raw::TrackRender& track) {
    int beats = 0;
    // The groups split the beats without gaps: sizes 2, 2 and 4 must start at 0, 2 and 4 and add
    // up to a length of 8.
    for (int group = 0; group < measure.lineGroupLength; ++group) {
        ASSERT_EQ(measure.startIndexArr[group], beats);
        beats += measure.lineGroupArr[group];
    }
    ASSERT_EQ(beats, measure.length);
    ASSERT_EQ(
        std::reduce(measure.lineGroupTypeIndexLenArr, measure.lineGroupTypeIndexLenArr + measure.lineGroupTypeLength),
        measure.lineGroupLength);
    // The 0.0 makes the sum run in double; a float start value would add rounding of its own.
    ASSERT_CLOSE(std::reduce(measure.beatTimeArr, measure.beatTimeArr + beats, 0.0), measure.measureTime);
    for (int index = 0; index < measure.length; ++index) {
        const raw::BeatRender& beat = measure.beatRenderArr[index];
        // Beats are numbered through the whole track: the third beat of a measure that starts at
        // beat 8 has index 10.
        ASSERT_EQ(beat.beatRenderIndex, measure.beatOffsetLength + index);
        ASSERT_EQ(beat.measureRenderIndex, measure.measureRenderIndex);
        expectSoundBeat(beat, track);
    }
    // A voice has the form of a measure and keeps the same rules; the recursion ends at measures
    // whose voiceNum is 0.
    for (const raw::MeasureRender& voice : std::span(measure.voiceArr, measure.voiceNum))
        expectSoundMeasure(voice, track);
}

void expectSoundMarks(const raw::TrackRender& track) {
    // Entry 0 is read whatever the length says, so both arrays must hold a first entry without a
    // name or text even when the score has no chords or lyrics.
    ASSERT_EQ(track.chordRenderArr[0].markName, nullptr);
    ASSERT_EQ(track.lyricsRenderArr[0].data, nullptr);
    for (const raw::ChordRender& chord : std::span(track.chordRenderArr, track.chordRenderLength))
        ASSERT_EQ(chord.chordOffsetWidth, track.beatWidthOffsetArr[chord.beatRenderIndex]);
    for (const raw::LyricsRender& syllable : std::span(track.lyricsRenderArr, track.lyricsRenderLength))
        ASSERT_EQ(syllable.lyricsOffsetWidth, track.beatWidthOffsetArr[syllable.beatRenderIndex]);
    for (const raw::SpanRender& span : std::span(track.letRingRenderArr, track.letRingRenderLength))
        ASSERT_GE(span.width, 0);
}

/// Each beat of each shown track is in the one micro-beat that starts with it.
void expectSoundMicroBeats(const raw::MusicScoreRender& render, const View& view) {
    // Micro-beats are read from the first shown track alone, so view.tracks must not be empty.
    const raw::TrackRender& main = render.trackRenderArr[view.tracks.front()];
    std::vector<int> nextBeat(render.trackNum);
    for (int index = 0; index < main.microBeatRenderLength; ++index) {
        ASSERT_GE(main.microBeatIndexLenArr[index], 3);
        // The values come in threes, of which the first is a track and the third a beat of that
        // track.
        for (int value = 0; value < main.microBeatIndexLenArr[index]; value += 3) {
            const int* triple = main.microBeatIndexArrArr[index] + value;
            // The count moves on with every beat met, so a beat that is skipped, repeated or out
            // of order fails at once.
            ASSERT_EQ(triple[2], nextBeat[triple[0]]++);
            const raw::BeatRender& beat = render.trackRenderArr[triple[0]].beatRenderArr[triple[2]];
            ASSERT_EQ(beat.beatOffsetTime, main.microBeatTimeOffsetArr[index]);
            ASSERT_EQ(beat.beatOffsetWidth, main.microBeatWidthOffsetArr[index]);
        }
    }
    // Catches beats left over at the end of a track, which the loop above cannot notice.
    for (const int track : view.tracks)
        ASSERT_EQ(nextBeat[track], render.trackRenderArr[track].beatRenderLength);
}

// bgtRender_new hands its result back through a pointer; the wrapper turns that into a value that
// a member initializer can take.
BgtRender* newHandle() {
    BgtRender* handle = nullptr;
    bgtRender_new(&handle);
    return handle;
}

} // namespace

// Members are built in the order of their declaration, so the handle exists when the text is
// parsed, and the summary is freed before the handle.
OpenScore::OpenScore(const std::string& text, raw::BgtConfig config)
    : _handle(newHandle(), bgtRender_free),
      _summary(bgtRender_parseStr(handle(), text.c_str(), &config), bgtInfor_free) {}

const raw::MusicScoreRender& OpenScore::render(const View& view) const {
    const raw::RenderInfor sizes{
        .spaceHeight = view.spaceHeight, .baseNoteWidth = view.baseNoteWidth, .type = view.type};
    const int count = std::ssize(view.tracks);
    const raw::MusicScoreRender* result =
        bgtRender_render(handle(), &sizes, view.tracks.data(), &count, nullptr, nullptr, &view.lineWidth, &view.noTail);
    // A null layout becomes an exception, so a test stops with a reason instead of reading through
    // a null reference.
    if (!result)
        throw std::logic_error("The score could not be read");
    return *result;
}

void OpenScore::slice(int headNum, const std::vector<int>& bars) const {
    bgtRender_slice(handle(), &headNum, bars.data(), std::ssize(bars));
}

namespace {

std::vector<std::pair<std::string, std::string>> scoresIn(const base::Path& folder) {
    std::vector<std::pair<std::string, std::string>> scores;
    for (const base::Path& path : base::listFiles(folder)) {
        if (path.extension() == ".bgt")
            scores.emplace_back(path.filename(), base::readFile(path).value());
    }
    return scores;
}

} // namespace

std::vector<std::pair<std::string, std::string>> sampleScores() {
    return scoresIn(base::contentFolder() / "scores/samples");
}

std::vector<std::pair<std::string, std::string>> catalogueScores() {
    return scoresIn(base::contentFolder() / "scores");
}

void expectSoundLayout(const raw::MusicScoreRender& render, const View& view) {
    expectSoundMicroBeats(render, view);
    for (const raw::TrackRender& track : std::span(render.trackRenderArr, render.trackNum)) {
        expectTiling({track.beatWidthOffsetArr, track.beatWidthArr, track.beatTimeOffsetArr, track.beatTimeArr,
                      track.beatRenderLength},
                     track, render.totalTime, view);
        expectTiling({track.microBeatWidthOffsetArr, track.microBeatWidthArr, track.microBeatTimeOffsetArr,
                      track.microBeatTimeArr, track.microBeatRenderLength},
                     track, render.totalTime, view);
        expectSoundMarks(track);
        // Counts the measures that begin a line; multipleIndexArr must name them in the same
        // order.
        int line = 0;
        for (const raw::MeasureRender& measure : std::span(track.measureRenderArr, track.measureRenderLength)) {
            // A measure's beats are a window into the track's own array, not a second copy.
            ASSERT_EQ(measure.beatRenderArr, track.beatRenderArr + measure.beatOffsetLength);
            // Every track lines up with track 0, so bars stand under one another.
            ASSERT_EQ(measure.measureOffsetWidth,
                      render.trackRenderArr[0].measureWidthOffsetArr[measure.measureRenderIndex]);
            if (measure.measureOffsetWidth == 0) {
                ASSERT_EQ(track.multipleIndexArr[line++], measure.measureRenderIndex);
            }
            expectSoundMeasure(measure, track);
        }
    }
}

} // namespace platform::score
