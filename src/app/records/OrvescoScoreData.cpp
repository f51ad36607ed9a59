/*
 * Turns the "data" node of a server reply into a score record: its texts, its chord shapes and, on
 * request, the chords and changes to teach in each measure. The shapes are read first, because
 * chord indexes are checked against how many there are and a made-up bar of score text takes its
 * string count from the first one. The measure tables in turn fall back on the table of the whole
 * score, so that one is built before them.
 */
#include "app/records/OrvescoScoreData.h"

#include "app/records/ChordIndexes.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace app {

using namespace base;

namespace {

// The doubled braces come out as single ones. Six strings and an empty `info` give \string 6,
// \capo 0, \time 4/4, \key C and \tempo 80.
std::string oneBarScore(int stringNum, const StringMap& info) {
    return fmt::format(R"(@Tab {{\name "test" \string {} \capo {} }}@M{{ \time {} \key {} \tempo {} }},`1`,o;)",
                       stringNum, info.get("capo", "0"), info.get("timesignature", "4/4"), info.get("key", "C"),
                       info.get("tempo", "80"));
}

void readRhythmChords(OrvescoScoreData& score, const Json& data) {
    const auto indexes = [&](const Json& array, size_t groupSize) {
        return validChordIndexes(OrvescoScoreData::_jsonArrToIntArr(array), score.chordsArr.size(), groupSize);
    };
    score.all_rhy_chords = indexes(data["all_rhy_chords"], 2);
    // Filled before the early return, so a score without chords by measure still gets its overall
    // table, which the loop below also falls back on.
    score.tabChords = OrvescoScoreData::_dealTabChords(score.chordsArr, score.all_rhy_chords);
    if (!data["rhy_chords"].isObject())
        return;

    // Both maps exist from here on, even if no key turns out to be a measure; they stay absent
    // only when the node is no object.
    auto& chordsByMeasure = score.rhythmChordsDict.emplace();
    auto& changesByMeasure = score.rhythmChordChhangeDict.emplace();
    for (const auto& [key, rhythm] : data["rhy_chords"].members()) {
        const std::optional<int> measure = parseInt(key);
        if (!measure) {
            logWarning("skipped the chords of rhythm \"{}\", which is not a measure", key);
            continue;
        }
        const List<int> chords = indexes(rhythm["all_chords"], 1);
        // A measure that names no usable chord gets those of the whole score in taught order, and
        // the whole score's changes too; its own "rhy_chords" are then not read.
        chordsByMeasure[*measure] = chords.empty() ? score.tabChords->chordSortedIndex : chords;
        changesByMeasure[*measure] = chords.empty() ? score.all_rhy_chords : indexes(rhythm["rhy_chords"], 2);
    }
}

} // namespace

OrvescoScoreData OrvescoScoreData::JSONNode2OrvescoScoreData(const Json& data, bool dealRSChord) {
    OrvescoScoreData score{
        .score_id = data["score_id"].asText(),
        .name = data["name"].asText(),
        .author = data["author"].asText(),
        .lyrics = replaceAll(replaceAll(data["lyrics"].asText(), "\n\n\n", "\n"), "\n\n", "\n"),
        .grammar = data["grammar"].asText(),
        .chordsArr = _dealChords(data["chords"]),
    };
    for (const auto& [key, value] : data["score_info"].members())
        score.scoreInfoDict.set(key, value.asText());

    // Without a shape there is no string count to write a bar with, so the score text stays as it
    // was sent.
    if (score.chordsArr.empty())
        logWarning("the chord score \"{}\" has no chords", score.name);
    else if (score.grammar.empty())
        score.grammar = oneBarScore(score.chordsArr.front().fretArr.size(), score.scoreInfoDict);

    if (dealRSChord)
        readRhythmChords(score, data);
    return score;
}

List<ChordNodeInfor> OrvescoScoreData::_dealChords(const Json& chords) {
    std::vector<ChordNodeInfor> shapes;
    for (const Json& chord : chords) {
        shapes.push_back({.name = chord["name"].asText(),
                          .baseFret = 1,
                          .fretArr = _jsonArrToIntArr(chord["fretArr"]),
                          .fingerArr = _jsonArrToIntArr(chord["fingerArr"])});
    }
    return shapes;
}

List<int> OrvescoScoreData::_jsonArrToIntArr(const Json& array) {
    return array.isArray() ? List<int>::of(array | std::views::transform(&Json::asInt)) : List<int>::ofSize(0);
}

// Each shape is named once and in order, so a row of this table has the same number as its shape
// in `chordsArr`. That lets `chordSortedIndex` serve as a list of chord indexes for a measure.
RSTypeChords OrvescoScoreData::_dealTabChords(const List<ChordNodeInfor>& chordsArr, const List<int>& chordChangeArr) {
    return RSTypeChords::of(chordsArr, List<int>::of(std::views::iota(0, chordsArr.size())), chordChangeArr);
}

} // namespace app
