// The fixed-layout records in which the score library hands out its results. The app's twins describe the fields.
#pragma once

#include <cstdint>

namespace platform::score::raw {

struct BGTPoint {
    float x, y;
};

struct BGTSize {
    float width, height;
};

struct BgtConfig {
    // The parse entries read two of these: `headNum` as the lead-in and `isTieLyrics` as a flag,
    // where anything but 0 counts as set. A null config stands for 0 in both.
    int32_t headNum, isNolinear, isGame, gameIndex, isTieLyrics;
};
// The app's twin must agree byte for byte, and this check stops a build in which a field was
// added, dropped or resized. It misses two fields of one type that swap places, since the size
// stays the same: five `int32_t` fields make 20 either way.
static_assert(sizeof(BgtConfig) == 20);

/// Only the last three fields are read.
struct RenderInfor {
    int32_t baseTempo;
    float baseWidth, viewHeight, viewWidth, top, bottom, detMargin;
    BGTSize fingerSize, fingerMarginSize, backgroundSize;
    BGTSize* strSizeArr;
    float* validStrHeightArr;
    BGTSize* rawStrSizeArr;
    float* rawValidStrHeightArr;
    int32_t rawStrCount;
    int32_t* strCountArr;
    int32_t** indexArrArr;
    BGTSize** strSizeArrArr;
    float** validStrHeightArrArr;
    int32_t strCount;
    BGTSize borderSplitSize, alterSplitSize;
    // Values below 1 or above 1,000,000 give way to the defaults of the layout request.
    float spaceHeight, baseNoteWidth;
    // A `Spacing` number. 0 and 2 are kept, and 1 or a number outside the enum gives an engraved
    // layout.
    int32_t type;
};
// Counts on pointers of 8 bytes. Four bytes of padding follow `backgroundSize` and four more
// `rawStrCount`, which puts the three fields that are read at 148, 152 and 156.
static_assert(sizeof(RenderInfor) == 160);

struct GraceRender {
    // `transition` holds a `GracePlace`: 0 for before, 1 for after.
    uint8_t fret, dynamic, transition;
    int32_t duration;
};
static_assert(sizeof(GraceRender) == 8);

struct BendRender {
    // A `Bend` as a number: a prebend is the byte 4, not the character '4', which would be 52.
    char type;
};

// Comes from the parse entries as the base of a `Summary`, so it goes back through
// `bgtInfor_free`. Give it no virtual function: the table pointer would shift the fields and break
// the match with the twin.
struct BgtInfor {
    int32_t trackNum, lyricsTrackIndex, measureRenderLength, measureInforLength;
    int32_t* instrumentArr;
    int32_t* presetArr;
    int32_t* bankArr;
    int32_t* partArr;
    int32_t* capoArr;
    int32_t* stringNumArr;
    int32_t** tuneArrArr;
    float totalTime;
    int32_t tempo, key;
};
// Four integers take 16 bytes, seven pointers 56 and the last three numbers 12. That makes 84,
// rounded up to 88 because pointers ask for 8-byte alignment.
static_assert(sizeof(BgtInfor) == 88);

struct SniffInfor {
    int32_t* melodyInstrumentArr;
    int32_t melodyInstrumentLength;
    float* melodyRatio;
    float* melodyPreciseRatio;
    int32_t melodyRule;
    int32_t* chordInstrumentArr;
    int32_t chordInstrumentLength;
    float* chordRatio;
    float* chordPreciseRatio;
    int32_t chordRule, melodyTrackIndex, chordTrackIndex, lyricsTrackIndex;
    float totalTime;
    int32_t tempo, key;
};
static_assert(sizeof(SniffInfor) == 104);

struct ChordRender {
    const char* markName;
    uint8_t baseFret;
    int8_t* fretArr;
    // A finger without a mark is -1 here, while a note's `fingerArr` uses -2.
    int8_t* fingerArr;
    int32_t chordRenderIndex, beatRenderIndex;
    float chordOffsetWidth, chordWidth;
};
static_assert(sizeof(ChordRender) == 48);

struct LyricsRender {
    const char* data;
    int32_t lyricsRenderIndex, beatRenderIndex;
    float lyricsOffsetWidth, lyricsWidth;
};
static_assert(sizeof(LyricsRender) == 24);

struct SpanRender {
    // `TrackRender` uses this record for six lists, and the meaning of the number depends on the
    // list: 1 is `Up` among the octave shifts, a crescendo among the hairpins and a slight vibrato
    // among the vibratos.
    uint8_t value;
    int32_t index, beatRenderStartIndex, beatRenderEndIndex;
    float offsetWidth, width;
};
static_assert(sizeof(SpanRender) == 24);

struct NoteRender {
    int8_t fret;
    // `velocityOf` turns a `Dynamic` into a velocity: `Mf` is 5, so 16 * 5 - 1 gives 79, and the
    // loudest, 8, gives 127.
    uint8_t dynamic, index;
    // Two entries, the left hand's and then the right's. A hand without a mark has `noFingerMark`,
    // -2.
    int8_t* fingerArr;
    uint8_t isTied, isLeftHandTapping, isHammerOnOrPullOff, isPalmMute, isDead, isStaccato, isAccented;
    uint8_t isHeavyAccented, isTremoloPicking, isLetRing;
    // Despite the shared name, this is a small `GraceRender`, while a beat's `graceRender` points
    // to a whole `BeatRender`.
    GraceRender* graceRender;
    BendRender* bendRender;
    uint8_t trill, slide, isGhost, isLeftHandVibrato, isWideVibrato, harmonic;
    BGTPoint leftPoint, midPoint, rightPoint;
    int32_t slideStatus, hammerOnOrPullOffStatus, xStatus;
    uint8_t numbered, isAsc, isDesc, isReset, isHeavyAsc, isHeavyDesc;
    int8_t octave;
    uint8_t numbered1, isAsc1, isDesc1, isReset1, isHeavyAsc1, isHeavyDesc1;
    int8_t octave1, positionIndex, direction;
    uint8_t _isInflexion, _numbered, _octave;
};
static_assert(sizeof(NoteRender) == 112);

struct BeatRender {
    uint8_t isEmpty;
    // `measureInforIndex` is `leadInMeasure`, -1, in a lead-in measure, so test it before using it
    // as an index.
    int32_t numerator, denominator, measureInforIndex, measureRenderIndex, beatInMeasureIndex, beatRenderIndex;
    // A roll from the thick strings to the thin ones has 4 in `upStroke` and sets `upArpeggio`
    // too; a strum the same way has 64 in `upStroke`.
    uint8_t upStroke, downStroke, upArpeggio, downArpeggio, isTapping, isPopping, isSlapping, isRasguedo;
    uint8_t pickStroke;
    BendRender* tremoloBarRender;
    uint8_t octaveAB, isTorus, isCrescendo, isDiminendo, isPedalStop, isPedalStart;
    NoteRender* noteRenderArr;
    int32_t length;
    const char* chordName;
    uint8_t baseFret;
    int8_t* fretArr;
    int8_t* fingerArr;
    const char* markName;
    const char* rawName;
    float chordWidth;
    const char* lyrics;
    float beatTime, beatOffsetTime;
    BGTPoint point;
    float beatWidth, beatOffsetWidth, beatOffsetMeasureWidth, leftX, midX, rightX, midScaleX, marginScaleX;
    int32_t* soundArr;
    int32_t* pitchArr;
    int32_t* dynamicArr;
    int32_t status, blockStatus, chordStatus, zIndex;
    uint8_t numbered, isAsc, isDesc, isReset, isHeavyAsc, isHeavyDesc;
    int8_t octave;
    uint8_t _isHPS, _isTie, _isDead, isDotted, isDoubleDotted;
    int32_t duration;
    uint8_t nTuplet;
    NoteRender** noteRenderLinearArr;
    uint8_t linearType;
    int8_t direction, directionValue, maxPositionIndex, minPositionIndex;
    float startY, endY;
    int32_t groupNum;
    // `ownFretsText` here means that the beat's frets are its own and not the chord's. Compare the
    // characters, not the pointers.
    const char* text;
    BeatRender* graceRender;
    uint8_t Fermata, isTenuto, isBreath, acc;
    int8_t _isDirection;
    int32_t _isGroup, _isX, _isStroke, _isMono;
};
static_assert(sizeof(BeatRender) == 320);

struct MeasureRender {
    int32_t measureInforIndex, measureRenderIndex, numerator, denominator, tempo;
    uint8_t clef;
    BGTPoint point;
    float scaleX, scaleY;
    BGTPoint* alterSplitPointArr;
    BGTPoint* borderSplitPointArr;
    // `Key::code` puts mode and signature in one small number: G major is 1 + 20 = 21, and D
    // minor, with one flat, is -1 - 10 = -11. Flats make it negative, so the field must stay
    // signed.
    int8_t key;
    uint8_t triplet;
    int32_t length, beatOffsetLength;
    float measureWidth, measureOffsetWidth, measureTime, measureOffsetTime;
    int32_t* lineGroupArr;
    int32_t lineGroupLength;
    int32_t* lineGroupTypeArr;
    int32_t** lineGroupTypeIndexArrArr;
    int32_t* lineGroupTypeIndexLenArr;
    int32_t lineGroupTypeLength;
    int32_t* standGroupArr;
    int32_t standGroupLength;
    int32_t* startIndexArr;
    int32_t startIndexLength;
    int32_t* tupletArr;
    int32_t* tupletIndexArr;
    int32_t* tupletCountArr;
    int32_t tupletLength;
    int32_t* numArr;
    int32_t* denArr;
    int32_t* durationArr;
    int32_t isEmpty, isChord, isMono, isResolve, isStroke, isResolveMix, isStrokeMix, isX, isS;
    int32_t resolveTypeIndex, strokeTypeIndex, resolveRhythmIndex, strokeRhythmIndex;
    int32_t* directionArr;
    int32_t validLength;
    uint8_t isBeginRepeat, endRepeatNum;
    uint8_t* alternateNumArr;
    uint8_t alternateNumLength;
    uint8_t* jumpStartArr;
    uint8_t jumpStartLength;
    // Holds `Jump` numbers. In 12, the 2 sends the player to the segno and the 1 says to play from
    // there to the coda; 31 goes back to the start and ends at the fine.
    uint8_t* jumpEndArr;
    uint8_t jumpEndLength;
    int32_t* gameValueArr1;
    int32_t* gameValueArr2;
    int32_t gameValueLen;
    BeatRender* beatRenderArr;
    float* beatWidthArr;
    float* beatWidthOffsetArr;
    float* beatTimeArr;
    float* beatTimeOffsetArr;
    uint8_t voiceNum;
    MeasureRender* voiceArr;
    uint8_t* voiceIndexArr;
    uint8_t isLightLight, isTie, isReset, isWeak, numerator1, denominator1;
};
static_assert(sizeof(MeasureRender) == 440);

struct TrackRender {
    BeatRender* beatRenderArr;
    int32_t beatRenderLength;
    float* beatWidthArr;
    float* beatWidthOffsetArr;
    float* beatTimeArr;
    float* beatTimeOffsetArr;
    ChordRender* chordRenderArr;
    int32_t chordRenderLength;
    float* chordWidthArr;
    float* chordWidthOffsetArr;
    int32_t hasChord;
    // The six span lists follow one pattern: the spans, their count, two float arrays and a flag.
    // Keep that order when touching one, since the twin finds fields by position.
    SpanRender* octaveABRenderArr;
    int32_t octaveABRenderLength;
    float* octaveABWidthArr;
    float* octaveABWidthOffsetArr;
    int32_t hasOctaveAB;
    SpanRender* crescendoRenderArr;
    int32_t crescendoRenderLength;
    float* crescendoWidthArr;
    float* crescendoWidthOffsetArr;
    int32_t hasCrescendo;
    SpanRender* letRingRenderArr;
    int32_t letRingRenderLength;
    float* letRingWidthArr;
    float* letRingWidthOffsetArr;
    int32_t hasLetRing;
    SpanRender* vibratoRenderArr;
    int32_t vibratoRenderLength;
    float* vibratoWidthArr;
    float* vibratoWidthOffsetArr;
    int32_t hasLetVibrato;
    SpanRender* trillRenderArr;
    int32_t trillRenderLength;
    float* trillWidthArr;
    float* trillWidthOffsetArr;
    int32_t hasTrill;
    SpanRender* torusRenderArr;
    int32_t torusRenderLength;
    float* torusWidthArr;
    float* torusWidthOffsetArr;
    int32_t hasTorus;
    LyricsRender* lyricsRenderArr;
    int32_t lyricsRenderLength;
    float* lyricsWidthArr;
    float* lyricsWidthOffsetArr;
    int32_t majorTempo, minUnitDuration;
    MeasureRender* measureRenderArr;
    int32_t measureRenderLength;
    float totalWidth;
    float* measureWidthArr;
    float* measureWidthOffsetArr;
    int32_t multipleLength;
    int32_t* multipleIndexArr;
    int32_t microBeatRenderLength;
    float* microBeatWidthArr;
    float* microBeatWidthOffsetArr;
    float* microBeatTimeArr;
    float* microBeatTimeOffsetArr;
    int32_t** microBeatIndexArrArr;
    int32_t* microBeatIndexLenArr;
    int32_t tempoRenderLength;
    float* tempoWidthOffsetArr;
    float* strYArr;
    float* yArr;
    const char* name;
    int32_t instrument, preset, bank;
    uint8_t volume;
    int32_t stringNum, port, channel, channelE;
    uint8_t capo;
    uint8_t* tuneArr;
    uint8_t part;
    int32_t _adKey, flag1, flag2;
    int32_t* data1;
    int32_t* data2;
    int32_t emptyMeasureLength, monoMeasureLength, chordMeasureLength, rsMeasureLength, validBeatLength;
    int32_t standardBeatLength, resolveMeasureLength, strokeMeasureLength, resolveMixMeasureLength;
    int32_t strokeMixMeasureLength;
    int32_t* resolveIndexStartArr;
    int32_t* resolveIndexEndArr;
    int32_t resolveIndexLen;
    int32_t* strokeIndexStartArr;
    int32_t* strokeIndexEndArr;
    int32_t strokeIndexLen;
    int32_t* resolveRhythmIndexArr;
    int32_t** resolveRhythmIndexArrArr;
    int32_t* resolveRhythmCountArr;
    int32_t resolveRhythmLen;
    int32_t* strokeRhythmIndexArr;
    int32_t** strokeRhythmIndexArrArr;
    int32_t* strokeRhythmCountArr;
    int32_t strokeRhythmLen;
    int32_t* resolveTypeIndexArr;
    int32_t** resolveTypeIndexArrArr;
    int32_t* resolveTypeCountArr;
    int32_t resolveTypeLen;
    int32_t* strokeTypeIndexArr;
    int32_t** strokeTypeIndexArrArr;
    int32_t* strokeTypeCountArr;
    int32_t strokeTypeLen;
    float* resolveRhythmMinTimeArr;
    float* strokeRhythmMinTimeArr;
    int32_t voiceNum;
    int32_t* voiceIndexArr;
    int32_t trackIndex, voiceIndex;
    void* __multiple_factorArr;
    void* __frame_widthArrArr;
    void* __frame_numArrArr;
    void* __frame_denArrArr;
    void* __frame_lenArr;
};
// Fields whose names start with underscores count toward the 888 bytes too, the five pointers at
// the end included, so none can be dropped without changing the twin.
static_assert(sizeof(TrackRender) == 888);

// The root of a layout. It lives in the `RenderTree` of a `BgtRender` result, so it is gone once
// that result is removed, the handle parses again or the handle is freed.
struct MusicScoreRender {
    int32_t* indexArr;
    int32_t indexLength;
    int32_t* linearIndexArr;
    int32_t linearLength;
    TrackRender* trackRenderArr;
    int32_t trackNum, trackLength;
    MeasureRender* measureRenderArr;
    int32_t measureRenderLength, measureInforLength;
    float totalTime;
    int32_t lyricsTrackIndex, _type;
    void* render;
    void* renderStave;
    float* strYArr;
    float* yArr;
    float borderSplitScaleY, alterSplitScaleY, totalWidth;
    float* measureWidthArr;
    float* measureWidthOffsetArr;
    int32_t strCount;
    void* _renderInfor;
    float speed;
    const char* version;
    const char* title;
    const char* subtitle;
    const char* interpret;
    const char* album;
    const char* author;
    const char* copyright;
    const char* tablatureAuthor;
    const char* tablatureInfor;
    int32_t tempo;
    int8_t key;
    const char* lyrics;
    uint8_t velocita;
};
static_assert(sizeof(MusicScoreRender) == 264);

struct TrackMidi {
    float* beatTimeArr;
    float* beatTimeOffsetArr;
    int32_t** pitchArrArr;
    int32_t** dynamicArrArr;
    int32_t* noteArrLen;
    int32_t beatLength, instrument;
};
static_assert(sizeof(TrackMidi) == 48);

struct StreamMidi {
    TrackMidi* trackMidiArr;
    int32_t trackNum, numerator, denominator, tempo;
};
static_assert(sizeof(StreamMidi) == 24);

struct BeatRhythm {
    int32_t duration, numerator, denominator, isDotted, isDoubleDotted, nTuplet;
    int32_t isEmpty, isDead, isTied, direction, type, beatIndex;
};
// Twelve `int32_t` fields, flags included, and no pointer, so the size does not depend on the
// width of pointers.
static_assert(sizeof(BeatRhythm) == 48);

struct MeasureRhythm {
    int32_t numerator, denominator;
    BeatRhythm* beatRhythmArr;
    int32_t beatLength;
};
// `beatLength` ends at byte 20, and the pointer's alignment adds 4 more, so the measures in
// `measureRhythmArr` stand 24 bytes apart.
static_assert(sizeof(MeasureRhythm) == 24);

struct StrumRhythm {
    MeasureRhythm* measureRhythmArr;
    int32_t measureLength, beatIndexLength;
};
static_assert(sizeof(StrumRhythm) == 16);

} // namespace platform::score::raw
