// The rhythm patterns of the open score: which measures share one, each as a small score of its own, and exercises.
#pragma once

#include "app/core/Singleton.h"
#include "app/native/score/BGTParse.h"
#include "app/records/OrvescoScoreData.h"
#include "app/sounds/BeatMarks.h"

#include <map>
#include <set>

namespace app {

/// Measures are counted as played, on the service's track. `rsType` and `rhythmType` are 0 for strums and 1 for broken
/// chords. A measure that the score or the cache lacks is logged and gives an empty result. The frets of a `soundArr`
/// count from the capo, here as everywhere.
class RhythmUtil : public Singleton<RhythmUtil>, public BeatMarks {
public:
    /// The widest that an exercise of two measures may be; 0 is no limit. The trainer's screen sets it.
    static inline float LINE_RHYTHM_MAX_WIDTH = 0;

    // Slots that the trainer fills for its pages.
    RSTypeChords staveChords;
    List<ChordNodeInfor> chordInfoArr;

    // All strings open.
    List<int8_t> nullFretArr, nullFingerArr;
    List<int> nullSoundArr;

    using Singleton::Init;
    void Init(const structs::BgtInfor& bgtInfor, int trackIndex, const MusicScoreRender& msRender,
              const TrackRender& excavateTrackRender, float spaceHeight, float baseNoteWidth,
              std::shared_ptr<OrvescoScoreData> orvescoScoreData = {}, std::string bgtMapGrammar = {});
    void Release() override;

    const RenderInfor& SliceRenderInfor() const { return _sliceRenderInfor; }
    const structs::BgtInfor& BgtInfor() const { return _bgtInfor; }
    int TrackIndex() const { return _trackIndex; }
    int Capo() const { return _capo; }
    int StringNum() const { return _stringNum; }
    void setStringNum(int stringNum) { _stringNum = stringNum; }

    // Single measures.

    /// Replaces the cache with these measures. Clear first, or the library keeps the earlier ones too.
    void sliceMusicScores(const List<int>& rhythmIndexArr);
    /// Frees every result of the library but those of the score's set-up. The records stay in the cache.
    void clearRhythmRenderPtr();
    /// False again after a clear.
    bool hasMeasureDataCache(int measureIndex) const { return _rhythmMSPtrDict.contains(measureIndex); }
    /// Clears and cuts these measures afresh, unless each of them is cut already: the lesson's set-up cuts its
    /// patterns of both kinds in turn, so only the last kind stays cut after it.
    void sliceMusicScoresIfNeeded(const List<int>& rhythmIndexArr);
    MSRenderPtr getMusicRenderPtr(int rhythmIndex) const;
    MusicScoreRender getMusicScoreRender(int rhythmIndex) const;
    MusicScoreRender getMusicRender(int rhythmIndex) const { return getMusicScoreRender(rhythmIndex); }
    /// Of the measure, or else of the one that represents its pattern.
    float getMusicScoreRenderWidth(int rhythmType, int measureIndex) const;
    const std::vector<float>& RhyrhmWidthArr() const { return _rhyrhmWidthArr; }
    const std::map<int, float>& RhyrhmWidthDict() const { return _rhyrhmWidthDict; }
    std::string getRSModelStr(int measureIndex) const;
    /// For any measure, cut or not.
    std::string getPrefectRSModelStr(int measureIndex);

    int convertMeasureRenderIndexToInforIndex(int index) const { return measureAt(index).measureInforIndex; }
    List<int> convertMeasureRenderIndexArrToInforIndexArr(const List<int>& indexArr) const;
    List<std::string> getChordNameArrWithMeasureIndex(int measureIndex) const;
    /// "-0-C-4-G" for C on beat 0 and G on beat 4.
    std::string getMeasureMarkName(int index) const;

    // Patterns. A type is the measures of one pattern, a rhythm the types with the same durations.

    /// The representative of the measure's type; 0 when it has none.
    int getTypeIndexWithTypeIndex(int rsType, int typeIndex) const;
    List<int> getTypeIndexArrWithTypeIndex(int rsType, int typeIndex) const;
    bool hasSameType(int rsType, int typeIndex1, int typeIndex2) const;
    /// The representative of the type's rhythm; -1 when it has none.
    int getRhythmIndexWithTypeIndex(int rsType, int rsTypeIndex) const;
    List<int> getRhythmIndexArrWithTypeIndex(int rsType, int rsTypeIndex) const;
    void logStudyedTypeIndex(int rsType, int typeIndex);
    /// Whether a pattern of this rhythm has been studied.
    bool hasSameRhythm(int rsType, int typeIndex) const;
    bool hasRSTypeChange(int rsType, int typeIndex1, int typeIndex2) const;
    /// Pairs of neighbouring measures in which the two patterns meet; of those with the same chords, only the first.
    List<List<int>> calRSTypeChangeSection(int rsType, int typeIndex1, int typeIndex2) const;
    /// The first and last measure of at most two sections to practise.
    List<List<int>> calRSSection(const List<int>& indexArr, int maxLength, int minLength) const;
    List<List<int>> calFilterRSSection(int rhythmType, const List<int>& indexArr) const;
    RSTypeChords getRSTypeChords(int rhythmType, int measureIndex);

    // Other chords and strum directions. A `rhythmIndex` is the measure whose directions apply.

