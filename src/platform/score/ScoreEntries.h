// The C entries of the score library. A null handle does nothing, and the library copies whatever it keeps.
#pragma once

#include "platform/score/RawRecords.h"

namespace platform::score {

// Only pointers to these two cross the entries, so callers need no definition of either.
struct BgtRender;
struct RSModel;

/// Returns a block of the C heap, which the library releases.
using BeamGroupFunction = int32_t* (*)(const int32_t* numerators, const int32_t* denominators, const int32_t* rests,
                                       int32_t length, int32_t numerator, int32_t denominator, int32_t* outLength);

extern "C" {

// Returns 0 whether or not it made a handle, so go by the pointer. The handle holds no score until
// a parse.
int32_t bgtRender_new(BgtRender** handle);
// Layouts handed out by the handle end with it; the null it returns can be stored over the old
// pointer.
void* bgtRender_free(BgtRender* handle);

// Replaces all that the handle held, even if the parse then fails and null comes back. The four
// tables are ignored, and `beamGroups` may be null. Release the summary with `bgtInfor_free`.
raw::BgtInfor* bgtRender_parse(BgtRender* handle, const char* path, const raw::BgtConfig* config,
                               const int32_t* weakCount, const int32_t* const* weak, const int32_t* inflexionCount,
                               const int32_t* const* inflexion, const int32_t* directionCount,
                               const int32_t* const* direction, const int32_t* groupCount, const int32_t* const* group,
                               BeamGroupFunction beamGroups);
raw::BgtInfor* bgtRender_parseStr(BgtRender* handle, const char* text, const raw::BgtConfig* config);
void* bgtInfor_free(raw::BgtInfor* summary);

// A null `headNum` means no lead-in. The slice is only queued; `bgtRender_render` or a request for
// its result lays it out.
void bgtRender_slice(BgtRender* handle, const int32_t* headNum, const int32_t* measures, int32_t count);
/// The same bars, laid out as a stave that shows no lyrics: their beats take no room for words.
void bgtRender_sliceWithoutLyrics(BgtRender* handle, const int32_t* headNum, const int32_t* measures, int32_t count);
int32_t bgtRender_map(BgtRender* handle, int32_t track, const char* const* rhythms, int32_t rhythmCount,
                      const int32_t* rules, const int32_t* const* frets, const char* const* names,
                      const int32_t* count);
// Takes the number of a score, while `bgtRender_setMusicScoreRenderIndex` takes that of a result.
// An index out of range logs a warning and changes nothing.
void bgtRender_setBGTIndex(BgtRender* handle, int32_t index);

// `voices` and `voiceCount` are not read. The layout stays the handle's: do not free it, and drop
// the pointer once its result is removed or the handle parses again.
const raw::MusicScoreRender* bgtRender_render(BgtRender* handle, const raw::RenderInfor* request, const int32_t* tracks,
                                              const int32_t* trackCount, const int32_t* voices,
                                              const int32_t* voiceCount, const float* width, const int32_t* noTail);
const raw::MusicScoreRender* bgtRender_getMusicScoreRender(BgtRender* handle, int32_t index);
int32_t bgtRender_getMusicScoreRenderCount(BgtRender* handle);
// Later results move down by one, so a loop that removes several should start from the highest
// index: after removing 2, the old 3 is 2.
void bgtRender_removeMusicScoreRender(BgtRender* handle, int32_t index);
void bgtRender_setMusicScoreRenderIndex(BgtRender* handle, int32_t index);

void bgtRender_sniff(BgtRender* handle, raw::SniffInfor* result);
const raw::MusicScoreRender* bgtRender_excavate(BgtRender* handle, int32_t track);

// The caller releases the results of these two with `free`, every row and text too.
void bgtRender_calChordData(BgtRender* handle, int32_t track, const int32_t* measures, int32_t count, int32_t*** frets,
                            char*** names, int32_t** counts, int32_t* length, int32_t*** changeFrets,
                            char*** changeNames, int32_t** changeCounts, int32_t* changeLength, int32_t*** beats,
                            int32_t** beatLengths, float** minTimes);
// `starts` and `ends` are two plain arrays, not arrays of rows, so each needs a single `free`.
void bgtRender_calRSSection(BgtRender* handle, int32_t track, const int32_t* measures, int32_t count,
                            const int32_t* maxLength, const int32_t* minLength, int32_t** starts, int32_t** ends,
                            int32_t* sectionCount);

// The results of these two stay the handle's.
/// There is a rule for each written measure.
void bgtRender_calRSMap(BgtRender* handle, int32_t track, const char* const** rhythms, int32_t* count,
                        const int32_t** rules);
void bgtRender_calChordMap(BgtRender* handle, int32_t track, const int32_t* const* scoreFrets,
                           const int32_t* const* newFrets, const char* const* newNames, int32_t count,
                           const int32_t* const** mapFrets, const char* const** mapNames, const int32_t** mapCount);

void bgtRender_calRSModel(BgtRender* handle, int32_t track, int32_t measure, RSModel** model);
void rsModel_toString(RSModel* model, const char** text);
void rsModel_free(RSModel* model);

// Works from a path and needs no handle; give the record back to `freeStreamMidi`.
raw::StreamMidi* createStreamMidiWithBgt(const char* path, const int32_t* flag);
void freeStreamMidi(raw::StreamMidi* stream);
void debugStreamMidi(const raw::StreamMidi* stream);
raw::StrumRhythm* createStrumRhythmWithBgt(const char* path, int32_t track, const int32_t* measures, int32_t count);
raw::StrumRhythm* createStrumRhythmWithBgt1(const char* path);
void freeStrumRhythm(raw::StrumRhythm* rhythm);
void debugStrumRhythm(const raw::StrumRhythm* rhythm);
}

} // namespace platform::score
