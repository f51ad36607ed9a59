/*
 * Cuts single measures out of the open score, lays each out as a small score, and caches its
 * render, library pointer, width and model string by measure. Init comes first, as it stores the
 * whole score and the track that the measure and beat lookups go through. sliceMusicScores fills
 * the caches, the getters read them, and clearRhythmRenderPtr removes the library's results. The
 * library numbers its results in one list, so cutting and clearing both rely on the cuts lying
 * above the whole score's result.
 */
#include "app/score/services/RhythmUtil.h"

#include "base/Log.h"

namespace app {
namespace {

template <class T>
T cached(const std::map<int, T>& cache, int measureIndex) {
    // A lookup with find leaves the map as it was; operator[] would add an empty entry, which
    // contains() would then report as cut.
    const auto found = cache.find(measureIndex);
    if (found != cache.end())
        return found->second;
    base::logError("RhythmUtil: measure {} has not been cut", measureIndex);
    return {};
}

template <class T>
const T& itemOrEmpty(const List<T>& items, int index, std::string_view what) {
    // One empty item per type, static so that the reference returned for a bad index outlives the
    // call. In the good case the reference points into the caller's list and is valid only as long
    // as that list is.
    static const T empty;
    if (items.hasIndex(index))
        return items[index];
    base::logError("RhythmUtil: there is no {} {}", what, index);
    return empty;
}

} // namespace

void RhythmUtil::Init(const structs::BgtInfor& bgtInfor, int trackIndex, const MusicScoreRender& msRender,
                      const TrackRender& excavateTrackRender, float spaceHeight, float baseNoteWidth,
                      std::shared_ptr<OrvescoScoreData> orvescoScoreData, std::string bgtMapGrammar) {
    _bgtInfor = bgtInfor;
    // Must be set before the calls to trackOf below, which pick the track by it.
    _trackIndex = trackIndex;
    _integralMSRender = msRender;
    _excavateTrackRender = excavateTrackRender;
    _stringNum = trackOf(msRender).stringNum;
    _capo = trackOf(msRender).capo;
    _orvescoScoreData = std::move(orvescoScoreData);
    _bgtMapGrammarStr = std::move(bgtMapGrammar);
    _sliceRenderInfor = {.spaceHeight = spaceHeight, .baseNoteWidth = baseNoteWidth, .type = 1};
    // These three need _stringNum, so they follow it.
    nullFretArr = generateArr<int8_t>(_stringNum, 0);
    nullFingerArr = generateArr<int8_t>(_stringNum, -1);
    nullSoundArr = genrateSoundArr(_stringNum, 0);
    _studiedRhythms.clear();
}

int RhythmUtil::wholeScoreResult() const {
    // Tested first because all_of is true for an empty string, and stoi would then throw. "3"
    // gives 3, and text with any other character gives 1.
    if (_bgtMapGrammarStr.empty())
        return 0;
    const bool isNumber = std::ranges::all_of(_bgtMapGrammarStr, [](char c) { return c >= '0' && c <= '9'; });
    return isNumber ? std::stoi(_bgtMapGrammarStr) : 1;
}

void RhythmUtil::Release() {
    // Reads this object's grammar and pointer map, so it runs before the base class's release.
    clearRhythmRenderPtr();
    Singleton::Release();
}

void RhythmUtil::sliceMusicScores(const List<int>& rhythmIndexArr) {
    _rhyrhmWidthArr.clear();
    _rhythmMSRenderDict.clear();
    _rhythmMSPtrDict.clear();
    _rhyrhmWidthDict.clear();
    _rhyrhmRSModelDict.clear();
    for (const int measure : rhythmIndexArr) {
        base::logInfo("sliceMusicScores measureIndex={}", measure);
        const MusicScoreRender render = cut({measure});
        // Taken straight after the cut, while the last result in the library is still this
        // measure's.
        _rhythmMSPtrDict[measure] = BGTParse::getMusicScoreRenderPtr(BGTParse::getMusicScoreRenderCount() - 1);
        _rhythmMSRenderDict[measure] = dealStrokeDirection(render, measure);
        // emplace_back returns the new element, so one width goes both into the array, in the
        // order asked for, and into the map. A measure listed twice has two array entries but one
        // map entry.
        _rhyrhmWidthDict[measure] = _rhyrhmWidthArr.emplace_back(trackOf(render).totalWidth);
        // Called for its side effect: it fills the model cache that getRSModelStr reads.
        getPrefectRSModelStr(measure);
    }
}

void RhythmUtil::sliceMusicScoresIfNeeded(const List<int>& rhythmIndexArr) {
    for (const int measure : rhythmIndexArr) {
        // One missing measure recuts the whole list, since sliceMusicScores empties the caches.
        // With 2 and 5 cut, asking for 2 and 7 leaves 2 and 7; asking for 2 alone changes nothing.
        if (!hasMeasureDataCache(measure)) {
            clearRhythmRenderPtr();
            sliceMusicScores(rhythmIndexArr);
            return;
        }
    }
}

void RhythmUtil::clearRhythmRenderPtr() {
    // Goes from the last result down, so a removal does not disturb the numbers still to come.
    // With four results and the whole score at 1, it removes 3 and then 2.
    for (int result = BGTParse::getMusicScoreRenderCount() - 1; result > wholeScoreResult(); --result)
        BGTParse::removeMusicScoreRender(result);
    // The pointers belong to removed results, and hasMeasureDataCache judges by this map.
    _rhythmMSPtrDict.clear();
}

MSRenderPtr RhythmUtil::getMusicRenderPtr(int rhythmIndex) const {
    return cached(_rhythmMSPtrDict, rhythmIndex);
}

MusicScoreRender RhythmUtil::getMusicScoreRender(int rhythmIndex) const {
    return cached(_rhythmMSRenderDict, rhythmIndex);
}

float RhythmUtil::getMusicScoreRenderWidth(int rhythmType, int measureIndex) const {
    const bool isCut = _rhyrhmWidthDict.contains(measureIndex);
    // A measure that is not cut borrows the width of its type's representative; if that is not cut
    // either, the result is a logged 0.
    return cached(_rhyrhmWidthDict, isCut ? measureIndex : getTypeIndexWithTypeIndex(rhythmType, measureIndex));
}

std::string RhythmUtil::getRSModelStr(int measureIndex) const {
    return cached(_rhyrhmRSModelDict, measureIndex);
}

std::string RhythmUtil::getPrefectRSModelStr(int measureIndex) {
    // The key decides whether the model is calculated, so even an empty string is worked out only
    // once until the next slice empties the map.
    const auto [entry, isNew] = _rhyrhmRSModelDict.try_emplace(measureIndex);
    if (isNew)
        entry->second = BGTParse::rsModelToString(BGTParse::calRSModel(_trackIndex, measureIndex));
    return entry->second;
}

List<int> RhythmUtil::convertMeasureRenderIndexArrToInforIndexArr(const List<int>& indexArr) const {
    List<int> written = indexArr.clone();
    for (int& index : written)
        index = convertMeasureRenderIndexToInforIndex(index);
    return written;
}

List<std::string> RhythmUtil::getChordNameArrWithMeasureIndex(int measureIndex) const {
    std::vector<std::string> names;
    for (const BeatRender& beat : beatsOf(measureIndex)) {
        if (!beat.markName.empty())
            names.push_back(beat.markName);
    }
    return names;
}

std::string RhythmUtil::getMeasureMarkName(int index) const {
    std::string text;
    for (const BeatRender& beat : beatsOf(index)) {
        if (!beat.markName.empty())
            text += fmt::format("-{}-{}", beat.beatInMeasureIndex, beat.markName);
    }
    return text;
}

List<int> RhythmUtil::findIndeArr(const List<List<int>>& indexArrArr, int index) {
    const auto found = std::ranges::find_if(indexArrArr, [&](const List<int>& list) { return list.contains(index); });
    return found != indexArrArr.end() ? *found : List<int>::ofSize(0);
}

List<int> RhythmUtil::genrateSoundArr(int length, int value) {
    // Odd slots keep the value and even slots get string numbers from 1: length 3 and value 0 give
    // 1, 0, 2, 0, 3, 0.
    auto pairs = List<int>::filled(2 * length, value);
    for (int string = 0; string < length; ++string)
        pairs[2 * string] = string + 1;
    return pairs;
}

const TrackRender& RhythmUtil::trackOf(const MusicScoreRender& render) const {
    return itemOrEmpty(render.trackRenderArr, _trackIndex, "track");
}

const MeasureRender& RhythmUtil::measureAt(int index) const {
    return itemOrEmpty(trackOf(_integralMSRender).measureRenderArr, index, "measure");
}

std::span<const BeatRender> RhythmUtil::beatsOf(int measureIndex) const {
    const MeasureRender& measure = measureAt(measureIndex);
    const List<BeatRender>& beats = trackOf(_integralMSRender).beatRenderArr;
    // Both clamps keep the span inside the track's beats: with 10 beats, offset 8 and length 4
    // give the last 2. As first is at most the size, the second upper bound cannot be negative.
    // The span views the stored score, so it must not be kept across an Init.
    const int first = std::clamp(measure.beatOffsetLength, 0, beats.size());
    return std::span(beats).subspan(first, std::clamp(measure.length, 0, beats.size() - first));
}

MusicScoreRender RhythmUtil::cut(const List<int>& measures, float width) const {
    // render takes no measures; it lays out what this call has selected, so the two must stay
    // together and in this order.
    BGTParse::sliceWithoutLyrics(0, convertMeasureRenderIndexArrToInforIndexArr(measures));
    return BGTParse::render(_sliceRenderInfor, {_trackIndex}, {}, width, 1);
}

} // namespace app
