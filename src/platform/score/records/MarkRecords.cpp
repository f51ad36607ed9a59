#include "platform/score/records/MarkRecords.h"

#include <utility>

namespace platform::score {
namespace {

using raw::BeatRender;
using raw::NoteRender;
using raw::SpanRender;
using raw::TrackRender;

/// Where a span ends.
enum class Reach { LastHead, EndOfLastBeat };

struct SpanKind {
    uint8_t (*valueOf)(const BeatRender&);
    Reach reach;
    SpanRender* TrackRender::*spans;
    int32_t TrackRender::*count;
    float* TrackRender::*widths;
    float* TrackRender::*offsets;
    int32_t TrackRender::*flag;
};

template <uint8_t NoteRender::*Flag>
uint8_t anyNote(const BeatRender& beat) {
    return std::ranges::any_of(std::span(beat.noteRenderArr, beat.length), Flag);
}

uint8_t hairpinOf(const BeatRender& beat) {
    return codeOf(beat.isCrescendo ? Hairpin::Crescendo : beat.isDiminendo ? Hairpin::Diminuendo : Hairpin::None);
}

uint8_t vibratoOf(const BeatRender& beat) {
    if (anyNote<&NoteRender::isWideVibrato>(beat))
        return codeOf(Vibrato::Wide);
    return codeOf(anyNote<&NoteRender::isLeftHandVibrato>(beat) ? Vibrato::Slight : Vibrato::None);
}

using T = TrackRender;

constexpr SpanKind spanKinds[] = {
    {[](const BeatRender& beat) { return beat.octaveAB; }, Reach::LastHead, &T::octaveABRenderArr,
     &T::octaveABRenderLength, &T::octaveABWidthArr, &T::octaveABWidthOffsetArr, &T::hasOctaveAB},
    {hairpinOf, Reach::EndOfLastBeat, &T::crescendoRenderArr, &T::crescendoRenderLength, &T::crescendoWidthArr,
     &T::crescendoWidthOffsetArr, &T::hasCrescendo},
    {anyNote<&NoteRender::isLetRing>, Reach::LastHead, &T::letRingRenderArr, &T::letRingRenderLength,
     &T::letRingWidthArr, &T::letRingWidthOffsetArr, &T::hasLetRing},
    {vibratoOf, Reach::EndOfLastBeat, &T::vibratoRenderArr, &T::vibratoRenderLength, &T::vibratoWidthArr,
     &T::vibratoWidthOffsetArr, &T::hasLetVibrato},
    {anyNote<&NoteRender::trill>, Reach::LastHead, &T::trillRenderArr, &T::trillRenderLength, &T::trillWidthArr,
     &T::trillWidthOffsetArr, &T::hasTrill},
    {[](const BeatRender& beat) { return beat.isTorus; }, Reach::EndOfLastBeat, &T::torusRenderArr,
     &T::torusRenderLength, &T::torusWidthArr, &T::torusWidthOffsetArr, &T::hasTorus},
};

class MarkWriter {
public:
    MarkWriter(TrackRender& record, const Sheet& sheet)
        : _record(record), _beats(record.beatRenderArr, record.beatRenderLength), _grid(sheet.grid),
          _arena(sheet.arena) {}

    void writeChords() {
        std::vector<raw::ChordRender> chords;
        for (const auto& [index, x, width] : placesOf(&BeatRender::markName)) {
            BeatRender& beat = _beats[index];
            if (chords.empty()) {
                chords.push_back({.chordWidth = width});
                continue;
            }
            beat.chordWidth = width;
            chords.push_back({beat.markName, beat.baseFret, beat.fretArr, beat.fingerArr,
                              static_cast<int32_t>(chords.size()), index, x, width});
        }
        _record.chordRenderArr = _arena.copy<raw::ChordRender>(chords);
        _record.chordRenderLength = std::ssize(chords);
        _record.chordWidthArr = _arena.copy<float>(chords, &raw::ChordRender::chordWidth);
        _record.chordWidthOffsetArr = _arena.copy<float>(chords, &raw::ChordRender::chordOffsetWidth);
        _record.hasChord = chords.size() > 1;
    }

    void writeLyrics() {
        std::vector<raw::LyricsRender> syllables;
        for (const auto& [index, x, width] : placesOf(&BeatRender::lyrics)) {
            const char* text = syllables.empty() ? nullptr : _beats[index].lyrics;
            syllables.push_back({text, static_cast<int32_t>(syllables.size()), index, x, width});
        }
        _record.lyricsRenderArr = _arena.copy<raw::LyricsRender>(syllables);
        _record.lyricsRenderLength = std::ssize(syllables);
        _record.lyricsWidthArr = _arena.copy<float>(syllables, &raw::LyricsRender::lyricsWidth);
        _record.lyricsWidthOffsetArr = _arena.copy<float>(syllables, &raw::LyricsRender::lyricsOffsetWidth);
    }

    void writeSpans(const SpanKind& kind) {
        std::vector<SpanRender> spans;
        uint8_t running = 0;
        for (const BeatRender& beat : _beats) {
            const int index = beat.beatRenderIndex;
            const uint8_t before = std::exchange(running, kind.valueOf(beat));
            if (running == 0)
                continue;
            if (running != before || &lineOf(index) != &lineOf(index - 1))
                spans.push_back({running, static_cast<int32_t>(spans.size()), index, index, beat.beatOffsetWidth, 0});
            SpanRender& span = spans.back();
            span.beatRenderEndIndex = index;
            span.width = beat.beatOffsetWidth - span.offsetWidth + (kind.reach == Reach::LastHead ? 0 : beat.beatWidth);
        }
        _record.*kind.spans = _arena.copy<SpanRender>(spans);
        _record.*kind.count = std::ssize(spans);
        _record.*kind.widths = _arena.copy<float>(spans, &SpanRender::width);
        _record.*kind.offsets = _arena.copy<float>(spans, &SpanRender::offsetWidth);
        _record.*kind.flag = !spans.empty();
    }

private:
    struct Place {
        int beat;
        float x, width;
    };

    const Grid::Line& lineOf(int beat) const { return _grid.lineOf(_beats[beat].measureRenderIndex); }

    /// A lead-in at the start of the track, then the beats that have `text`. Each reaches to the next, or to the end
    /// of its line.
    std::vector<Place> placesOf(const char* BeatRender::*text) const {
        std::vector<Place> places{{0, 0, static_cast<float>(lineOf(0).width)}};
        for (const BeatRender& beat : _beats) {
            if (!(beat.*text))
                continue;
            const Grid::Line& line = lineOf(beat.beatRenderIndex);
            const float x = beat.beatOffsetWidth;
            if (Place& previous = places.back(); &lineOf(previous.beat) == &line)
                previous.width = x - previous.x;
            places.push_back({beat.beatRenderIndex, x, static_cast<float>(line.width - x)});
        }
        return places;
    }

    TrackRender& _record;
    std::span<BeatRender> _beats;
    const Grid& _grid;
    Arena& _arena;
};

} // namespace

void writeMarks(TrackRender& record, const Sheet& sheet) {
    MarkWriter writer(record, sheet);
    writer.writeChords();
    writer.writeLyrics();
    for (const SpanKind& kind : spanKinds)
        writer.writeSpans(kind);
}

} // namespace platform::score
