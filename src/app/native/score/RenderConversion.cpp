#include "app/native/score/RenderConversion.h"

#include "app/native/score/FieldCopy.h"

namespace app::com::brisolt::BGT {
namespace {

constexpr int minStringSlots = 6;

/// In lyrics, "+" and "_" join the syllables of one beat.
void openJoins(std::string& lyrics) {
    std::ranges::replace_if(
        lyrics, [](char c) { return c == '+' || c == '_'; }, ' ');
}

BendRender convertBendRender(const raw::BendRender* from) {
    return {from ? from->type : '\0'};
}

GraceRender convertGraceRender(const raw::GraceRender* from) {
    return from ? std::bit_cast<GraceRender>(*from) : GraceRender();
}

SpanRender convertSpanRender(const raw::SpanRender* from) {
    return std::bit_cast<SpanRender>(*from);
}

LyricsRender convertLyricsRender(const raw::LyricsRender* from) {
    LyricsRender to;
    COPY(data, lyricsRenderIndex, beatRenderIndex, lyricsOffsetWidth, lyricsWidth);
    openJoins(to.data);
    return to;
}

NoteRender convertNoteRender(const raw::NoteRender* from) {
    NoteRender to;
    if (!from)
        return to;
    COPY(fret, dynamic, index, isTied, isLeftHandTapping, isHammerOnOrPullOff, isPalmMute, isDead, isStaccato,
         isAccented, isHeavyAccented, isTremoloPicking, isLetRing, trill, slide, isGhost, isLeftHandVibrato,
         isWideVibrato, harmonic, leftPoint, midPoint, rightPoint, slideStatus, hammerOnOrPullOffStatus, xStatus,
         numbered, isAsc, isDesc, isReset, isHeavyAsc, isHeavyDesc, octave, numbered1, isAsc1, isDesc1, isReset1,
         isHeavyAsc1, isHeavyDesc1, octave1, positionIndex, direction, _isInflexion, _numbered, _octave);
    COPY_LISTS(2, fingerArr);
    to.graceRender = convertGraceRender(from->graceRender);
    to.bendRender = convertBendRender(from->bendRender);
    return to;
}

/// The conversions whose per-string lists depend on the track that they lie in.
class TrackConverter {
public:
    explicit TrackConverter(int stringNum) : _slots(std::max(stringNum, minStringSlots)) {}

    void fillLayout(TrackRender& to, const raw::TrackRender* from);

private:
    template <class Twin, class Native>
    List<Twin> each(const Native* from, int count, void (TrackConverter::*fill)(Twin&, const Native*) const) const {
        List<Twin> list = from && count > 0 ? List<Twin>::ofSize(count) : List<Twin>();
        for (Twin& twin : list)
            (this->*fill)(twin, from++);
        return list;
    }

    void convertChordRender(ChordRender& to, const raw::ChordRender* from) const;
    void convertBeatRender1(BeatRender1& to, const raw::BeatRender* from) const;
    void convertBeatRender(BeatRender& to, const raw::BeatRender* from) const;
    void convertMeasureBody(MeasureBody& to, const raw::MeasureRender* from) const;
    void convertMeasureRender1(MeasureRender1& to, const raw::MeasureRender* from) const;
    void convertMeasureRender(MeasureRender& to, const raw::MeasureRender* from) const;
    List<BeatRender> measureBeats(const raw::MeasureRender* from) const;

