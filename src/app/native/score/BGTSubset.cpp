/*
 * Reads a score file into a stream of track notes or a strum rhythm and returns it as the app's
 * own structs. Each kind has one static slot that owns the library's latest result; creating again
 * replaces it, and the free call empties it. The debug calls work on what the slot holds, so they
 * belong between the two.
 */
#include "app/native/score/BGTSubset.h"

#include "app/native/score/FieldCopy.h"
#include "platform/score/ScoreEntries.h"

namespace app::BGTSubset {

namespace library = platform::score;
namespace raw = platform::score::raw;

namespace {

std::unique_ptr<raw::StreamMidi, decltype(&library::freeStreamMidi)> streamMidiPtr(nullptr, library::freeStreamMidi);
std::unique_ptr<raw::StrumRhythm, decltype(&library::freeStrumRhythm)> strumRhythmPtr(nullptr,
                                                                                      library::freeStrumRhythm);

// The copy macros name neither struct, so they rely on the variables being called from and to.
// Without beats the two row tables stay unset.
TrackMidi convertTrackMidi(const raw::TrackMidi* from) {
    TrackMidi to;
    COPY(beatLength, instrument);
    COPY_LISTS(from->beatLength, beatTimeArr, beatTimeOffsetArr, noteArrLen);
    if (from->beatLength > 0) {
        COPY_ROWS(from->beatLength, pitchArrArr, noteArrLen);
        COPY_ROWS(from->beatLength, dynamicArrArr, noteArrLen);
    }
    return to;
}

StreamMidi convertStreamMidi(const raw::StreamMidi* from) {
    // A null result becomes an empty stream with 0 tracks.
    if (!from)
        return {};
    return {PtrConvert::convertGenericArr(from->trackMidiArr, from->trackNum, convertTrackMidi), from->trackNum,
            from->numerator, from->denominator, from->tempo};
}

BeatRhythm convertBeatRhythm(const raw::BeatRhythm* from) {
    // The cast copies the bytes as they lie. A difference in size stops the build, but a
    // difference in field order does not, so both structs must change together.
    return std::bit_cast<BeatRhythm>(*from);
}

MeasureRhythm convertMeasureRhythm(const raw::MeasureRhythm* from) {
    return {from->numerator, from->denominator,
            PtrConvert::convertGenericArr(from->beatRhythmArr, from->beatLength, convertBeatRhythm), from->beatLength};
}

StrumRhythm convertStrumRhythm(const raw::StrumRhythm* from) {
    if (!from)
        return {};
    return {PtrConvert::convertGenericArr(from->measureRhythmArr, from->measureLength, convertMeasureRhythm),
            from->measureLength, from->beatIndexLength};
}

} // namespace

StreamMidi BGTSubset::createStreamMidiWithBgt(const std::string& fileName, int flag) {
    // The new result is made first, then reset frees the one before. The flag crosses as the
    // address of this call's parameter.
    streamMidiPtr.reset(library::createStreamMidiWithBgt(fileName.c_str(), &flag));
    return convertStreamMidi(streamMidiPtr.get());
}

void BGTSubset::freeStreamMidi() {
    streamMidiPtr.reset();
}

void BGTSubset::debugStreamMidi() {
    library::debugStreamMidi(streamMidiPtr.get());
}

StrumRhythm BGTSubset::createStrumRhythmWithBgt(const std::string& fileName, int trackIndex,
                                                const List<int>& measureIndexArr) {
    strumRhythmPtr.reset(library::createStrumRhythmWithBgt(fileName.c_str(), trackIndex, measureIndexArr.data(),
                                                           measureIndexArr.size()));
    return convertStrumRhythm(strumRhythmPtr.get());
}

void BGTSubset::freeStrumRhythm() {
    strumRhythmPtr.reset();
}

void BGTSubset::debugStrumRhythm() {
    library::debugStrumRhythm(strumRhythmPtr.get());
}

} // namespace app::BGTSubset
