/*
 * Walks the score library's result tree from score through track, measure and beat down to note,
 * and builds the matching app records. For each wanted track the score conversion fills either the
 * layout, through a TrackConverter made for that track alone, or the analysis, through
 * fillAnalysis(), and then the fields common to both. The layout path converts the track's beats
 * first and remembers them, so that measures pointing into the same native block can reuse the
 * result. Lists inside the layout records are cut from pools held by the converter, and a table of
 * rows needs its lengths copied beforehand.
 */
#include "app/native/score/RenderConversion.h"

#include "app/native/score/FieldCopy.h"
#include "base/ListPool.h"

#include <tuple>

namespace app::com::brisolt::BGT {
namespace {

// A lower bound for the per-string lists: a 4-string track still has six items read for each fret
// and finger list, a 7-string track seven. The native arrays must hold that many.
constexpr int minStringSlots = 6;

/// In lyrics, "+" and "_" join the syllables of one beat.
void openJoins(std::string& lyrics) {
    // Works in place and keeps the length, so "la+li_lu" becomes "la li lu".
    std::ranges::replace_if(
        lyrics, [](char c) { return c == '+' || c == '_'; }, ' ');
}

BendRender convertBendRender(const raw::BendRender* from) {
    return {from ? from->type : '\0'};
}

// std::bit_cast compiles only while both records are trivially copyable and equal in size, but it
// does not compare the fields: their order and types must be kept alike on both sides by hand.
GraceRender convertGraceRender(const raw::GraceRender* from) {
    return from ? std::bit_cast<GraceRender>(*from) : GraceRender();
}

// Needs a real address, unlike the two conversions above. It is handed to convertGenericArr, which
// returns before calling it when the array is null or empty.
SpanRender convertSpanRender(const raw::SpanRender* from) {
    return std::bit_cast<SpanRender>(*from);
}

LyricsRender convertLyricsRender(const raw::LyricsRender* from) {
    LyricsRender to;
    COPY(data, lyricsRenderIndex, beatRenderIndex, lyricsOffsetWidth, lyricsWidth);
    openJoins(to.data);
    return to;
}

/// The lists of one track's records, cut from shared blocks: a long score has hundreds of thousands of them.
class TrackLists {
public:
    template <class T>
    List<T> take(int size) {
        // The pool is picked by element type, so a type without an entry in _pools fails to
        // compile; a new kind of pooled list needs one there.
        return std::get<base::ListPool<T>>(_pools).take(size);
    }

    /// A present table of `count` rows; row i has `lengths[i]` items, and is absent when that is not known.
    template <class T>
    List<List<T>> rows(const T* const* from, int count, const List<int>& lengths) {
        List<List<T>> table = take<List<T>>(std::max(count, 0));
        // Stops at the shorter of the two sizes: with a count of 4 and three lengths, rows 0 to 2
        // are filled and row 3 stays absent. A null block fills none.
        for (int i = 0; from && i < std::min(count, lengths.size()); ++i)
            fieldCopy::copyList(table[i], from[i], lengths[i], *this);
        return table;
    }

private:
    // The pools end with the converter that holds them, while the lists taken from them live on in
    // the returned TrackRender. List<int> has a pool too because rows() takes its outer table from
    // here.
    std::tuple<base::ListPool<int8_t>, base::ListPool<uint8_t>, base::ListPool<int>, base::ListPool<float>,
               base::ListPool<BGTPoint>, base::ListPool<NoteRender>, base::ListPool<List<int>>>
        _pools;
};

/// A table of `count` rows cut from `lists`, whose `lengths` were copied before.
#define COPY_POOLED_ROWS(lists, count, field, lengths) to.field = (lists).rows(from->field, count, to.lengths)

void convertNoteRender(NoteRender& to, const raw::NoteRender* from, TrackLists& lists) {
    // A null address leaves the note as it was made, which the pointer overload of notes() relies
    // on for gaps.
    if (!from)
        return;
    COPY(fret, dynamic, index, isTied, isLeftHandTapping, isHammerOnOrPullOff, isPalmMute, isDead, isStaccato,
         isAccented, isHeavyAccented, isTremoloPicking, isLetRing, trill, slide, isGhost, isLeftHandVibrato,
         isWideVibrato, harmonic, leftPoint, midPoint, rightPoint, slideStatus, hammerOnOrPullOffStatus, xStatus,
         numbered, isAsc, isDesc, isReset, isHeavyAsc, isHeavyDesc, octave, numbered1, isAsc1, isDesc1, isReset1,
         isHeavyAsc1, isHeavyDesc1, octave1, positionIndex, direction, _isInflexion, _numbered, _octave);
    COPY_POOLED_LISTS(lists, 2, fingerArr);
    to.graceRender = convertGraceRender(from->graceRender);
    to.bendRender = convertBendRender(from->bendRender);
}

/// The conversions whose per-string lists depend on the track that they lie in.
class TrackConverter {
public:
    explicit TrackConverter(int stringNum) : _slots(std::max(stringNum, minStringSlots)) {}