    int _slots;
    // A measure's beats lie in the track's list, whose conversion they copy rather than repeat. A copy shares the
    // notes and the other lists inside a beat.
    std::span<const raw::BeatRender> _trackBeats;
    List<BeatRender> _convertedTrackBeats;
};

void TrackConverter::convertChordRender(ChordRender& to, const raw::ChordRender* from) const {
    COPY(markName, baseFret, chordRenderIndex, beatRenderIndex, chordOffsetWidth, chordWidth);
    COPY_LISTS(_slots, fretArr, fingerArr);
}

void TrackConverter::convertBeatRender1(BeatRender1& to, const raw::BeatRender* from) const {
    COPY(isEmpty, numerator, denominator, measureInforIndex, measureRenderIndex, beatInMeasureIndex, beatRenderIndex,
         upStroke, downStroke, upArpeggio, downArpeggio, isTapping, isPopping, isSlapping, isRasguedo, pickStroke,
         octaveAB, isTorus, isCrescendo, isDiminendo, length, chordName, baseFret, markName, rawName, chordWidth,
         lyrics, beatTime, beatOffsetTime, point, beatWidth, beatOffsetWidth, beatOffsetMeasureWidth, leftX, midX,
         rightX, midScaleX, marginScaleX, status, blockStatus, chordStatus, zIndex, numbered, isAsc, isDesc, isReset,
         isHeavyAsc, isHeavyDesc, octave, _isHPS, _isTie, _isDead, isDotted, isDoubleDotted, duration, nTuplet,
         linearType, direction, directionValue, maxPositionIndex, minPositionIndex, startY, endY, groupNum, text,
         Fermata, isTenuto, isBreath, acc, _isDirection, _isGroup, _isX, _isStroke, _isMono);
    openJoins(to.lyrics);
    COPY_LISTS(_slots, fretArr, fingerArr);
    COPY_LISTS(2 * from->length, soundArr);
    COPY_LISTS(from->length, pitchArr, dynamicArr);
    to.tremoloBarRender = convertBendRender(from->tremoloBarRender);
    to.noteRenderArr = PtrConvert::convertGenericArr(from->noteRenderArr, from->length, convertNoteRender);
    to.noteRenderLinearArr = List<NoteRender>::ofSize(from->length);
    for (int i = 0; from->noteRenderLinearArr && i < from->length; ++i)
        to.noteRenderLinearArr[i] = convertNoteRender(from->noteRenderLinearArr[i]);
}

void TrackConverter::convertBeatRender(BeatRender& to, const raw::BeatRender* from) const {
    convertBeatRender1(to, from);
    COPY(isPedalStop, isPedalStart);
    if (from->graceRender)
        convertBeatRender1(to.graceRender, from->graceRender);
}

void TrackConverter::convertMeasureBody(MeasureBody& to, const raw::MeasureRender* from) const {
    COPY(measureInforIndex, measureRenderIndex, numerator, denominator, tempo, clef, point, scaleX, scaleY, key,
         triplet, length, beatOffsetLength, measureWidth, measureOffsetWidth, measureTime, measureOffsetTime,
         lineGroupLength, lineGroupTypeLength, standGroupLength, startIndexLength, tupletLength, isEmpty, isChord,
         isMono, isResolve, isStroke, isResolveMix, isStrokeMix, resolveTypeIndex, strokeTypeIndex, resolveRhythmIndex,
         strokeRhythmIndex, validLength, isBeginRepeat, endRepeatNum, alternateNumLength, jumpStartLength,
         jumpEndLength, gameValueLen);
    COPY_LISTS(from->numerator - 1, alterSplitPointArr);
    COPY_LISTS(2, borderSplitPointArr);
    COPY_LISTS(from->lineGroupLength, lineGroupArr);
    COPY_LISTS(from->lineGroupTypeLength, lineGroupTypeArr, lineGroupTypeIndexLenArr);
    COPY_ROWS(from->lineGroupTypeLength, lineGroupTypeIndexArrArr, lineGroupTypeIndexLenArr);
    COPY_LISTS(from->standGroupLength, standGroupArr);
    COPY_LISTS(from->startIndexLength, startIndexArr);
    COPY_LISTS(from->tupletLength, tupletArr, tupletIndexArr, tupletCountArr);
    COPY_LISTS(from->gameValueLen, gameValueArr1, gameValueArr2);
    COPY_LISTS(from->length, numArr, denArr, durationArr, directionArr, beatWidthArr, beatWidthOffsetArr, beatTimeArr,
               beatTimeOffsetArr);
    to.beatRenderArr = measureBeats(from);
}

List<BeatRender> TrackConverter::measureBeats(const raw::MeasureRender* from) const {
    const raw::BeatRender* first = from->beatRenderArr;
    const bool inTrack = first && from->length > 0 && first >= _trackBeats.data() &&
                         first + from->length <= _trackBeats.data() + _trackBeats.size();
    if (!inTrack)
        return each(from->beatRenderArr, from->length, &TrackConverter::convertBeatRender);
    const BeatRender* converted = _convertedTrackBeats.data() + (first - _trackBeats.data());
    return List<BeatRender>::of(std::span(converted, from->length));
}

/// A measure keeps these as bytes, and a voice as integers.
template <class Measure>
void copyEndingsAndJumps(Measure& to, const raw::MeasureRender* from) {
    COPY_LISTS(from->alternateNumLength, alternateNumArr);
    COPY_LISTS(from->jumpStartLength, jumpStartArr);
    COPY_LISTS(from->jumpEndLength, jumpEndArr);
}

void TrackConverter::convertMeasureRender1(MeasureRender1& to, const raw::MeasureRender* from) const {
    convertMeasureBody(to, from);
    copyEndingsAndJumps(to, from);
    COPY(isX, isS);
}

void TrackConverter::convertMeasureRender(MeasureRender& to, const raw::MeasureRender* from) const {
    convertMeasureBody(to, from);
    copyEndingsAndJumps(to, from);
    COPY(voiceNum, isLightLight, isTie, isReset, isWeak, numerator1, denominator1);
    COPY_LISTS(from->voiceNum, voiceIndexArr);
    to.voiceArr = each(from->voiceArr, from->voiceNum, &TrackConverter::convertMeasureRender1);
}

void TrackConverter::fillLayout(TrackRender& to, const raw::TrackRender* from) {
    COPY(beatRenderLength, chordRenderLength, octaveABRenderLength, hasOctaveAB, crescendoRenderLength, hasCrescendo,
         letRingRenderLength, hasLetRing, vibratoRenderLength, hasLetVibrato, trillRenderLength, hasTrill,
         torusRenderLength, hasTorus, lyricsRenderLength, measureRenderLength, multipleLength, microBeatRenderLength,
         tempoRenderLength);
    to.beatRenderArr = each(from->beatRenderArr, from->beatRenderLength, &TrackConverter::convertBeatRender);
    if (to.beatRenderArr) {
        _trackBeats = {from->beatRenderArr, static_cast<size_t>(from->beatRenderLength)};
        _convertedTrackBeats = to.beatRenderArr;
    }
    to.chordRenderArr = each(from->chordRenderArr, from->chordRenderLength, &TrackConverter::convertChordRender);
    to.measureRenderArr =
        each(from->measureRenderArr, from->measureRenderLength, &TrackConverter::convertMeasureRender);
    to.lyricsRenderArr =
        PtrConvert::convertGenericArr(from->lyricsRenderArr, from->lyricsRenderLength, convertLyricsRender);
    to.octaveABRenderArr =
        PtrConvert::convertGenericArr(from->octaveABRenderArr, from->octaveABRenderLength, convertSpanRender);
    to.crescendoRenderArr =
        PtrConvert::convertGenericArr(from->crescendoRenderArr, from->crescendoRenderLength, convertSpanRender);
    to.letRingRenderArr =
        PtrConvert::convertGenericArr(from->letRingRenderArr, from->letRingRenderLength, convertSpanRender);
    to.vibratoRenderArr =
        PtrConvert::convertGenericArr(from->vibratoRenderArr, from->vibratoRenderLength, convertSpanRender);
    to.trillRenderArr = PtrConvert::convertGenericArr(from->trillRenderArr, from->trillRenderLength, convertSpanRender);
    to.torusRenderArr = PtrConvert::convertGenericArr(from->torusRenderArr, from->torusRenderLength, convertSpanRender);

    COPY_LISTS(from->beatRenderLength, beatWidthArr, beatWidthOffsetArr, beatTimeArr, beatTimeOffsetArr);
    COPY_LISTS(from->chordRenderLength, chordWidthArr, chordWidthOffsetArr);
    COPY_LISTS(from->lyricsRenderLength, lyricsWidthArr, lyricsWidthOffsetArr);
    COPY_LISTS(from->measureRenderLength, measureWidthArr, measureWidthOffsetArr);
    COPY_LISTS(from->octaveABRenderLength, octaveABWidthArr, octaveABWidthOffsetArr);
    COPY_LISTS(from->crescendoRenderLength, crescendoWidthArr, crescendoWidthOffsetArr);
    COPY_LISTS(from->letRingRenderLength, letRingWidthArr, letRingWidthOffsetArr);
    COPY_LISTS(from->vibratoRenderLength, vibratoWidthArr, vibratoWidthOffsetArr);
    COPY_LISTS(from->trillRenderLength, trillWidthArr, trillWidthOffsetArr);
    COPY_LISTS(from->torusRenderLength, torusWidthArr, torusWidthOffsetArr);
    COPY_LISTS(from->multipleLength, multipleIndexArr);
    COPY_LISTS(from->tempoRenderLength, tempoWidthOffsetArr);
    COPY_LISTS(from->microBeatRenderLength, microBeatWidthArr, microBeatWidthOffsetArr, microBeatTimeArr,
               microBeatTimeOffsetArr, microBeatIndexLenArr);
    COPY_ROWS(from->microBeatRenderLength, microBeatIndexArrArr, microBeatIndexLenArr);
}

void fillAnalysis(TrackRender& to, const raw::TrackRender* from) {
    COPY(resolveIndexLen, strokeIndexLen, resolveRhythmLen, strokeRhythmLen, resolveTypeLen, strokeTypeLen);
    COPY_LISTS(from->resolveIndexLen, resolveIndexStartArr, resolveIndexEndArr);
    COPY_LISTS(from->resolveRhythmLen, resolveRhythmIndexArr, resolveRhythmCountArr, resolveRhythmMinTimeArr);
    COPY_ROWS(from->resolveRhythmLen, resolveRhythmIndexArrArr, resolveRhythmCountArr);
    COPY_LISTS(from->resolveTypeLen, resolveTypeIndexArr, resolveTypeCountArr);
    COPY_ROWS(from->resolveTypeLen, resolveTypeIndexArrArr, resolveTypeCountArr);
    COPY_LISTS(from->strokeIndexLen, strokeIndexStartArr, strokeIndexEndArr);
    COPY_LISTS(from->strokeRhythmLen, strokeRhythmIndexArr, strokeRhythmCountArr, strokeRhythmMinTimeArr);
    COPY_ROWS(from->strokeRhythmLen, strokeRhythmIndexArrArr, strokeRhythmCountArr);
    COPY_LISTS(from->strokeTypeLen, strokeTypeIndexArr, strokeTypeCountArr);
    COPY_ROWS(from->strokeTypeLen, strokeTypeIndexArrArr, strokeTypeCountArr);
}

TrackRender convertTrackRender(const raw::TrackRender* from, bool isExcavate) {
    TrackRender to;
    if (isExcavate)
        fillAnalysis(to, from);
    else
        TrackConverter(from->stringNum).fillLayout(to, from);
    COPY(hasChord, majorTempo, minUnitDuration, totalWidth, name, instrument, preset, bank, volume, stringNum, port,
         channel, channelE, capo, part, _adKey, flag1, flag2, emptyMeasureLength, monoMeasureLength, chordMeasureLength,
         rsMeasureLength, validBeatLength, standardBeatLength, resolveMeasureLength, strokeMeasureLength,
         resolveMixMeasureLength, strokeMixMeasureLength, voiceNum, trackIndex, voiceIndex);
    COPY_LISTS(from->stringNum, strYArr, yArr, tuneArr);
    COPY_LISTS(from->beatRenderLength, data1);
    COPY_LISTS(from->voiceNum, voiceIndexArr);
    return to;
}

} // namespace

BgtInfor convertBgtInfor(const raw::BgtInfor* from) {
    BgtInfor to;
    if (!from)
        return to;
    COPY(trackNum, lyricsTrackIndex, measureRenderLength, measureInforLength, totalTime, tempo, key);
    COPY_LISTS(from->trackNum, instrumentArr, presetArr, bankArr, partArr, capoArr, stringNumArr);
    COPY_ROWS(from->trackNum, tuneArrArr, stringNumArr);
    return to;
}

SniffInfor convertSniffInfor(const raw::SniffInfor* from) {
    SniffInfor to;
    if (from) {
        COPY(melodyTrackIndex, chordTrackIndex, lyricsTrackIndex, totalTime, tempo, key);
    }
    return to;
}

MusicScoreRender convertMusicScoreRender(const raw::MusicScoreRender* from, const List<int>& showTrackIndexArr,
                                         bool isExcavate) {
    MusicScoreRender to;
    if (!from)
        return to;
    COPY(indexLength, linearLength, trackNum, trackLength, measureRenderLength, measureInforLength, totalTime,
         lyricsTrackIndex, version, title, subtitle, interpret, album, author, copyright, tablatureAuthor,
         tablatureInfor, tempo, key, lyrics, velocita);
    openJoins(to.lyrics);
    COPY_LISTS(from->indexLength, indexArr);
    COPY_LISTS(from->linearLength, linearIndexArr);
    to.trackRenderArr = List<TrackRender>::ofSize(from->trackNum);
    for (int track = 0; from->trackRenderArr && track < from->trackNum; ++track) {
        if (!showTrackIndexArr || showTrackIndexArr.contains(track))
            to.trackRenderArr[track] = convertTrackRender(from->trackRenderArr + track, isExcavate);
    }
    return to;
}

} // namespace app::com::brisolt::BGT