    MusicScoreRender dealStrokeDirection(const MusicScoreRender& msRender1, int rhythmIndex) const;
    /// By the directions of the render's own measures, and in place: every copy of `msRender` sees the change.
    MusicScoreRender chanegStrokeDirction(MusicScoreRender msRender, int trackIndex) const;
    MusicScoreRender changeRSTypeChord(const MusicScoreRender& msRender1, int rhythmIndex,
                                       const ChordNodeInfor& chordNodeInfor) const;
    /// The second chord begins at `chordBeatIndex2` of a single measure, or else with the second measure.
    MusicScoreRender changeRSTwoChord(const MusicScoreRender& msRender1, int rhythmIndex,
                                      const ChordNodeInfor& chordNodeInfor1, const ChordNodeInfor& chordNodeInfor2,
                                      int chordBeatIndex1, int chordBeatIndex2) const;
    MusicScoreRender changeTwoRSTwoChord(const MusicScoreRender& msRender1, int rhythmIndex1, int rhythmIndex2,
                                         const ChordNodeInfor& chordNodeInfor1,
                                         const ChordNodeInfor& chordNodeInfor2) const;
    static BeatRender changeBeatChord(BeatRender beatRender, const List<int>& fretArr);
    /// Every beat as a strum of the open strings.
    MusicScoreRender convertToRhythmRender(const MusicScoreRender& msRender1, int rhythmIndex) const;

    // Exercises. What they lay out stays in the library until the next clear.

    MusicScoreRender getMusicScoreRenderWithRhythm(int rhythmIndex) const;
    /// A broken chord is taken from a measure that already has the chord, if any: `prefectMeasureIndex` then names it.
    MusicScoreRender getMusicScoreRenderWithChord(int rhythmType, int rhythmIndex, const ChordNodeInfor& chordNodeInfor,
                                                  int chordBeatIndex, int& prefectMeasureIndex) const;
    /// A measure of the same pattern with the chord, or both chords, on those beats; or else `measureIndex`.
    int getChordChangeRenderIndex(int rhythmType, int measureIndex, const ChordNodeInfor& chordNodeInfor1,
                                  int chordBeatIndex1) const;
    int getChordChangeRenderIndex(int rhythmType, int measureIndex, const ChordNodeInfor& chordNodeInfor1,
                                  const ChordNodeInfor& chordNodeInfor2, int chordBeatIndex1,
                                  int chordBeatIndex2) const;
    /// Two measures when the beat indexes are equal, else one. `p1Index` and `p2Index` name the measures used.
    MusicScoreRender getChordChangeRender(int rhythmType, int measureIndex, const ChordNodeInfor& chordNodeInfor1,
                                          const ChordNodeInfor& chordNodeInfor2, int chordBeatIndex1,
                                          int chordBeatIndex2, float& renderWidth, int& p1Index, int& p2Index) const;
    MusicScoreRender getRSTypeChangeRender(int rhythmType, int index1, int index2, float& renderWidth) const;

    /// The first list that holds `index`, or an empty one.
    static List<int> findIndeArr(const List<List<int>>& indexArrArr, int index);
    template <class T>
    static List<T> generateArr(int length, const T& value) {
        return List<T>::filled(length, value);
    }
    /// The pairs (1, value) to (length, value).
    static List<int> genrateSoundArr(int length, int value);

private:
    const TrackRender& trackOf(const MusicScoreRender& render) const;
    const MeasureRender& measureAt(int index) const;
    std::span<const BeatRender> beatsOf(int measureIndex) const;
    /// Lays these measures out on their own, at their natural width or stretched over `width`, as a stave draws them:
    /// without their lyrics, which would widen the beats they fall on.
    MusicScoreRender cut(const List<int>& measures, float width = -1) const;
    /// Gives measure `place` of a cut the strum directions of a measure of the score.
    void copyDirections(MusicScoreRender render, int place, int measureIndex) const;
    /// A render of the service's track alone, with beats of its own that `change` has been through.
    MusicScoreRender rewritten(const MusicScoreRender& source, std::string title,
                               const std::function<void(BeatRender&)>& change) const;
    void setChordEntries(MusicScoreRender& render, const std::vector<ChordRender>& entries) const;
    bool playsChordAt(int measureIndex, int beatIndex, const ChordNodeInfor& chord) const;
    RSTypeChords recordedChords(int measureIndex);
    const ChordNodeInfor* firstRecordedChord(int measureIndex) const;
    /// The library's result that holds the whole score; all before it belong to the set-up too. A caller that knows it
    /// hands its number as the map grammar; any other grammar derived the score once.
    int wholeScoreResult() const;

    structs::BgtInfor _bgtInfor;
    RenderInfor _sliceRenderInfor;
    MusicScoreRender _integralMSRender;
    TrackRender _excavateTrackRender;
    int _trackIndex = 0, _stringNum = 0, _capo = 0;
    std::shared_ptr<OrvescoScoreData> _orvescoScoreData;
    std::string _bgtMapGrammarStr;

    std::vector<float> _rhyrhmWidthArr;
    std::map<int, MusicScoreRender> _rhythmMSRenderDict;
    std::map<int, MSRenderPtr> _rhythmMSPtrDict;
    std::map<int, float> _rhyrhmWidthDict;
    std::map<int, std::string> _rhyrhmRSModelDict;
    std::set<int> _studiedRhythms;
};

} // namespace app
