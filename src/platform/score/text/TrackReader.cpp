/*
 * Builds a track bar by bar against a list of bars that the tracks share. `readBar` starts from
 * the shared bar, or from the settings of the last one, reads the head and the pieces, settles the
 * bar's time, and only then shares it and fits voices, chords and lyrics to it. The number of
 * measures in `_track` is the index of the bar being read, so the finished measure is appended
 * last.
 */
#include "platform/score/text/TrackReader.h"

#include "platform/score/text/Lyrics.h"
#include "platform/score/text/Settings.h"

#include <fmt/format.h>

namespace platform::score {
namespace {

constexpr size_t maxBars = 10'000;

bool isWholeBarRest(const Voice& voice) {
    return voice.size() == 1 && voice.front().gestures.empty() && voice.front().duration == Duration{.value = 1};
}

/// The length of a pickup, in the bar's own unit where that is fine enough.
TimeSignature pickupTime(const Voice& voice, TimeSignature nominal, const Scanner& start) {
    // An eighth in 4/4 is no whole number of quarters, so the unit halves and the result is 1/8. A
    // length of a full bar or more skips the loop and fails.
    const Ticks length = ticksOf(voice);
    for (int denominator = nominal.denominator; denominator <= 64 && length < nominal.ticks(); denominator *= 2) {
        const Ticks unit = wholeNote / denominator;
        if (length % unit == 0)
            return {static_cast<int>(length / unit), denominator};
    }
    start.fail("a pickup must be shorter than a bar, and a whole number of 64ths");
}

void fitToBar(Voice& voice, TimeSignature time, const Scanner& start) {
    // A lone undotted whole rest fills a bar of any time: its ticks change, its written duration
    // stays.
    if (isWholeBarRest(voice))
        voice.front().ticks = time.ticks();
    if (const Ticks length = ticksOf(voice); length != time.ticks()) {
        start.fail(fmt::format("the beats last {:.4g}/{} in a bar of {}/{}", static_cast<double>(length) / time.unit(),
                               time.denominator, time.numerator, time.denominator));
    }
}

} // namespace

TrackReader::TrackReader(std::vector<Bar>& bars, const ParseOptions& options, std::pmr::memory_resource* memory)
    : _bars(bars), _options(options), _memory(memory), _track(defaultTrack()) {}

void TrackReader::readSettings(Scanner& scanner) {
    readTrackSettings(scanner, _track, _chords);
}

const Measure& TrackReader::readBar(Scanner& scanner) {
    const Scanner start = scanner.skipSpace();
    Bar bar = nextBar();
    // Noted before the head is read, which may set the flag: a pickup known from the shared bar
    // already has its time and is not measured again.
    const bool knowsPickup = bar.isPickup;
    readBarHead(scanner, bar, _clef, _track, _chords);
    Pieces pieces = readPieces(scanner);

    if (!bar.isPickup)
        bar.time = bar.nominalTime;
    else if (!knowsPickup && pieces.voices.empty())
        start.fail("a pickup needs its durations");
    else if (!knowsPickup)
        bar.time = pickupTime(pieces.voices.front(), bar.nominalTime, start);
    // Comes after the time is settled, which the shared bar carries, and before the measure is
    // appended, which would move the index on.
    share(bar, start);

    Measure measure{.voices = pieces.voices.empty() ? repeatedVoices(bar) : std::move(pieces.voices), .clef = _clef};
    pieces.voiceStarts.resize(measure.voices.size(), start);
    // Repeated voices are checked too: four quarters from a 4/4 bar fail in 3/4, while a whole-bar
    // rest is fitted anew.
    for (size_t index = 0; index < measure.voices.size(); ++index)
        fitToBar(measure.voices[index], bar.time, pieces.voiceStarts[index]);
    measure.chords = _chords.read(pieces.chords, measure.beats(), _track);
    addLyrics(measure.voices.front(), pieces.verses, _options.tiesTakeSyllables);
    return _track.measures.emplace_back(std::move(measure));
}

Bar TrackReader::nextBar() const {
    if (_track.measures.size() < _bars.size())
        return _bars[_track.measures.size()];
    if (_bars.empty())
        return {};
    const Bar& last = _bars.back();
    // Takes the nominal time, so that the bar after a pickup has full length again.
    return {.nominalTime = last.nominalTime, .key = last.key, .tempo = last.tempo, .isShuffled = last.isShuffled};
}

TrackReader::Pieces TrackReader::readPieces(Scanner& scanner) {
    Pieces pieces;
    while (!scanner.skipSpace().accept(';')) {
        if (scanner.accept(','))
            continue;
        if (scanner.peek() == '`') {
            if (pieces.voices.size() == _voices.size())
                scanner.fail("too many voices");
            pieces.voiceStarts.push_back(scanner);
            // Each position has its own reader, so a second voice goes on with the dynamic and
            // running techniques that it left in earlier bars.
            pieces.voices.push_back(_voices[pieces.voices.size()].read(scanner, _track, _memory));
        } else if (scanner.peek() == '"') {
            pieces.verses.push_back(scanner.quoted());
        } else if (const Scanner token = scanner.token(); !token.atEnd() && token.peek() != '@') {
            pieces.chords.push_back(token);
        } else {
            token.fail("expected ';'");
        }
    }
    return pieces;
}

std::vector<Voice> TrackReader::repeatedVoices(const Bar& bar) const {
    if (_track.measures.empty())
        return {wholeBarRest(bar.time)};
    std::vector<Voice> voices = _track.measures.back().voices;
    for (Voice& voice : voices) {
        for (Beat& beat : voice) {
            beat.text.clear();
            beat.syllables.clear();
        }
    }
    return voices;
}

void TrackReader::share(const Bar& bar, const Scanner& start) {
    const size_t index = _track.measures.size();
    if (index == maxBars)
        start.fail("too many bars");
    // Each measure is appended after its bar was shared, so the index is at most the size of
    // `_bars`.
    if (index == _bars.size())
        _bars.push_back(bar);
    else if (bar != _bars[index])
        start.fail("this bar's head differs from the first track's");
}

} // namespace platform::score
