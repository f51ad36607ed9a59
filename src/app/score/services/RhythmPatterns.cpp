// What `RhythmUtil` tells about the patterns of a score: their groups, meeting places, sections and chords.
#include "app/native/score/ChordUtils.h"
#include "app/native/score/ConvertUtil.h"
#include "app/records/ChordTools.h"
#include "app/score/services/PatternGroups.h"
#include "app/score/services/RhythmUtil.h"
#include "base/Log.h"

namespace app {
namespace {

constexpr int longestSection = 16, shortestSection = 8, mostSections = 2;

List<std::string> displayNames(const List<std::string>& names) {
    return List<std::string>::of(names | std::views::transform(ChordTools::dealChordNameDisplay));
}

// Gives one finger list for each shape, in the same order, so that one index fits both lists.
List<List<int>> fingerings(const List<List<int>>& shapes) {
    return List<List<int>>::of(shapes | std::views::transform(ChordUtils::fingersOf));
}

RSTypeChords inTeachingOrder(const ChordData& data, int stringNum) {
    RSTypeChords chords{
        .fretArrArr1 = data.fretArrArr1,
        .nameArr1 = displayNames(data.nameArr1),
        .length1 = data.length1,
        .fretArrArr2 = data.fretArrArr2,
        .nameArr2 = displayNames(data.nameArr2),
        .length2 = data.length2,
        .chordBeatIndexArrArr1 = data.chordBeatIndexArrArr1,
        .fingerArrArr1 = fingerings(data.fretArrArr1),
        .fingerArrArr2 = fingerings(data.fretArrArr2),
    };
    // Both sorts read the finger lists, so they have to wait until the struct is filled.
    chords.chordSortedIndex =
        ChordUtils::calSortHandArrIndex(chords.fretArrArr1, chords.fingerArrArr1, chords.length1, stringNum);
    chords.chordChangeSortedIndex =
        ChordUtils::calSortHandChangeArrIndex(chords.fretArrArr2, chords.fingerArrArr2, chords.length2, stringNum);
    return chords;
}

} // namespace

// Without a group the answer is 0, which is also the index of a real measure; the log is what
// tells the two apart.
int RhythmUtil::getTypeIndexWithTypeIndex(int rsType, int typeIndex) const {
    const auto found = PatternGroups::types(_excavateTrackRender, rsType).representativeOf(typeIndex);
    if (!found)
        base::logError("ERROR getTypeIndexWithTypeIndex cant find rsTypeIndex");
    return found.value_or(0);
}

List<int> RhythmUtil::getTypeIndexArrWithTypeIndex(int rsType, int typeIndex) const {
    return PatternGroups::types(_excavateTrackRender, rsType).membersWith(typeIndex);
}

// A measure that is in no group is not even of the same type as itself, since its list of members
// is empty.
bool RhythmUtil::hasSameType(int rsType, int typeIndex1, int typeIndex2) const {
    return getTypeIndexArrWithTypeIndex(rsType, typeIndex1).contains(typeIndex2);
}

// Expects the representative of a type, because the rhythm groups hold nothing else; map another
// measure through `getTypeIndexWithTypeIndex` first. Here a miss gives -1, which no measure has.
int RhythmUtil::getRhythmIndexWithTypeIndex(int rsType, int rsTypeIndex) const {
    const auto found = PatternGroups::rhythms(_excavateTrackRender, rsType).representativeOf(rsTypeIndex);
    if (!found)
        base::logError("ERROR getRhythmIndexWithTypeIndex cant find rsTypeIndex");
    return found.value_or(-1);
}

List<int> RhythmUtil::getRhythmIndexArrWithTypeIndex(int rsType, int rsTypeIndex) const {
    return PatternGroups::rhythms(_excavateTrackRender, rsType).membersWith(rsTypeIndex);
}

// Stores the rhythm and not the type, so that `hasSameRhythm` also says yes for another type with
// the same rhythm.
void RhythmUtil::logStudyedTypeIndex(int rsType, int typeIndex) {
    _studiedRhythms.insert(getRhythmIndexWithTypeIndex(rsType, typeIndex));
}

bool RhythmUtil::hasSameRhythm(int rsType, int typeIndex) const {
    return _studiedRhythms.contains(getRhythmIndexWithTypeIndex(rsType, typeIndex));
}

// Neighbouring measures count as a change without a look at their groups. Otherwise one measure of
// the first group must lie next to one of the second, on either side: with groups 0, 4 and 3, 7,
// measure 4 follows 3.
bool RhythmUtil::hasRSTypeChange(int rsType, int typeIndex1, int typeIndex2) const {
    const List<int> others = getTypeIndexArrWithTypeIndex(rsType, typeIndex2);
    const auto bordersOnOther = [&](int measure) {
        return others.contains(measure + 1) || others.contains(measure - 1);
    };
    return std::abs(typeIndex1 - typeIndex2) == 1 ||
           std::ranges::any_of(getTypeIndexArrWithTypeIndex(rsType, typeIndex1), bordersOnOther);
}

// Two measures of one type come back as the single pair given, adjacent or not. For different
// types each pair is two successive measures in score order, and the list is empty if the types
// never meet.
List<List<int>> RhythmUtil::calRSTypeChangeSection(int rsType, int typeIndex1, int typeIndex2) const {
    std::vector<List<int>> changes;
    if (getTypeIndexWithTypeIndex(rsType, typeIndex1) == getTypeIndexWithTypeIndex(rsType, typeIndex2)) {
        changes.push_back({typeIndex1, typeIndex2});
        return changes;
    }

    // The key holds both types in playing order and the marks of both measures. A change that
    // comes back under the same marks is listed once, while the way back between the types is a
    // change of its own.
    std::set<std::string> seen;
    const auto add = [&](int first, int firstType, int secondType) {
        const std::string key =
            fmt::format("{}{}<->{}{}", firstType, getMeasureMarkName(first), secondType, getMeasureMarkName(first + 1));
        if (!seen.insert(key).second)
            return;
        base::logInfo("！！添加RS切换 {}", key);
        changes.push_back({first, first + 1});
    };
    const List<int> others = getTypeIndexArrWithTypeIndex(rsType, typeIndex2);
    for (const int measure : getTypeIndexArrWithTypeIndex(rsType, typeIndex1)) {
        // With types 2 and 3, whose groups are 2, 6 and 3, 5, measure 2 gives the pair 2, 3 and
        // measure 6 gives 5, 6 with the types swapped. A measure between two of the other type
        // gives just the change after it.
        if (others.contains(measure + 1))
            add(measure, typeIndex1, typeIndex2);
        else if (others.contains(measure - 1))
            add(measure - 1, typeIndex2, typeIndex1);
    }
    return changes;
}

List<List<int>> RhythmUtil::calRSSection(const List<int>& indexArr, int maxLength, int minLength) const {
    base::logInfo("calRSSection in indexArr={}  maxLength={}  minLength={}", ConvertUtil::arrToString(indexArr),
                  maxLength, minLength);
    const RSSections found = BGTParse::calRSSection(_trackIndex, indexArr, maxLength, minLength);
    base::logInfo("calRSSection out length={}  outStartArr={}  outEndArr={}", found.count,
                  ConvertUtil::arrToString(found.outStartArr), ConvertUtil::arrToString(found.outEndArr));

    // Keeps the first sections up to `mostSections`: 5 found give 2, 1 gives 1, and 0 gives an
    // empty list.
    auto sections = List<List<int>>::ofSize(std::min(found.count, mostSections));
    for (int i = 0; i < sections.size(); ++i)
        sections[i] = {found.outStartArr[i], found.outEndArr[i]};
    base::logWarning("calRSSection result = {}", ConvertUtil::arrArrToString(sections));
    return sections;
}

List<List<int>> RhythmUtil::calFilterRSSection(int, const List<int>& indexArr) const {
    return calRSSection(indexArr, longestSection, shortestSection);
}

// Recorded chords take precedence over the analysis. A measure outside the groups gets the chords
// of the last group, and a type other than 0, 1 or 2 leaves the list of measures empty.
RSTypeChords RhythmUtil::getRSTypeChords(int rhythmType, int measureIndex) {
    if (_orvescoScoreData && _orvescoScoreData->tabChords)
        return recordedChords(measureIndex);

    auto measures = List<int>::ofSize(0);
    if (rhythmType >= 0 && rhythmType <= 2) {
        // Type 2, the bare rhythm, is strummed.
        const auto types = PatternGroups::types(_excavateTrackRender, rhythmType % 2);
        measures = types.representativeOf(measureIndex) ? types.membersWith(measureIndex) : types.lastMembers();
    }
    // `BGTParse` is told which score to use before `calChordData`, whose arguments do not name it.
    BGTParse::setMusicScoreRenderIndex(wholeScoreResult());
    return inTeachingOrder(BGTParse::calChordData(_bgtInfor, _trackIndex, measures), _stringNum);
}

// The caller must have checked that the record and its `tabChords` exist, as both are used here
// without a test.
RSTypeChords RhythmUtil::recordedChords(int measureIndex) {
    OrvescoScoreData& record = *_orvescoScoreData;
    if (!record.rhythmChordsDict) {
        base::logError("rhythmChordsDict is null");
        record.rhythmChordsDict.emplace();
    }
    if (!record.rhythmChordChhangeDict)
        record.rhythmChordChhangeDict.emplace();

    // The lookup adds an empty list for an unknown measure, and the defaults below are stored in
    // it. The record therefore changes: later calls find the defaults, and so does
    // `firstRecordedChord`, which had no chord for that measure before.
    List<int>& chords = (*record.rhythmChordsDict)[measureIndex];
    List<int>& changes = (*record.rhythmChordChhangeDict)[measureIndex];
    if (chords.empty()) {
        base::logError("rhythmChordsDict dont ContainsKey {}", measureIndex);
        chords = record.tabChords->chordSortedIndex;
        changes = record.all_rhy_chords;
    }
    return RSTypeChords::of(record.chordsArr, chords, changes);
}

// Looks up without adding to the record and gives null at each miss. The result points into the
// record's `chordsArr`, so it must not be kept beyond the life of that list.
const ChordNodeInfor* RhythmUtil::firstRecordedChord(int measureIndex) const {
    if (!_orvescoScoreData || !_orvescoScoreData->rhythmChordsDict)
        return nullptr;
    const auto& patterns = *_orvescoScoreData->rhythmChordsDict;
    const auto found = patterns.find(measureIndex);
    if (found == patterns.end() || found->second.empty())
        return nullptr;
    return _orvescoScoreData->chordsArr.find(found->second.front());
}

} // namespace app
