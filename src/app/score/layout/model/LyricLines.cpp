/*
 * Merges the chord and lyrics tracks into one run of beats and cuts that run into lines for a
 * chord sheet. The cut is a single pass that decides before each beat whether a new line starts
 * there, looking back at the current line and ahead to the next phrase.
 */
#include "app/score/layout/model/LyricLines.h"

#include "app/score/layout/ScoreTypes.h"
#include "base/Log.h"

namespace app::MultiScore {

namespace {

using Beats = std::span<const BeatRender>;

constexpr int measuresPerLine = 3;

bool hasLyrics(const BeatRender& beat) {
    return !beat.lyrics.empty();
}

// A chord name alone does not end a phrase, so a word held across a chord change stays with it.
bool endsPhrase(const BeatRender& beat) {
    return beat.isEmpty || (beat.lyrics.empty() && beat.markName.empty());
}

// While words follow directly, or the line has fewer than three sung beats, only its length in
// measures can break it. `rest` must not be empty.
bool breaksBefore(Beats rest, Beats line, int lineStartMeasure) {
    const auto sung = std::ranges::count_if(line, hasLyrics);
    const auto phrase = std::ranges::find_if(rest, hasLyrics);
    const auto gap = phrase - rest.begin();
    if (gap == 0 || sung < 3)
        return rest.front().measureRenderIndex - lineStartMeasure >= measuresPerLine;

    // The shorter the gap, the longer the phrases on both sides must be.
    const auto coming = std::find_if(phrase, rest.end(), endsPhrase) - phrase;
    // After a gap of one beat, 6 sung beats and 5 coming ones break the line, but 6 and 4 do not.
    // If no words follow, `coming` is 0 and the ending stays on the line.
    return gap >= 2 ? coming >= 3 : (sung >= 10 && coming >= 3) || (sung >= 5 && coming >= 5);
}

} // namespace

std::vector<BeatRender> mergeChordsAndLyrics(const MusicScoreRender& render, int chordTrack, int lyricsTrack) {
    std::vector<BeatRender> beats;
    for (const List<int>& triples : render.trackRenderArr[chordTrack].microBeatIndexArrArr) {
        const MicroBeatParts parts = MicroBeatParts::of(triples);
        const auto beatOf = [&](int track) -> const BeatRender* {
            const auto part = std::ranges::find(parts.trackIndexArr, track) - parts.trackIndexArr.begin();
            return part < parts.size() ? &render.trackRenderArr[track].beatRenderArr[parts.beatIndexArr[part]]
                                       : nullptr;
        };
        // A sung beat keeps its own mark when the chord track has no beat here. A chord beat
        // without a sung one loses its lyrics, and a micro-beat with neither adds nothing.
        const BeatRender* chord = beatOf(chordTrack);
        if (const BeatRender* sung = beatOf(lyricsTrack))
            beats.emplace_back(*sung).markName = (chord ? chord : sung)->markName;
        else if (chord)
            beats.emplace_back(*chord).lyrics.clear();
    }
    return beats;
}

std::vector<List<BeatRender>> cutIntoLyricLines(Beats beats) {
    std::vector<List<BeatRender>> lines;
    size_t lineStart = 0;
    int lineStartMeasure = 1;
    bool isSinging = false;
    for (size_t index = 0; index < beats.size(); ++index) {
        const BeatRender& beat = beats[index];
        const Beats line = beats.subspan(lineStart, index - lineStart);
        // A rest breaks the line only once singing has begun, so a run of rests does not open a
        // line for each. The beat that causes the break opens the new line.
        if (beat.isEmpty ? isSinging : breaksBefore(beats.subspan(index), line, lineStartMeasure)) {
            lines.push_back(List<BeatRender>::of(line));
            lineStart = index;
            lineStartMeasure = beat.measureRenderIndex;
            isSinging = false;
        }
        isSinging = !beat.isEmpty && (isSinging || hasLyrics(beat));
    }
    lines.push_back(List<BeatRender>::of(beats.subspan(lineStart)));
    base::logInfo("allBeatLineList count = {}", lines.size());

    const auto isSung = [](const List<BeatRender>& line) { return std::ranges::any_of(line, hasLyrics); };
    // If no line is sung, this removes them all and the result is empty.
    lines.erase(lines.begin(), std::ranges::find_if(lines, isSung));
    return lines;
}

} // namespace app::MultiScore
