/*
 * Turns a track's performance into the two JSON forms. Both take the chord usage of the whole
 * track as the reference list, and chordsOf writes one entry for each of its chords in the same
 * order, so that positions in one list hold for the others. The score itself is needed just once,
 * by chordTrackOf.
 */
#include "platform/score/arrangement/ChordDocuments.h"

#include "platform/score/analysis/ChordUsage.h"
#include "platform/score/analysis/Patterns.h"
#include "platform/score/chords/ChordBook.h"
#include "platform/score/mapping/RhythmText.h"
#include "platform/score/model/Timeline.h"

#include <algorithm>

namespace platform::score {

using namespace analysis;
using base::Json;
using chords::ChordSet;

namespace {

constexpr size_t guitarStrings = 6;

/// Documents have string 1 first, and the chord library the lowest string.
std::vector<int> reversed(const std::vector<int>& row) {
    return {row.rbegin(), row.rend()};
}

// Rows are turned round on the way into the book and again on the way out. Having six strings is
// what makes the instrument a guitar here, whatever its tuning.
Json chordsOf(const ChordUsage& usage, const std::vector<int>& tuning, ChordSet set) {
    const chords::ChordBook book(reversed(tuning), tuning.size() == guitarStrings);
    Json list = Json::array();
    for (const UsedChord& used : usage.chords) {
        const auto [name, shape] = book.arrange(used.chord.name, reversed(used.chord.frets), set);
        list.add(
            Json::object({{"name", name}, {"fretArr", reversed(shape.frets)}, {"fingerArr", reversed(shape.fingers)}}));
    }
    return list;
}

/// The chords and changes of `part`, as indexes into the chords of `whole`.
Json indexesOf(const ChordUsage& part, const ChordUsage& whole) {
    // The part must come from the same track as the whole, so that each chord is found. If its
    // chords sit at 2 and 0 in the whole, its change from 0 to 1 is written as 2, 0. The pairs lie
    // flat in one list, without their counts.
    std::vector<int> chords;
    for (const UsedChord& used : part.chords)
        chords.push_back(std::ranges::find(whole.chords, used.chord, &UsedChord::chord) - whole.chords.begin());
    std::vector<int> changes;
    for (const ChordChange& change : part.changes)
        changes.insert(changes.end(), {chords[change.from], chords[change.to]});
    return Json::object({{"all_chords", chords}, {"rhy_chords", changes}});
}

} // namespace

ChordTrack chordTrackOf(const Score& score, int track) {
    if (track < 0 || track >= std::ssize(score.tracks))
        return {};
    auto [texts, rules] = rhythmMapOf(score, track);
    return {Timeline(score).performance(track), score.tracks[track].tuning, std::move(texts), std::move(rules)};
}

base::Json chordGradeData(const ChordTrack& track) {
    const ChordUsage usage = chordUsageOf(track.performance);
    Json levels = Json::array();
    // Normal must stay first, because "master_list" is taken from level 0.
    for (const ChordSet set : {ChordSet::Normal, ChordSet::Simple, ChordSet::Replace, ChordSet::Standard}) {
        // Each entry is itself JSON text.
        Json entries = Json::array();
        for (const Json& chord : chordsOf(usage, track.tuning, set))
            entries.add(chord.dump());
        levels.add(entries);
    }
    return Json::object({{"content", ""},
                         {"rs_arr", track.rhythmTexts},
                         {"rule_arr", track.rhythmRules},
                         {"master_list", levels[0].clone()},
                         {"is_unfinished_score", 0},
                         {"simple_content", ""},
                         {"chords_list", levels}});
}

Json chordScoreData(const ChordTrack& track) {
    const ChordUsage whole = chordUsageOf(track.performance);
    Json byMeasure = Json::object();
    // A measure has one texture, so the two sets of patterns share no measure and their keys can't
    // collide.
    for (const Patterns& patterns : {strumPatterns(track.performance), brokenChordPatterns(track.performance)}) {
        // The key is the group's first measure. A group has at least one, which matters because
        // chordUsageOf takes an empty list for the whole track. In a group of 0 and 2, a change
        // counts within either measure but not across measure 1.
        for (const MeasureGroup& type : patterns.types)
            byMeasure.set(std::to_string(type.front()), indexesOf(chordUsageOf(track.performance, type), whole));
    }
    // Set against itself, the whole keeps its own indexes.
    return Json::object({{"chords", chordsOf(whole, track.tuning, ChordSet::Normal)},
                         {"all_rhy_chords", indexesOf(whole, whole)["rhy_chords"]},
                         {"rhy_chords", byMeasure}});
}

} // namespace platform::score