    void fillLayout(TrackRender& to, const raw::TrackRender* from);

private:
    // Fills the twins in place through a member function, so that nested conversions share this
    // converter's slot count, pools and track beats. Null or a count below 1 gives an absent list,
    // so `fill` never sees a null address.
    template <class Twin, class Native>
    List<Twin> each(const Native* from, int count, void (TrackConverter::*fill)(Twin&, const Native*)) {
        if (!from || count < 1)
            return {};
        return List<Twin>::made(count, [&](Twin& twin, int index) { (this->*fill)(twin, from + index); });
    }

    List<NoteRender> notes(const raw::NoteRender* from, int count);
    List<NoteRender> notes(const raw::NoteRender* const* from, int count);
    List<NoteRender> staffOrder(const raw::BeatRender* from, const List<NoteRender>& written);
    void convertChordRender(ChordRender& to, const raw::ChordRender* from);
    void convertBeatRender1(BeatRender1& to, const raw::BeatRender* from);
    void convertBeatRender(BeatRender& to, const raw::BeatRender* from);
    void convertMeasureBody(MeasureBody& to, const raw::MeasureRender* from);
    void convertMeasureRender1(MeasureRender1& to, const raw::MeasureRender* from);
    void convertMeasureRender(MeasureRender& to, const raw::MeasureRender* from);
    List<BeatRender> measureBeats(const raw::MeasureRender* from);

