/*
 * Takes its own copy of a score and changes one track in it: first the rhythms, then the chord
 * shapes, and last the notes that follow from both. Bars get the beats parsed from the map's
 * texts, while their chords and syllables move to the nearest beat that the new rhythm offers from
 * the same moment on. Notes are stale until voiceTrack has run at the end.
 */
#include "platform/score/mapping/Rearrangement.h"

#include "platform/score/model/Voicing.h"
#include "platform/score/text/Lyrics.h"
#include "platform/score/text/ScoreParser.h"

#include <algorithm>

namespace platform::score {
namespace {

// The first beat that does not start before `position`, or else the last.
int beatAt(const Voice& beats, Ticks position) {
    // With four quarters, a position one and a half quarters in gives index 2, the beat that
    // starts at two quarters.
    int index = 0;
    for (Ticks start = 0; start < position && index + 1 < std::ssize(beats); ++index)
        start += beats[index].ticks;
    return index;
}

// Chords and syllables keep their places in time.
void playWith(Measure& measure, Voice beats) {
    std::vector<PlacedChord> chords;
    Ticks start = 0;
    for (int index = 0; const Beat& old : measure.beats()) {
        const int place = beatAt(beats, start);
        // Two old chords can land on one new beat; the earlier one stays, which keeps the list in
        // order with at most one a beat.
        if (const ChordShape* chord = measure.chordAt(index++); chord && (chords.empty() || chords.back().beat < place))
            chords.push_back({place, *chord});
        std::vector<std::string>& syllables = beats[place].syllables;
        // The new beat may have fewer verses than the old one, so it grows before the loop indexes
        // it. Syllables that meet on one beat are joined verse by verse.
        syllables.resize(std::max(syllables.size(), old.syllables.size()));
        for (size_t verse = 0; verse < old.syllables.size(); ++verse)
            appendSyllable(syllables[verse], old.syllables[verse]);
        start += old.ticks;
    }
    // Must wait until here, since the loop reads the old beats through references into these
    // voices. Further voices go as well.
    measure.voices = {std::move(beats)};
    measure.chords = std::move(chords);
    // The groups were meant for the old rhythm; empty brings back the usual ones.
    measure.beamUnits.clear();
}

void replaceRhythms(Score& score, Track& track, const RhythmMap& map) {
    std::vector<std::optional<Rhythm>> rhythms;
    // A text that cannot be read still takes a slot, so that indexes into rhythms and map.texts
    // agree.
    for (const std::string& text : map.texts)
        rhythms.push_back(parseRhythm(text));

    bool hasChord = false;
    for (size_t bar = 0; bar < score.bars.size(); ++bar) {
        Measure& measure = track.measures[bar];
        // Stays true from the first bar with a chord on; bars before it keep their beats.
        hasChord |= !measure.chords.empty();
        const TimeSignature time = score.bars[bar].time;
        const auto fits = [&](const std::optional<Rhythm>& rhythm) { return rhythm && rhythm->time == time; };
        // Past the end of the rules, the first rhythm in the bar's time is taken. If none fits,
        // this is rhythms.size(), which the check below turns down.
        const size_t rule =
            bar < map.rules.size() ? map.rules[bar] : std::ranges::find_if(rhythms, fits) - rhythms.begin();
        if (hasChord && rule < rhythms.size() && fits(rhythms[rule]) &&
            map.texts[rule] != rhythmTextOf(measure.beats(), time))
            playWith(measure, rhythms[rule]->beats);
    }
}

} // namespace

Score rearranged(Score score, int trackIndex, const RhythmMap& rhythms, std::span<const ChordReplacement> chords) {
    Track& track = score.tracks[trackIndex];
    replaceRhythms(score, track, rhythms);
    // Shapes are matched by their frets alone, so chords of different names with equal frets are
    // replaced alike.
    for (Measure& measure : track.measures)
        for (PlacedChord& chord : measure.chords)
            if (const auto found = std::ranges::find(chords, chord.shape.frets, &ChordReplacement::frets);
                found != chords.end())
                chord.shape = found->replacement;
    voiceTrack(track);
    return score;
}

} // namespace platform::score
