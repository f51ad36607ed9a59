/*
 * Reads a stored chord-grade document into parallel columns and hands them to the score parser to
 * map a track. `dealRSChordData` may return early with part of the columns unset, so `isComplete`
 * has to hold before its result goes to `arrange`.
 */
#include "app/records/RSChordMapUtil.h"

#include "app/native/score/BGTParse.h"
#include "app/native/score/ConvertUtil.h"
#include "app/records/OrvescoScoreData.h"
#include "base/Log.h"

namespace app {

using namespace base;

namespace {

// Each entry is a string that itself holds JSON, so it is parsed a second time.
List<ChordNodeInfor> chordsOf(const Json& entries) {
    const auto read = [](const Json& entry) { return RSChordMapUtil::dealChordString(entry.asText()); };
    return List<ChordNodeInfor>::of(entries | std::views::transform(read));
}

// Columns taken from one list keep its order: entry i of the names, frets and fingers is the same
// chord.
template <class T>
List<T> column(const List<ChordNodeInfor>& chords, T ChordNodeInfor::*field) {
    return List<T>::of(chords | std::views::transform(field));
}

} // namespace

RSChordData RSChordMapUtil::dealRSChordData(std::string_view jsonData, int type) {
    const Json document = Json::parse(jsonData);
    const Json data = document["data"];
    RSChordData map;
    // Nothing has been filled yet, so a refused document gives data that is not complete.
    if (document["error"].asInt() != 0 || (type == 0 && data["is_unfinished_score"].asInt() != 1))
        return map;
    if (type == 0)
        logInfo("太监曲谱 使用standrad");

    if (const Json rhythms = data["rs_arr"]; rhythms.isArray())
        map.rsStrArr = List<std::string>::of(rhythms | std::views::transform(&Json::asText));
    // The reader turns a node that is no array into an empty list; the check leaves the rules
    // unset instead.
    if (const Json rules = data["rule_arr"]; rules.isArray())
        map.ruleArr = OrvescoScoreData::_jsonArrToIntArr(rules);

    const List<ChordNodeInfor> chords = chordsOf(data["chords_list"][type]);
    // A grade without chords keeps the strings and rules read above, but its name and fret columns
    // stay unset.
    if (chords.empty())
        return map;
    map.chordNameArr = column(chords, &ChordNodeInfor::name);
    map.fretArrArr = column(chords, &ChordNodeInfor::fretArr);
    map.fingerArrArr = column(chords, &ChordNodeInfor::fingerArr);

    const List<ChordNodeInfor> masters = chordsOf(data["master_list"]);
    map.fretArrArr0 = column(masters, &ChordNodeInfor::fretArr);
    if (!masters.empty()) {
        logWarning("dealRSChordData rsStrArr={} ruleArr={} master_chordNameArr={} chordNameArr={}",
                   ConvertUtil::arrToString(map.rsStrArr), ConvertUtil::arrToString(map.ruleArr),
                   ConvertUtil::arrToString(masters), ConvertUtil::arrToString(chords));
    }
    return map;
}

// Wrapping the chord in an array of one lets the list reader do the work. It makes one shape per
// element, so `front` has something to return.
ChordNodeInfor RSChordMapUtil::dealChordString(std::string_view chordString) {
    return OrvescoScoreData::_dealChords(Json::array({Json::parse(chordString)})).front();
}

int RSChordMapUtil::arrange(int track, const RSChordData& data) {
    const ChordMap chords = BGTParse::calChordMap(track, data.fretArrArr0, data.fretArrArr, data.chordNameArr);
    const int mapped = BGTParse::map(track, data.rsStrArr, data.ruleArr, chords);
    // Counted after the mapping, when the arranged render is the last: with three renders the
    // answer is 2. This is a different index from `mapped`, which selects the current score.
    const int arranged = BGTParse::getMusicScoreRenderCount() - 1;
    BGTParse::setBGTIndex(mapped);
    return arranged;
}

} // namespace app
