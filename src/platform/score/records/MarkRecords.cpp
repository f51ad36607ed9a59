/*
 * Finds the marks over a track's finished beat records and writes them as arrays in the arena.
 * `take` boils each beat down to a small sample, in playing order, so a sample's index is also the
 * index of its beat in the track. `write` then goes over the samples once for chords, once for
 * syllables and once for each kind of span. Chords and syllables are points that reach to the next
 * one, while spans join neighbouring beats with the same value. Both stop at the end of a line.
 */
#include "platform/score/records/MarkRecords.h"

#include <array>
#include <utility>

namespace platform::score {
namespace {

using raw::BeatRender;
using raw::NoteRender;
using raw::SpanRender;
using raw::TrackRender;

/// Where a span ends.
enum class Reach { LastHead, EndOfLastBeat };

// `valueOf` gives 0 for a beat outside any span of this kind, and a change from one other value to
// another starts a new span. The member pointers tell `writeSpans` which fields of the track to
// fill.
struct SpanKind {
    uint8_t (*valueOf)(const BeatRender&);
    Reach reach;
    SpanRender* TrackRender::*spans;
    int32_t TrackRender::*count;
    float* TrackRender::*widths;
    float* TrackRender::*offsets;
    int32_t TrackRender::*flag;
};

// Takes the flag as a template argument, which makes each instance a plain function that fits
// `SpanKind::valueOf`.
template <uint8_t NoteRender::*Flag>
uint8_t anyNote(const BeatRender& beat) {
    return std::ranges::any_of(std::span(beat.noteRenderArr, beat.length), Flag);
}

// Folds two flags into one value, so a crescendo that runs straight into a diminuendo gives two
// spans.
uint8_t hairpinOf(const BeatRender& beat) {
    return codeOf(beat.isCrescendo ? Hairpin::Crescendo : beat.isDiminendo ? Hairpin::Diminuendo : Hairpin::None);
}

uint8_t vibratoOf(const BeatRender& beat) {
    // A beat with both kinds counts as wide.
    if (anyNote<&NoteRender::isWideVibrato>(beat))
        return codeOf(Vibrato::Wide);
    return codeOf(anyNote<&NoteRender::isLeftHandVibrato>(beat) ? Vibrato::Slight : Vibrato::None);
}

using T = TrackRender;

// A row's place here is also the index of its value in `Sample::values`.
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

} // namespace

/// What the marks need of one beat, so that they can be found without going through a long score's beat records again.
struct MarkWriter::Sample {
    std::array<uint8_t, std::size(spanKinds)> values;
    bool hasChord, hasLyrics;
    int bar;
    float x, width;
};

MarkWriter::MarkWriter(TrackRender& record, const Sheet& sheet)
    : _record(record), _grid(sheet.grid), _arena(sheet.arena) {}

// Defined here because destroying the vector of samples needs `Sample` to be complete, which it is
// not in the header.
MarkWriter::~MarkWriter() = default;

// Copies values out of the records, so chord names, syllables, places and widths must already be
// in them.
void MarkWriter::take(std::span<const BeatRender> beats) {
    _samples.reserve(_record.beatRenderLength);
    for (const BeatRender& beat : beats) {
        Sample& sample = _samples.emplace_back(Sample{.hasChord = beat.markName != nullptr,
                                                      .hasLyrics = beat.lyrics != nullptr,
                                                      .bar = beat.measureRenderIndex,
                                                      .x = beat.beatOffsetWidth,
                                                      .width = beat.beatWidth});
        for (size_t kind = 0; kind < std::size(spanKinds); ++kind)
            sample.values[kind] = spanKinds[kind].valueOf(beat);
    }
}

void MarkWriter::write() {
    // Needs the track's beat array and its length in place, since the chords and syllables are
    // read back from it by index.
    _beats = {_record.beatRenderArr, static_cast<size_t>(_record.beatRenderLength)};
    writeChords();
    writeLyrics();
    for (size_t kind = 0; kind < std::size(spanKinds); ++kind)
        writeSpans(kind);
}

void MarkWriter::writeChords() {
    std::vector<raw::ChordRender> chords;
    for (const auto& [index, x, width] : placesOf(&Sample::hasChord)) {
        BeatRender& beat = _beats[index];
        // The first place is the lead-in, which gets an entry with a position and a width but no
        // name, even if its beat has a chord. That chord follows as an entry of its own.
        if (chords.empty()) {
            chords.push_back({.chordOffsetWidth = x, .chordWidth = width});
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
    // The lead-in is always listed, so only a second entry means that there is a chord.
    _record.hasChord = chords.size() > 1;
}

void MarkWriter::writeLyrics() {
    std::vector<raw::LyricsRender> syllables;
    for (const auto& [index, x, width] : placesOf(&Sample::hasLyrics)) {
        // As with chords, the lead-in comes first and has no text.
        const char* text = syllables.empty() ? nullptr : _beats[index].lyrics;
        syllables.push_back({text, static_cast<int32_t>(syllables.size()), index, x, width});
    }
    _record.lyricsRenderArr = _arena.copy<raw::LyricsRender>(syllables);
    _record.lyricsRenderLength = std::ssize(syllables);
    _record.lyricsWidthArr = _arena.copy<float>(syllables, &raw::LyricsRender::lyricsWidth);
    _record.lyricsWidthOffsetArr = _arena.copy<float>(syllables, &raw::LyricsRender::lyricsOffsetWidth);
}

void MarkWriter::writeSpans(size_t kindIndex) {
    const SpanKind& kind = spanKinds[kindIndex];
    std::vector<SpanRender> spans;
    uint8_t running = 0;
    for (int index = 0; index < std::ssize(_samples); ++index) {
        const Sample& beat = _samples[index];
        const uint8_t before = std::exchange(running, beat.values[kindIndex]);
        if (running == 0)
            continue;
        // On the first beat `before` is 0, so a running value differs from it and the line of beat
        // -1 is never asked for.
        if (running != before || &lineOf(index) != &lineOf(index - 1))
            spans.push_back({running, static_cast<int32_t>(spans.size()), index, index, beat.x, 0});
        SpanRender& span = spans.back();
        span.beatRenderEndIndex = index;
        // A span that starts at 20 and whose last beat is at 80 with a width of 15 is 60 wide up
        // to the last head and 75 up to the beat's end. On a single beat the first way gives 0.
        span.width = beat.x - span.offsetWidth + (kind.reach == Reach::LastHead ? 0 : beat.width);
    }
    _record.*kind.spans = _arena.copy<SpanRender>(spans);
    _record.*kind.count = std::ssize(spans);
    _record.*kind.widths = _arena.copy<float>(spans, &SpanRender::width);
    _record.*kind.offsets = _arena.copy<float>(spans, &SpanRender::offsetWidth);
    _record.*kind.flag = !spans.empty();
}

const Grid::Line& MarkWriter::lineOf(int beat) const {
    return _grid.lineOf(_samples[beat].bar);
}

std::vector<MarkWriter::Place> MarkWriter::placesOf(bool Sample::*isMarked) const {
    const float start = _samples.empty() ? 0 : _samples.front().x;
    std::vector<Place> places{{0, start, static_cast<float>(lineOf(0).width) - start}};
    for (int index = 0; index < std::ssize(_samples); ++index) {
        const Sample& beat = _samples[index];
        if (!(beat.*isMarked))
            continue;
        const Grid::Line& line = lineOf(index);
        if (Place& previous = places.back(); &lineOf(previous.beat) == &line)
            previous.width = beat.x - previous.x;
        places.push_back({index, beat.x, static_cast<float>(line.width - beat.x)});
    }
    return places;
}

} // namespace platform::score
