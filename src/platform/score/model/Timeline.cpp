/*
 * Sets a played order on a clock, giving each played bar its start in ticks and in seconds.
 * Methods take an index into that order, not into the score's bars, so a repeated bar has several.
 * The lead-in is made up here as one bar for all tracks and one resting measure for each. From
 * these the class also describes a track's playing for the analyses.
 */
#include "platform/score/model/Timeline.h"

#include <algorithm>

namespace platform::score {
namespace {

analysis::PlayedBeat playedBeat(const Beat& beat, double seconds, const ChordShape* chord) {
    // Taken from the ticks, not the duration: a whole-bar rest in 3/4 gives 3/4, and an eighth in
    // a triplet 1/12.
    const Fraction length = Fraction::of(beat.ticks);
    analysis::PlayedBeat played{.numerator = length.numerator,
                                .denominator = length.denominator,
                                .seconds = static_cast<float>(seconds),
                                .isArpeggio = beat.effects.isRolled,
                                .isTied = beat.isHeld(),
                                .isDead = beat.isDead()};
    played.strings.reserve(beat.notes.size());
    for (const Note& note : beat.notes)
        played.strings.push_back(note.string);
    // The analyses name a strum by its arrow on the page, where the thin strings are on top.
    if (beat.effects.stroke != Stroke::None)
        played.strum = beat.effects.stroke == Stroke::Down ? analysis::Strum::Up : analysis::Strum::Down;
    if (chord)
        played.chord = {chord->name, chord->frets};
    return played;
}

} // namespace

Timeline::Timeline(const Score& score, const PlayedOrder& order, Lyrics lyrics) : _score(score), _lyrics(lyrics) {
    // A slice may begin anywhere, so the lead-in copies the time, key and tempo of the first bar
    // that is really played. With nothing but lead-in, bar 0 serves, so the score must have one.
    const auto firstWritten = std::ranges::find_if(order, [](PlayedBar played) { return played.bar != leadInMeasure; });
    const int opening = firstWritten == order.end() ? 0 : firstWritten->bar;
    const Bar& first = score.bars[opening];
    // The nominal time makes the count a full bar even before a pickup.
    _leadInBar = {.time = first.nominalTime, .nominalTime = first.nominalTime, .key = first.key, .tempo = first.tempo};
    for (const Track& track : score.tracks)
        _leadInMeasures.push_back({.voices = {wholeBarRest(_leadInBar.time)}, .clef = track.measures[opening].clef});

    Ticks start = 0;
    double seconds = 0;
    _entries.reserve(order.size());
    for (const PlayedBar played : order) {
        const Bar* bar = played.bar == leadInMeasure ? &_leadInBar : &score.bars[played.bar];
        const Entry& entry = _entries.emplace_back(played, bar, start, seconds);
        // The next start has to be set first, as the seconds are asked for at that tick. Carrying
        // both on lets each bar keep its own tempo.
        start = entry.end();
        seconds = entry.secondsAt(start);
    }
}

const Measure& Timeline::measure(int track, int index) const {
    const int bar = _entries[index].played.bar;
    return bar == leadInMeasure ? _leadInMeasures[track] : _score.tracks[track].measures[bar];
}

const std::string& Timeline::syllable(int track, const Beat& beat, int index) const {
    // Static, because the caller gets a reference that must outlast the call.
    static const std::string none;
    // Most tracks are not sung; they are told without reading each beat's syllables.
    if (_lyrics == Lyrics::Dropped || !_score.tracks[track].isSung || beat.syllables.empty())
        return none;
    // Verses start over when they run out: with two, the third playing has verse 2 and sings the
    // first again. The check for no syllables above also prevents a division by zero.
    return beat.syllables[_entries[index].played.verse % beat.syllables.size()];
}

analysis::Performance Timeline::performance(int track) const {
    analysis::Performance performance;
    performance.reserve(size());
    // Lead-in and repeated bars are included, so the result has the same indexes as the timeline.
    for (int index = 0; index < size(); ++index)
        performance.push_back(playedMeasure(track, index));
    return performance;
}

analysis::PlayedMeasure Timeline::playedMeasure(int track, int index) const {
    const Measure& written = measure(track, index);
    analysis::PlayedMeasure played;
    played.beats.reserve(written.beats().size());
    for (const Beat& beat : written.beats()) {
        // The number of beats done so far is the index of this one, so the chord must be looked up
        // before the beat is added. It is null where no chord is placed, and playedBeat then sets
        // none.
        const ChordShape* chord = written.chordAt(std::ssize(played.beats));
        played.beats.push_back(playedBeat(beat, _entries[index].seconds(beat.ticks), chord));
    }
    return played;
}

} // namespace platform::score
