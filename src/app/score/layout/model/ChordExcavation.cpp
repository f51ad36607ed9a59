/*
 * Collects the chords and the recurring rhythm patterns of a track and leaves what it finds in the
 * app state for other screens. For an ordinary score, the user's inputs are first mapped onto the
 * shared score, then an analysis lists the pattern types and a separate render supplies the
 * measures by which they are judged. A chord score skips the analysis and uses its own chords. The
 * steps share the library's current score and render indexes, so their order matters.
 */
#include "app/score/layout/model/ChordExcavation.h"

#include "app/core/ApplicationData.h"
#include "app/native/score/ConvertUtil.h"
#include "app/records/OrvescoScoreData.h"
#include "app/records/RSChordMapUtil.h"

using namespace engine;

namespace app::MultiScore {

namespace {

// The two limits are compared differently: three measures are enough, but three beats are not, so
// a pattern needs at least four.
constexpr int RHYTHM_MIN_LENGTH = 3, RHYTHM_MIN_BEAT_LENGTH = 3;

// A missing row reads as an empty list, so tables shorter than their companions need no check by
// the caller.
List<int> rowOf(const List<List<int>>& table, int row) {
    return table.hasIndex(row) ? table[row] : List<int>();
}

// The first shape given for a name wins and the order of first appearance is kept: the names C,
// blank, G, C give C and G. A chord without a row in the fingering table gets an empty fingering.
List<ChordNodeInfor> distinctChords(const List<std::string>& names, const List<List<int>>& frets,
                                    const List<List<int>>& fingers) {
    std::vector<ChordNodeInfor> chords;
    for (int i = 0; i < std::min(names.size(), frets.size()); ++i) {
        if (!names[i].empty() && std::ranges::find(chords, names[i], &ChordNodeInfor::name) == chords.end())
            chords.push_back({.name = names[i], .baseFret = 1, .fretArr = frets[i], .fingerArr = rowOf(fingers, i)});
    }
    return chords;
}

// Reads the chords of whichever stored render is selected, so the library must be pointed at
// `lastRenderIndex` first. That is the mapped render if `mapRSChord` stored one, and 0 otherwise.
// The fingerings are worked out from the frets.
List<ChordNodeInfor> chordsOfScore(const ScoreSource& source, int track) {
    BGTParse::setMusicScoreRenderIndex(source.lastRenderIndex);
    const ChordData data = BGTParse::calChordData(source.summary(), track, {});
    auto chords = List<ChordNodeInfor>::ofSize(data.length1);
    for (int i = 0; i < chords.size(); ++i) {
        const List<int>& frets = data.fretArrArr1[i];
        chords[i] = {
            .name = data.nameArr1[i], .baseFret = 1, .fretArr = frets, .fingerArr = ChordUtils::fingersOf(frets)};
    }
    return chords;
}

// Starts again from the base score each time, so that a new mapping does not build on an earlier
// one. Unless all five tables are given, nothing is mapped and render 0 stays selected.
void mapRSChord(ScoreSource& source, int track, const ChordMapInputs& inputs) {
    source.lastRenderIndex = 0;
    BGTParse::setBGTIndex(source.baseScoreIndex);
    if (!inputs.api_rsStrArr || !inputs.api_ruleArr || !inputs.api_chordNameArr || !inputs.api_fretArrArr ||
        !inputs.api_fretArrArr0)
        return;
    // The index of the new render is kept because `ScoreSource::renderBGT` selects it when it
    // draws the shared score.
    source.lastRenderIndex = RSChordMapUtil::arrange(track, {.rsStrArr = inputs.api_rsStrArr,
                                                             .ruleArr = inputs.api_ruleArr,
                                                             .fretArrArr0 = inputs.api_fretArrArr0,
                                                             .chordNameArr = inputs.api_chordNameArr,
                                                             .fretArrArr = inputs.api_fretArrArr});
}

// Overwrites the stave fields of the app-wide state. The track must exist in `render`, which the
// caller has checked.
void publish(const List<ChordNodeInfor>& chords, const MusicScoreRender& render, int track) {
    ApplicationData& state = ApplicationData::Instance();
    state.staveTrackIndex = track;
    state.staveChordArr = chords;
    state.staveTuneArr = render.trackRenderArr[track].tuneArr;
    state.staveCapo = render.trackRenderArr[track].capo;
    state.staveKey = render.key;
    logWarning("_chordInfoArr = {}", ConvertUtil::arrToString(chords));
}

} // namespace

std::vector<int> PatternTypes::worthShowing(const List<MeasureRender>& trackMeasures) const {
    std::vector<int> kept;
    for (int type = 0; type < ids.size(); ++type) {
        const List<int> played = rowOf(measures, type);
        // The first measure of a type stands for all of them when beats are counted. A type
        // without measures, or whose first measure is not in the track, counts 0 beats and is
        // dropped.
        const MeasureRender* first = played.empty() ? nullptr : trackMeasures.find(played.front());
        const int beats = first ? first->length : 0;
        if (played.size() >= RHYTHM_MIN_LENGTH && beats > RHYTHM_MIN_BEAT_LENGTH) {
            kept.push_back(ids[type]);
        } else {
            logWarning("{}类型[{}]不符合：{} >= RHYTHM_MIN_LENGTH({}) && {} > RHYTHM_MIN_BEAT_LENGTH({})", kindName,
                       ids[type], played.size(), RHYTHM_MIN_LENGTH, beats, RHYTHM_MIN_BEAT_LENGTH);
        }
    }
    // Each leader pulls the later types of its rhythm group up behind itself, and the search goes
    // on after them. With 1, 2, 3, 4 kept and 1 and 3 in one group, the order becomes 1, 3, 2, 4
    // and the next leader is 2. The partition is stable and resizes nothing, so the rest keep
    // their order and the iterators stay valid.
    for (auto next = kept.begin(); next != kept.end();) {
        const int leader = *next++;
        const auto group = std::ranges::find_if(rhythmGroups, [&](const auto& ids) { return ids.contains(leader); });
        if (group != rhythmGroups.end())
            next = std::stable_partition(next, kept.end(), [&](int id) { return group->contains(id); });
    }
    return kept;
}

ChordExcavation ChordExcavation::of(ScoreSource& source, int track, const ChordMapInputs& inputs) {
    if (track < 0 || track >= source.summary().trackNum) {
        logError("The score has no track {} to take chords from", track);
        return {};
    }
    // A mapping is stored after the score's own render, which must therefore exist.
    BGTParse::getMusicScoreRenderPtr(0);
    mapRSChord(source, track, inputs);

    // Both are taken after the mapping. The analysis holds the pattern tables, while the render
    // holds the measures that their indexes refer to.
    const MusicScoreRender analysis = BGTParse::excavete(track);
    const MusicScoreRender render = source.renderAside(track);
    if (!analysis.trackRenderArr.hasIndex(track) || !render.trackRenderArr.hasIndex(track)) {
        logError("The score to take chords from is gone");
        return {};
    }
    const TrackRender& found = analysis.trackRenderArr[track];
    const List<MeasureRender>& measures = render.trackRenderArr[track].measureRenderArr;
    const PatternTypes broken{"分解", found.resolveTypeIndexArr, found.resolveTypeIndexArrArr,
                              found.resolveRhythmIndexArrArr};
    const PatternTypes strummed{"扫弦", found.strokeTypeIndexArr, found.strokeTypeIndexArrArr,
                                found.strokeRhythmIndexArrArr};
    // Names and frets are enough for the user's chords to replace those of the score, even if the
    // other tables were missing and nothing was mapped.
    const bool hasOwnChords = !inputs.api_chordNameArr.empty() && inputs.api_fretArrArr;
    const List<ChordNodeInfor> chords =
        hasOwnChords ? distinctChords(inputs.api_chordNameArr, inputs.api_fretArrArr, inputs.api_fingerArrArr)
                     : chordsOfScore(source, track);
    publish(chords, render, track);
    return {found, broken.worthShowing(measures), strummed.worthShowing(measures), chords};
}

// `chordScore` must not be null and the source must have a track 0. Here `strokeTypeIndexList`
// holds measure indexes, not pattern types.
ChordExcavation ChordExcavation::of(const ScoreSource& source, std::shared_ptr<OrvescoScoreData> chordScore) {
    ChordExcavation result{.chordInfoArr = chordScore->chordsArr, .orvescoScoreData = chordScore};
    const MusicScoreRender render = source.renderAside(0);
    const TrackRender& track = render.trackRenderArr[0];
    for (const MeasureRender& measure : track.measureRenderArr) {
        // A measure is a rest when its single beat is empty. Longer measures are listed without a
        // look at their beats.
        if (measure.length != 1 || !track.beatRenderArr[measure.beatOffsetLength].isEmpty)
            result.strokeTypeIndexList.push_back(measure.measureRenderIndex);
    }
    return result;
}

// Keeping the new score as the base lets a later `mapRSChord` start from it instead of from the
// score as parsed.
void mapUnfinishedScore(ScoreSource& source, int track, const std::string& grammar) {
    source.baseScoreIndex = BGTParse::map(track, {grammar});
    logError("处理太监曲谱 map bgtIndex={} rsStr = {}", source.baseScoreIndex, grammar);
    BGTParse::setBGTIndex(source.baseScoreIndex);
}

List<ChordNodeInfor> dealChordDatas(const ChordEngine& engine, ChordEngine::ChordEngineDataType type) {
    const ChordEngine::Data data = engine.getData(type);
    const List<ChordNodeInfor> chords = distinctChords(data.nameArr, ConvertUtil::ReverseArrArr(data.fretArrArr),
                                                       ConvertUtil::ReverseArrArr(data.fingerArrArr));
    // Blank and repeated names make the list shorter than the library's count, which is only
    // logged.
    if (chords.size() != data.count)
        logWarning("length bu dui");
    return chords;
}

} // namespace app::MultiScore
