// The measures, beats and notes of a laid-out track. Times are in seconds, widths and points in layout units.
#pragma once

#include "app/native/score/ScoreSummary.h"

namespace app::com::brisolt::BGT::structs {

struct GraceRender {
    uint8_t fret = 0, dynamic = 0, transition = 0;
    int duration = 0;
};

struct BendRender {
    char type = 0; ///< 0 for no bend.
};

/// The fields are ordered to leave no gaps between them, for a long score has tens of thousands of notes.
struct NoteRender {
    List<int8_t> fingerArr; ///< Two finger marks.
    int8_t fret = 0;
    uint8_t dynamic = 0;
    uint8_t index = 0; ///< The string, 0 being string 1.

    uint8_t isTied = 0, isLeftHandTapping = 0, isHammerOnOrPullOff = 0, isPalmMute = 0, isDead = 0, isStaccato = 0;
    uint8_t isAccented = 0, isHeavyAccented = 0, isTremoloPicking = 0, isLetRing = 0;
    BendRender bendRender;
    uint8_t trill = 0, slide = 0, isGhost = 0, isLeftHandVibrato = 0, isWideVibrato = 0, harmonic = 0;
    GraceRender graceRender;

    BGTPoint leftPoint, midPoint, rightPoint;
    int slideStatus = 0, hammerOnOrPullOffStatus = 0, xStatus = 0;

    // Two readings in numbered notation: degree, sharp, flat, natural, double sharp, double flat, octave dots.
    uint8_t numbered = 0, isAsc = 0, isDesc = 0, isReset = 0, isHeavyAsc = 0, isHeavyDesc = 0;
    int8_t octave = 0;
    uint8_t numbered1 = 0, isAsc1 = 0, isDesc1 = 0, isReset1 = 0, isHeavyAsc1 = 0, isHeavyDesc1 = 0;
    int8_t octave1 = 0;

    int8_t positionIndex = 0; ///< On the staff: 0 is the bottom line, 8 the top line.
    int8_t direction = 0;
    uint8_t _isInflexion = 0, _numbered = 0, _octave = 0;
};

/// What a beat and a grace beat have in common. The fields are ordered to leave no gaps between them, for a long score
/// has tens of thousands of beats.
struct BeatRender1 {
    int numerator = 0, denominator = 0; ///< The length, as a fraction of a whole note.
    int measureInforIndex = 0, measureRenderIndex = 0, beatInMeasureIndex = 0, beatRenderIndex = 0;

    uint8_t isEmpty = 0;
    uint8_t upStroke = 0, downStroke = 0, upArpeggio = 0, downArpeggio = 0;
    uint8_t isTapping = 0, isPopping = 0, isSlapping = 0, isRasguedo = 0, pickStroke = 0;
    BendRender tremoloBarRender;
    uint8_t octaveAB = 0, isTorus = 0, isCrescendo = 0, isDiminendo = 0;

    int length = 0;                 ///< The number of notes.
    List<NoteRender> noteRenderArr; ///< Absent for a rest.

    std::string markName, chordName;
    uint8_t baseFret = 0;
    float chordWidth = 0;
    List<int8_t> fretArr, fingerArr; ///< At least six slots; absent unless the beat states a chord.
    std::string rawName;
    std::string lyrics;

    float beatTime = 0, beatOffsetTime = 0;
    BGTPoint point;
    float beatWidth = 0, beatOffsetWidth = 0, beatOffsetMeasureWidth = 0;
    float leftX = 0, midX = 0, rightX = 0, midScaleX = 0, marginScaleX = 0;

    List<int> soundArr; ///< A pair a note: the string from 1, and the fret without the capo.
    List<int> pitchArr, dynamicArr;
    int status = 0, blockStatus = 0, chordStatus = 0, zIndex = 0;

    int duration = 0; ///< 1 whole, 2 half, 4 quarter and so on.
    uint8_t isDotted = 0, isDoubleDotted = 0;
    uint8_t nTuplet = 0;

