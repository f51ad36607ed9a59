// What a lesson teaches: the rhythm patterns and the chords of the score, in teaching order.
#include "app/records/ChordTools.h"
#include "app/score/services/RhythmUtil.h"
#include "app/trainer/engine/AITrainerEngine.h"
#include "base/Log.h"

#include <algorithm>

namespace app {

namespace {

/// The fields of one kind of pattern in the analysis: strums or broken chords.
struct PatternFields {
    // Each member is a pointer to a TrackRender field, read as track.*fields.x, so patternsToTeach
    // is written once and runs for either kind. The name serves the log line alone.
    int TrackRender::*typeLen;
    List<int> TrackRender::*typeIndexArr;
    List<List<int>> TrackRender::*typeIndexArrArr;
    List<List<int>> TrackRender::*rhythmIndexArrArr;
    const char* name;
};

constexpr PatternFields resolveFields{&TrackRender::resolveTypeLen, &TrackRender::resolveTypeIndexArr,
                                      &TrackRender::resolveTypeIndexArrArr, &TrackRender::resolveRhythmIndexArrArr,
                                      "分解"};
constexpr PatternFields strokeFields{&TrackRender::strokeTypeLen, &TrackRender::strokeTypeIndexArr,
                                     &TrackRender::strokeTypeIndexArrArr, &TrackRender::strokeRhythmIndexArrArr,
                                     "扫弦"};

/// Each kept type followed by the later kept types of its own rhythm group.
List<int> groupByRhythm(const std::vector<int>& kept, const List<List<int>>& groups) {
    // With kept {0, 1, 2, 3} and a group {0, 2} found for type 0, the result is 0, 2, 1, 3: type 2
    // moves up behind 0 and the others keep their order.
    std::vector<int> ordered;
    // A type pulled forward by its group is met again by the outer loop, and this check keeps it
    // from being listed twice.
    const auto add = [&](int type) {
        if (std::ranges::find(ordered, type) == ordered.end())
            ordered.push_back(type);
    };
    for (size_t p = 0; p < kept.size(); ++p) {
        add(kept[p]);
        const List<int> group = RhythmUtil::findIndeArr(groups, kept[p]);
        for (size_t q = p + 1; q < kept.size(); ++q)
            if (group.contains(kept[q]))
                add(kept[q]);
    }
    return ordered;
}

// Filters the analysed patterns by how often they occur and how long they are, then puts kept
// patterns of one rhythm group together. Entry i of the representatives belongs to entry i of the
// member lists, so both are read with the same index.
List<int> patternsToTeach(const TrackRender& track, const List<MeasureRender>& measures, const PatternFields& fields) {
    if (track.*fields.typeLen <= 0)
        return List<int>::ofSize(0);
    const List<int>& representatives = track.*fields.typeIndexArr;
    const List<List<int>>& members = track.*fields.typeIndexArrArr;
    std::vector<int> kept;
    for (int i = 0; i < representatives.size(); ++i) {
        // A pattern without a member list counts as having no occurrences, which gives n = 0 and b
        // = 0 below.
        const List<int> occurrences = members.hasIndex(i) ? members[i] : List<int>();
        const int n = occurrences.size();
        const MeasureRender* first = n > 0 ? measures.find(occurrences[0]) : nullptr;
        // The first occurrence stands for the length of the whole pattern; a measure that is not
        // found counts as length 0.
        const int b = first ? first->length : 0;
        // The count limit is inclusive and the length limit exclusive: a pattern exactly at the
        // minimum length is dropped, with a log line that shows both values.
        if (n >= AITrainerEngine::RHYTHM_MIN_LENGTH && b > AITrainerEngine::RHYTHM_MIN_BEAT_LENGTH)
            kept.push_back(representatives[i]);
        else
            base::logWarning("{}类型[{}]不符合：{} >= RHYTHM_MIN_LENGTH({}) && {} > RHYTHM_MIN_BEAT_LENGTH({})",
                             fields.name, representatives[i], n, AITrainerEngine::RHYTHM_MIN_LENGTH, b,
                             AITrainerEngine::RHYTHM_MIN_BEAT_LENGTH);
    }
    return groupByRhythm(kept, track.*fields.rhythmIndexArrArr);
}

List<List<int>> fingersOf(const List<List<int>>& fretArrArr) {
    return List<List<int>>::made(fretArrArr.size(),
                                 [&](List<int>& fingers, int i) { fingers = ChordUtils::fingersOf(fretArrArr[i]); });
}

List<std::string> displayNames(const List<std::string>& names) {
    return List<std::string>::made(
        names.size(), [&](std::string& name, int i) { name = ChordTools::dealChordNameDisplay(names[i]); });
}

} // namespace

// Fills the lesson from the score's analysis. The steps depend on each other: the name, fret and
// finger arrays must be set before orderChords reads them, and orderChords fills the chord list
// that makeHandModels walks.
void AITrainerEngine::_filterExcavateData(int trackIndex) {
    // A track that is not found gives an empty measure list, so pattern lengths come out as 0 and
    // the chord calculation is asked for no measures.
    const TrackRender* laidOut = msRender.trackRenderArr.find(trackIndex);
    const List<MeasureRender> measures = laidOut ? laidOut->measureRenderArr : List<MeasureRender>::ofSize(0);
    resolveTypeIndexList = patternsToTeach(excavateTrackRender, measures, resolveFields);
    strokeTypeIndexList = patternsToTeach(excavateTrackRender, measures, strokeFields);

    BGTParse::setMusicScoreRenderIndex(lastRenderIndex);
    // The list made here is simply 0, 1, 2 and so on up to the last measure, so the chords are
    // taken from the whole track.
    const ChordData chords = BGTParse::calChordData(
        bgtInfor, trackIndex, List<int>::made(measures.size(), [](int& measure, int i) { measure = i; }));
    fretArrArr1 = chords.fretArrArr1;
    nameArr1 = displayNames(chords.nameArr1);
    countArr1 = chords.countArr1;
    length1 = chords.length1;
    fretArrArr2 = chords.fretArrArr2;
    nameArr2 = displayNames(chords.nameArr2);
    countArr2 = chords.countArr2;
    length2 = chords.length2;
    // The pattern lists are already stored at this point, while the fingerings, the shared chord
    // table and the chord order are written only when there is at least one chord.
    if (length1 == 0) {
        base::logError("没有和弦数据！");
        return;
    }
    // Fingerings are computed one for one from the fret arrays, so one index names the same chord
    // in the names, frets and fingers.
    fingerArrArr1 = fingersOf(fretArrArr1);
    fingerArrArr2 = fingersOf(fretArrArr2);

    RSTypeChords table{.fretArrArr1 = fretArrArr1,
                       .nameArr1 = nameArr1,
                       .length1 = length1,
                       .fretArrArr2 = fretArrArr2,
                       .nameArr2 = nameArr2,
                       .length2 = length2,
                       .chordBeatIndexArrArr1 = chords.chordBeatIndexArrArr1,
                       .fingerArrArr1 = fingerArrArr1,
                       .fingerArrArr2 = fingerArrArr2};
    table.chordSortedIndex = ChordUtils::calSortHandArrIndex(fretArrArr1, fingerArrArr1, length1, curStringNum);
    _sortedChordChangeIndexArr =
        ChordUtils::calSortHandChangeArrIndex(fretArrArr2, fingerArrArr2, length2, curStringNum);
    table.chordChangeSortedIndex = _sortedChordChangeIndexArr;
    std::string names;
    for (const std::string& name : nameArr1)
        names += (names.empty() ? "" : ",") + name;
    base::logInfo(" staveChords = [{}]", names);
    // Assigned once both sort orders are in the table, since the readers of the shared copy get
    // them from there.
    RhythmUtil::Instance().staveChords = table;

    orderChords(table.chordSortedIndex);
    makeHandModels(true);
}

// Fills the same lesson fields from a ready-made record, so nothing is filtered or computed for
// the chords. The pattern lists hold measure indexes of track 0, one for each measure with a
// matching flag.
void AITrainerEngine::_dealOrvescoScoreData(const app::OrvescoScoreData& scoreData) {
    std::vector<int> resolves, strokes;
    const TrackRender* track = msRender.trackRenderArr.find(0);
    const int measureCount = track ? track->measureRenderArr.size() : 0;
    for (int m = 0; m < measureCount; ++m) {
        const MeasureRender& measure = track->measureRenderArr[m];
        // Broken chords are tested first, so a measure flagged as both kinds is listed only as a
        // broken chord. One with neither flag is logged and left out.
        if (measure.isResolve == 1 || measure.isResolveMix == 1)
            resolves.push_back(m);
        else if (measure.isStroke == 1 || measure.isStrokeMix == 1)
            strokes.push_back(m);
        else
            base::logError("this measure={} is not Resolve and Stroke !", m);
    }
    resolveTypeIndexList = resolves;
    strokeTypeIndexList = strokes;

    if (!scoreData.tabChords) {
        base::logError("the chord-score record has no chord table");
        return;
    }
    const RSTypeChords& table = *scoreData.tabChords;
    length1 = table.length1;
    nameArr1 = table.nameArr1;
    fretArrArr1 = table.fretArrArr1;
    fingerArrArr1 = table.fingerArrArr1;
    length2 = table.length2;
    nameArr2 = table.nameArr2;
    fretArrArr2 = table.fretArrArr2;
    fingerArrArr2 = table.fingerArrArr2;
    _sortedChordChangeIndexArr = table.chordChangeSortedIndex;
    RhythmUtil::Instance().staveChords = table;

    orderChords(table.chordSortedIndex);
    makeHandModels(false);
}

// Turns a sorted index list into the teaching order, moving chords with a similar hand shape up
// behind the first of their kind, and shares the result with RhythmUtil.
void AITrainerEngine::orderChords(const List<int>& sortedIndex) {
    // Chords are told apart by their index in the table: two entries with equal fields are still two chords.
    std::vector<int> sorted;
    for (const int k : sortedIndex) {
        // An index must exist in all three arrays, because the lookups below use it without a
        // further check.
        if (nameArr1.hasIndex(k) && fretArrArr1.hasIndex(k) && fingerArrArr1.hasIndex(k))
            sorted.push_back(k);
        else
            base::logError("chord {} is not in the chord table", k);
    }
    const auto chordAt = [&](int k) {
        return ChordNodeInfor{
            .name = nameArr1[k], .baseFret = 1, .fretArr = fretArrArr1[k], .fingerArr = fingerArrArr1[k]};
    };
    std::vector<int> grouped;
    const auto isIn = [&](int k) { return std::ranges::find(grouped, k) != grouped.end(); };
    for (size_t i = 0; i < sorted.size(); ++i) {
        const int c = sorted[i];
        if (!isIn(c))
            grouped.push_back(c);
        // With sorted {4, 1, 7, 2} and 7 shaped like 4, the order becomes 4, 7, 1, 2. A chord
        // already placed still runs this loop, so later chords that resemble it but no earlier one
        // are appended then.
        for (size_t j = i + 1; j < sorted.size(); ++j) {
            const int d = sorted[j];
            if (!isIn(d) && ChordUtils::isEqualHandModel(fretArrArr1[c], fingerArrArr1[c], fretArrArr1[d],
                                                         fingerArrArr1[d]) >= HandCompare_IndexBarLeftRightUpDown)
                grouped.push_back(d);
        }
    }
    std::vector<ChordNodeInfor> chords;
    for (const int k : grouped)
        chords.push_back(chordAt(k));
    _chordInfoArr = chords;
    RhythmUtil::Instance().chordInfoArr = _chordInfoArr;
}

// Builds one hand model per chord in the order of _chordInfoArr, so the same index fits both
// lists. The flag decides whether the chord also takes over its model's hand type.
void AITrainerEngine::makeHandModels(bool takeHandType) {
    if (_chordInfoArr.empty())
        return;
    std::vector<HandModel> models;
    for (ChordNodeInfor& chord : _chordInfoArr) {
        models.push_back(ChordUtils::calHandModel(chord.fretArr, chord.fingerArr));
        if (takeHandType)
            chord.handType = models.back().handType;
    }
    _handModelArr = models;
}

} // namespace app
