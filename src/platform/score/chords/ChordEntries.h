// The C entries of the chord library. Every fret, finger and tuning block has the lowest string first.
#pragma once

#include "platform/score/chords/Hand.h"

namespace platform::score {

struct NativeChordEngine;

/// The four blocks have an item a string, of which the first `containArrLen` or `commArrLen` count.
struct HandChange_in {
    int32_t isContain; ///< One shape is the other with fingers added.
    int32_t isComm;    ///< Some fingers can stay down.
    int32_t* containIndexArr;
    int32_t* containFingerArr;
    int32_t containArrLen;
    int32_t* commIndexArr;
    int32_t* commFingerArr;
    int32_t commArrLen;
};
static_assert(sizeof(HandChange_in) == 56);

extern "C" {

int32_t chordEngine_new(NativeChordEngine** engine);
/// `type` is 0 for a guitar and 1 for a ukulele.
void chordEngine_init(NativeChordEngine* engine, const int32_t* type, const int32_t* tuning, const int32_t* length);
void chordEngine_setData(NativeChordEngine* engine, const char* const* names, const int32_t* const* frets,
                         int32_t count);
void chordEngine_exec(NativeChordEngine* engine);
/// `type` is a `chords::ChordSet`. The blocks have a row for each chord given, and stay the engine's.
int32_t chordEngine_getData(NativeChordEngine* engine, int32_t type, const char* const** names,
                            const int32_t* const** frets, const int32_t* const** fingers);
void chordEngine_debug(NativeChordEngine* engine);
void chordEngine_free(NativeChordEngine* engine);

int32_t chord_calFinger(const int32_t* frets, int32_t* fingers, int32_t length);
int32_t chord_isEqualHandModel(const int32_t* frets1, const int32_t* fingers1, const int32_t* frets2,
                               const int32_t* fingers2, int32_t length);

// The caller releases what these return with `free`, the blocks of a `HandChange_in` too.
chords::HandModel* chord_calHandModel(const int32_t* frets, const int32_t* fingers, int32_t length);
int32_t* chord_calSortHandArrIndex(const int32_t* const* frets, const int32_t* const* fingers, int32_t count,
                                   int32_t stringCount);
/// Rows 2k and 2k + 1 are change k.
int32_t* chord_calSortHandChangeArrIndex(const int32_t* const* frets, const int32_t* const* fingers, int32_t count,
                                         int32_t stringCount);
/// Null when no finger can stay down.
HandChange_in* chord_calHandChange(const int32_t* frets1, const int32_t* fingers1, const int32_t* frets2,
                                   const int32_t* fingers2, int32_t length);
}

} // namespace platform::score