    uint8_t linearType = 0;
    int8_t direction = 0, directionValue = 0, maxPositionIndex = 0, minPositionIndex = 0;
    float startY = 0, endY = 0;
    int groupNum = 0;
    /// The notes in staff order, present and empty for a rest. When that is their order in `noteRenderArr`, the two
    /// are one list.
    List<NoteRender> noteRenderLinearArr;
    std::string text;

    uint8_t numbered = 0, isAsc = 0, isDesc = 0, isReset = 0, isHeavyAsc = 0, isHeavyDesc = 0;
    int8_t octave = 0;
    uint8_t _isHPS = 0, _isTie = 0, _isDead = 0;
    uint8_t Fermata = 0, isTenuto = 0, isBreath = 0, acc = 0;
    int8_t _isDirection = 0;
    int _isGroup = 0, _isX = 0, _isStroke = 0, _isMono = 0;
};

struct BeatRender : BeatRender1 {
    uint8_t isPedalStop = 0, isPedalStart = 0;
    List<BeatRender1> graceRender; ///< The grace beat that comes before this one; absent when none does.
};

/// What a measure and one of its extra voices have in common.
struct MeasureBody {
    int measureInforIndex = 0;  ///< The written measure that this one plays.
    int measureRenderIndex = 0; ///< Its place in played order.
    int numerator = 0, denominator = 0, tempo = 0;
    uint8_t clef = 0;
    BGTPoint point;
    float scaleX = 0, scaleY = 0;
    List<BGTPoint> alterSplitPointArr, borderSplitPointArr;
    int8_t key = 0;
    uint8_t triplet = 0;
    int length = 0;           ///< The number of beats.
    int beatOffsetLength = 0; ///< The first of them in the track's list.
    float measureWidth = 0, measureOffsetWidth = 0, measureTime = 0, measureOffsetTime = 0;

    List<int> lineGroupArr, lineGroupTypeArr, lineGroupTypeIndexLenArr, standGroupArr, startIndexArr;
    List<List<int>> lineGroupTypeIndexArrArr;
    int lineGroupLength = 0, lineGroupTypeLength = 0, standGroupLength = 0, startIndexLength = 0;
    List<int> tupletArr, tupletIndexArr, tupletCountArr;
    int tupletLength = 0;
    List<int> numArr, denArr, durationArr;

    int isEmpty = 0, isChord = 0, isMono = 0, isResolve = 0, isStroke = 0, isResolveMix = 0, isStrokeMix = 0;
    int resolveTypeIndex = 0, strokeTypeIndex = 0, resolveRhythmIndex = 0, strokeRhythmIndex = 0;
    List<int> directionArr; ///< A beat's strum: 1 `upStroke`, -1 `downStroke`. May be absent.
    int validLength = 0;
    int isBeginRepeat = 0, endRepeatNum = 0;
    int alternateNumLength = 0, jumpStartLength = 0, jumpEndLength = 0;
    List<int> gameValueArr1, gameValueArr2;
    int gameValueLen = 0;

    /// A measure's first voice shares its beats with the track's list, as a copy would; an extra voice has its own.
    List<BeatRender> beatRenderArr;
    List<float> beatWidthArr, beatWidthOffsetArr, beatTimeArr, beatTimeOffsetArr;
    int voiceNum = 0; ///< The number of extra voices; 0 in a voice.
};

/// An extra voice of a measure.
struct MeasureRender1 : MeasureBody {
    int isX = 0, isS = 0;
    List<int> alternateNumArr, jumpStartArr, jumpEndArr;
};

struct MeasureRender : MeasureBody {
    List<uint8_t> alternateNumArr, jumpStartArr, jumpEndArr;
    List<MeasureRender1> voiceArr;
    List<uint8_t> voiceIndexArr;
    uint8_t isLightLight = 0, isTie = 0, isReset = 0, isWeak = 0, numerator1 = 0, denominator1 = 0;
};

} // namespace app::com::brisolt::BGT::structs