    int _slots;
    TrackLists _lists;
    // The beats of a measure's first voice lie in the track's list, which the measure shares rather than repeats.
    std::span<const raw::BeatRender> _trackBeats;
    // Item i is the twin of _trackBeats[i]. Both are set together in fillLayout(), and
    // measureBeats() uses an offset in one as an index into the other.
    List<BeatRender> _convertedTrackBeats;
};

List<NoteRender> TrackConverter::notes(const raw::NoteRender* from, int count) {
    if (!from || count < 1)
        return {};
    List<NoteRender> list = _lists.take<NoteRender>(count);
    for (NoteRender& note : list)
        convertNoteRender(note, from++, _lists);
    return list;
}

// Takes a row of addresses, any of which may be null. Unlike the overload above, it answers a null
// row or a null address with blank notes, so the list still has `count` items.
List<NoteRender> TrackConverter::notes(const raw::NoteRender* const* from, int count) {
    List<NoteRender> list = _lists.take<NoteRender>(std::max(count, 0));
    for (int i = 0; from && i < count; ++i)
        convertNoteRender(list[i], from[i], _lists);
    return list;
}

/// Most beats hold a single note, or their notes in staff order already; those share the written list. The others
/// copy the notes just converted, rather than going back to the native records, unless they lie elsewhere.
List<NoteRender> TrackConverter::staffOrder(const raw::BeatRender* from, const List<NoteRender>& written) {
    // Without a written list there is nothing to compare with. Past this check both native arrays
    // are present and the length is at least 1, since notes() gives an absent list otherwise; the
    // span below depends on that.
    if (!written || !from->noteRenderLinearArr)
        return notes(from->noteRenderLinearArr, from->length);
    const std::span writtenNotes(from->noteRenderArr, from->length);
    // Looks notes up by address, not by content, so two equal notes are still told apart. An
    // address outside the written block, null included, gives from->length.
    const auto writtenIndex = [&](int staffIndex) {
        return std::ranges::find(writtenNotes, from->noteRenderLinearArr[staffIndex],
                                 [](const raw::NoteRender& note) { return &note; }) -
               writtenNotes.begin();
    };
    bool inWrittenOrder = true;
    for (int i = 0; i < from->length; ++i) {
        const auto index = writtenIndex(i);
        if (index == from->length)
            return notes(from->noteRenderLinearArr, from->length);
        // The loop goes on after the first mismatch, because a later address may still lie outside
        // the written block and call for a conversion of the entire row.
        inWrittenOrder &= index == i;
    }
    if (inWrittenOrder)
        return written;
    List<NoteRender> list = _lists.take<NoteRender>(from->length);
    // The loop above has found each index to be in range. Staff addresses of written notes 2, 0
    // and 1 give written[2], written[0] and written[1].
    for (int i = 0; i < from->length; ++i)
        list[i] = written[writtenIndex(i)];
    return list;
}

void TrackConverter::convertChordRender(ChordRender& to, const raw::ChordRender* from) {
    COPY(markName, baseFret, chordRenderIndex, beatRenderIndex, chordOffsetWidth, chordWidth);
    COPY_POOLED_LISTS(_lists, _slots, fretArr, fingerArr);
}

void TrackConverter::convertBeatRender1(BeatRender1& to, const raw::BeatRender* from) {
    COPY(isEmpty, numerator, denominator, measureInforIndex, measureRenderIndex, beatInMeasureIndex, beatRenderIndex,
         upStroke, downStroke, upArpeggio, downArpeggio, isTapping, isPopping, isSlapping, isRasguedo, pickStroke,
         octaveAB, isTorus, isCrescendo, isDiminendo, length, chordName, baseFret, markName, rawName, chordWidth,
         lyrics, beatTime, beatOffsetTime, point, beatWidth, beatOffsetWidth, beatOffsetMeasureWidth, leftX, midX,
         rightX, midScaleX, marginScaleX, status, blockStatus, chordStatus, zIndex, numbered, isAsc, isDesc, isReset,
         isHeavyAsc, isHeavyDesc, octave, _isHPS, _isTie, _isDead, isDotted, isDoubleDotted, duration, nTuplet,
         linearType, direction, directionValue, maxPositionIndex, minPositionIndex, startY, endY, groupNum, text,
         Fermata, isTenuto, isBreath, acc, _isDirection, _isGroup, _isX, _isStroke, _isMono);
    openJoins(to.lyrics);
    COPY_POOLED_LISTS(_lists, _slots, fretArr, fingerArr);
    // Twice the note count: a beat of 3 notes has 6 items here, but 3 pitches and 3 dynamics.
    COPY_POOLED_LISTS(_lists, 2 * from->length, soundArr);
    COPY_POOLED_LISTS(_lists, from->length, pitchArr, dynamicArr);
    to.tremoloBarRender = convertBendRender(from->tremoloBarRender);
    // Has to come before staffOrder(), which reuses these converted notes.
    to.noteRenderArr = notes(from->noteRenderArr, from->length);
    to.noteRenderLinearArr = staffOrder(from, to.noteRenderArr);
}

void TrackConverter::convertBeatRender(BeatRender& to, const raw::BeatRender* from) {
    convertBeatRender1(to, from);
    COPY(isPedalStop, isPedalStart);
    // The grace beat is converted as a BeatRender1, so a graceRender of its own is not followed
    // and the nesting ends after one level.
    if (from->graceRender) {
        to.graceRender = List<BeatRender1>::ofSize(1);
        convertBeatRender1(to.graceRender.front(), from->graceRender);
    }
}

void TrackConverter::convertMeasureBody(MeasureBody& to, const raw::MeasureRender* from) {
    COPY(measureInforIndex, measureRenderIndex, numerator, denominator, tempo, clef, point, scaleX, scaleY, key,
         triplet, length, beatOffsetLength, measureWidth, measureOffsetWidth, measureTime, measureOffsetTime,
         lineGroupLength, lineGroupTypeLength, standGroupLength, startIndexLength, tupletLength, isEmpty, isChord,
         isMono, isResolve, isStroke, isResolveMix, isStrokeMix, resolveTypeIndex, strokeTypeIndex, resolveRhythmIndex,
         strokeRhythmIndex, validLength, isBeginRepeat, endRepeatNum, alternateNumLength, jumpStartLength,
         jumpEndLength, gameValueLen);
    COPY_POOLED_LISTS(_lists, from->numerator - 1, alterSplitPointArr);
    COPY_POOLED_LISTS(_lists, 2, borderSplitPointArr);
    COPY_POOLED_LISTS(_lists, from->lineGroupLength, lineGroupArr);
    // The lengths must be copied before the next line, which reads them from `to`: lengths of 2
    // and 3 make one row of 2 items and one of 3.
    COPY_POOLED_LISTS(_lists, from->lineGroupTypeLength, lineGroupTypeArr, lineGroupTypeIndexLenArr);
    COPY_POOLED_ROWS(_lists, from->lineGroupTypeLength, lineGroupTypeIndexArrArr, lineGroupTypeIndexLenArr);
    COPY_POOLED_LISTS(_lists, from->standGroupLength, standGroupArr);
    COPY_POOLED_LISTS(_lists, from->startIndexLength, startIndexArr);
    COPY_POOLED_LISTS(_lists, from->tupletLength, tupletArr, tupletIndexArr, tupletCountArr);
    COPY_POOLED_LISTS(_lists, from->gameValueLen, gameValueArr1, gameValueArr2);
    COPY_POOLED_LISTS(_lists, from->length, numArr, denArr, durationArr, directionArr, beatWidthArr, beatWidthOffsetArr,
                      beatTimeArr, beatTimeOffsetArr);
    to.beatRenderArr = measureBeats(from);
}

List<BeatRender> TrackConverter::measureBeats(const raw::MeasureRender* from) {
    const raw::BeatRender* first = from->beatRenderArr;
    // The whole range must fit in the track's block. In a track of 10 beats, 3 beats from offset 4
    // end at 7 and are shared, while 3 from offset 8 would end at 11 and are converted afresh.
    // Until track beats are remembered the span is empty, and the test fails.
    const bool inTrack = first && from->length > 0 && first >= _trackBeats.data() &&
                         first + from->length <= _trackBeats.data() + _trackBeats.size();
    if (!inTrack)
        return each(from->beatRenderArr, from->length, &TrackConverter::convertBeatRender);
    return _convertedTrackBeats.slice(first - _trackBeats.data(), from->length);
}

/// A measure keeps these as bytes, and a voice as integers.
template <class Measure>
void copyEndingsAndJumps(Measure& to, const raw::MeasureRender* from, TrackLists& lists) {
    // A template because the two records declare these fields with different element types, so
    // convertMeasureBody() cannot fill them for both.
    COPY_POOLED_LISTS(lists, from->alternateNumLength, alternateNumArr);
    COPY_POOLED_LISTS(lists, from->jumpStartLength, jumpStartArr);
    COPY_POOLED_LISTS(lists, from->jumpEndLength, jumpEndArr);
}

void TrackConverter::convertMeasureRender1(MeasureRender1& to, const raw::MeasureRender* from) {
    convertMeasureBody(to, from);
    copyEndingsAndJumps(to, from, _lists);
    COPY(isX, isS);
}

void TrackConverter::convertMeasureRender(MeasureRender& to, const raw::MeasureRender* from) {
    convertMeasureBody(to, from);
    copyEndingsAndJumps(to, from, _lists);
    COPY(voiceNum, isLightLight, isTie, isReset, isWeak, numerator1, denominator1);
    COPY_POOLED_LISTS(_lists, from->voiceNum, voiceIndexArr);
    // Voices go through convertMeasureRender1(), which does not look at voiceArr, so the descent
    // stops after one level.
    to.voiceArr = each(from->voiceArr, from->voiceNum, &TrackConverter::convertMeasureRender1);
}

void TrackConverter::fillLayout(TrackRender& to, const raw::TrackRender* from) {
    COPY(beatRenderLength, chordRenderLength, octaveABRenderLength, hasOctaveAB, crescendoRenderLength, hasCrescendo,
         letRingRenderLength, hasLetRing, vibratoRenderLength, hasLetVibrato, trillRenderLength, hasTrill,
         torusRenderLength, hasTorus, lyricsRenderLength, measureRenderLength, multipleLength, microBeatRenderLength,
         tempoRenderLength);
    to.beatRenderArr = each(from->beatRenderArr, from->beatRenderLength, &TrackConverter::convertBeatRender);
    // A present list means a non-null block and a count above 0, so the cast below cannot turn a
    // negative count into a huge size.
    if (to.beatRenderArr) {
        _trackBeats = {from->beatRenderArr, static_cast<size_t>(from->beatRenderLength)};
        _convertedTrackBeats = to.beatRenderArr;
    }
    to.chordRenderArr = each(from->chordRenderArr, from->chordRenderLength, &TrackConverter::convertChordRender);
    // Must follow the block above; otherwise measureBeats() would find no remembered beats and
    // convert them a second time for each measure.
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
    COPY_POOLED_ROWS(_lists, from->microBeatRenderLength, microBeatIndexArrArr, microBeatIndexLenArr);
}

// Leaves the beat, chord and measure lists of the record untouched. Each group copies its counts
// before the index rows that they measure: a resolveRhythmCountArr of 3 and 1 goes with rows of 3
// and 1 items.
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
    // The layout converter is a temporary made for this one track, because its slot count, pools
    // and remembered beats must not carry over to the next.
    if (isExcavate)
        fillAnalysis(to, from);
    else
        TrackConverter(from->stringNum).fillLayout(to, from);
    COPY(hasChord, majorTempo, minUnitDuration, totalWidth, name, instrument, preset, bank, volume, stringNum, port,
         channel, channelE, capo, part, _adKey, flag1, flag2, emptyMeasureLength, monoMeasureLength, chordMeasureLength,
         rsMeasureLength, validBeatLength, standardBeatLength, resolveMeasureLength, strokeMeasureLength,
         resolveMixMeasureLength, strokeMixMeasureLength, voiceNum, trackIndex, voiceIndex);
    COPY_LISTS(from->stringNum, strYArr, yArr, tuneArr);
    // Sized from the native count, since fillAnalysis() leaves to.beatRenderLength at its default.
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
    // Row lengths come from the stringNumArr copied just before: tracks with 6 and 4 strings get
    // tunings of 6 and 4 notes.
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
    // Sized for all tracks so that position equals track number. With three tracks and a
    // showTrackIndexArr holding only 1, items 0 and 2 stay empty records.
    to.trackRenderArr = List<TrackRender>::ofSize(from->trackNum);
    for (int track = 0; from->trackRenderArr && track < from->trackNum; ++track) {
        if (!showTrackIndexArr || showTrackIndexArr.contains(track))
            to.trackRenderArr[track] = convertTrackRender(from->trackRenderArr + track, isExcavate);
    }
    return to;
}

} // namespace app::com::brisolt::BGT
