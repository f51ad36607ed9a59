/*
 * Bridges C callers and the chord library: raw rows of numbers become vectors and shapes, and
 * answers go back as plain pointers. The engine entries build on one another: init sets the
 * tuning, setData copies the song in rows as long as that tuning, exec arranges it for each set,
 * and getData lends pointers into the results. The chord_ entries keep no state between calls and
 * work only on the rows they are given.
 */
#include "platform/score/chords/ChordEntries.h"

#include "base/Log.h"
#include "platform/score/chords/CallerBlocks.h"
#include "platform/score/chords/ChordBook.h"

#include <fmt/ranges.h>

#include <numeric>

namespace platform::score {

using namespace chords;

// `results` is empty until exec has run, and it keeps its own copies, so a later setData changes
// nothing that getData lends until exec runs again.
struct NativeChordEngine {
    // Counts on `Standard` being the last enumerator and on the values running from 0 without
    // gaps.
    static constexpr int setCount = static_cast<int>(ChordSet::Standard) + 1;

    /// One set, and the address blocks through which a caller reads it.
    struct Result {
        // Owns the text and numbers that the pointer lists below refer to, so it must not change
        // once they are filled.
        std::vector<NamedShape> chords;
        std::vector<const char*> names;
        std::vector<const int32_t*> frets, fingers;
    };

    std::vector<int> tuning;
    bool isGuitar = true;
    std::vector<NamedShape> song;
    std::vector<Result> results;
};

namespace {

// A null row reads as -1 throughout, which means unplayed for frets and no finger for fingers. A
// negative length counts as 0.
std::vector<int> rowOf(const int32_t* row, int length) {
    length = std::max(length, 0);
    return row ? std::vector(row, row + length) : std::vector(length, -1);
}

Shape shapeOf(const int32_t* frets, const int32_t* fingers, int length) {
    return {rowOf(frets, length), rowOf(fingers, length)};
}

// Sorts the indices, not the shapes. Ties keep the caller's order: difficulties 50, 20, 20 give 1,
// 2, 0.
template <class Difficulty>
int32_t* easiestFirst(int count, Difficulty difficulty) {
    std::vector<int32_t> order(std::max(count, 0));
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, difficulty);
    return callerBlock(order);
}

// A shape has at most one press a string, so the presses fit in `length` items. Presses on strings
// 1 and 4 of six give 1, 4, -1, -1, -1, -1.
int32_t* paddedBlock(const std::vector<Press>& presses, int Press::*field, int length) {
    std::vector<int32_t> items(length, -1);
    std::ranges::transform(presses, items.begin(), field);
    return callerBlock(items);
}

} // namespace

// The new engine has a tuning of no strings until init gives it one.
int32_t chordEngine_new(NativeChordEngine** engine) {
    *engine = new NativeChordEngine;
    return 0;
}

// Replaces the whole engine, so the song and results go too, and pointers lent by getData end with
// them. With a null argument other than `type` the engine stays as it was; a null `type` means a
// guitar.
void chordEngine_init(NativeChordEngine* engine, const int32_t* type, const int32_t* tuning, const int32_t* length) {
    if (!engine || !tuning || !length)
        return;
    *engine = {.tuning = rowOf(tuning, *length), .isGuitar = !type || *type == 0};
}

// Needs the tuning from init, since its size says how many frets are read from each row. A null
// name becomes an empty one and a null row an unplayed chord, so that later chords keep their
// places. Null lists leave the song empty.
void chordEngine_setData(NativeChordEngine* engine, const char* const* names, const int32_t* const* frets,
                         int32_t count) {
    if (!engine)
        return;
    engine->song.clear();
    for (int i = 0; names && frets && i < count; ++i)
        engine->song.push_back({names[i] ? names[i] : "", {rowOf(frets[i], std::ssize(engine->tuning))}});
}

void chordEngine_exec(NativeChordEngine* engine) {
    if (!engine)
        return;
    const ChordBook book(engine->tuning, engine->isGuitar);
    // Frees the previous results, so what getData lent before this call is no longer valid.
    engine->results.assign(NativeChordEngine::setCount, {});
    for (int set = 0; set < NativeChordEngine::setCount; ++set) {
        NativeChordEngine::Result& result = engine->results[set];
        for (const NamedShape& chord : engine->song)
            result.chords.push_back(book.arrange(chord.name, chord.shape.frets, static_cast<ChordSet>(set)));
        // Pointers are taken only once `chords` is complete. A `push_back` may move its items, and
        // a short string can keep its text inside the object, so a pointer taken earlier could be
        // left dangling.
        for (const NamedShape& chord : result.chords) {
            result.names.push_back(chord.name.c_str());
            result.frets.push_back(chord.shape.frets.data());
            result.fingers.push_back(chord.shape.fingers.data());
        }
    }
}

int32_t chordEngine_getData(NativeChordEngine* engine, int32_t type, const char* const** names,
                            const int32_t* const** frets, const int32_t* const** fingers) {
    // Also refuses each type before the first exec, when there are no results. The caller's
    // pointers are then left unwritten, so only the returned 0 tells.
    if (!engine || type < 0 || type >= std::ssize(engine->results))
        return 0;
    const NativeChordEngine::Result& result = engine->results[type];
    *names = result.names.data();
    *frets = result.frets.data();
    *fingers = result.fingers.data();
    return std::ssize(result.chords);
}

void chordEngine_debug(NativeChordEngine* engine) {
    for (int set = 0; engine && set < std::ssize(engine->results); ++set) {
        for (const auto& [name, shape] : engine->results[set].chords)
            base::logInfo("chord set {}: {} frets {} fingers {}", set, name, shape.frets, shape.fingers);
    }
}

void chordEngine_free(NativeChordEngine* engine) {
    delete engine;
}

// `fingers` needs room for `length` items, as a finger is written for each string, -1 where none
// presses.
int32_t chord_calFinger(const int32_t* frets, int32_t* fingers, int32_t length) {
    if (fingers)
        std::ranges::copy(fingersFor(rowOf(frets, length)), fingers);
    return 0;
}

int32_t chord_isEqualHandModel(const int32_t* frets1, const int32_t* fingers1, const int32_t* frets2,
                               const int32_t* fingers2, int32_t length) {
    return compareHands(shapeOf(frets1, fingers1, length), shapeOf(frets2, fingers2, length));
}

HandModel* chord_calHandModel(const int32_t* frets, const int32_t* fingers, int32_t length) {
    return callerRecord(handModelOf(shapeOf(frets, fingers, length)));
}

int32_t* chord_calSortHandArrIndex(const int32_t* const* frets, const int32_t* const* fingers, int32_t count,
                                   int32_t stringCount) {
    return easiestFirst(frets && fingers ? count : 0,
                        [&](int i) { return difficultyOf(shapeOf(frets[i], fingers[i], stringCount)); });
}

int32_t* chord_calSortHandChangeArrIndex(const int32_t* const* frets, const int32_t* const* fingers, int32_t count,
                                         int32_t stringCount) {
    const auto shape = [&](int i) { return shapeOf(frets[i], fingers[i], stringCount); };
    // An odd last row belongs to no change and is ignored: five rows give the changes 0 and 1.
    return easiestFirst(frets && fingers ? count / 2 : 0,
                        [&](int change) { return difficultyOfChange(shape(2 * change), shape(2 * change + 1)); });
}

HandChange_in* chord_calHandChange(const int32_t* frets1, const int32_t* fingers1, const int32_t* frets2,
                                   const int32_t* fingers2, int32_t length) {
    const Shape from = shapeOf(frets1, fingers1, length);
    const Shape to = shapeOf(frets2, fingers2, length);
    const std::vector<Press> shared = sharedPresses(from, to);
    if (shared.empty())
        return nullptr;

    // The smaller shape lies within the other when all its presses are shared: two shared presses
    // between shapes of two and three are enough. As a string has one press at most, none is
    // counted twice.
    const bool contains = shared.size() == std::min(pressesOf(from).size(), pressesOf(to).size());
    const std::vector<Press> contained = contains ? shared : std::vector<Press>();
    return callerRecord(HandChange_in{
        .isContain = contains,
        .isComm = 1,
        .containIndexArr = paddedBlock(contained, &Press::string, length),
        .containFingerArr = paddedBlock(contained, &Press::finger, length),
        .containArrLen = static_cast<int32_t>(contained.size()),
        .commIndexArr = paddedBlock(shared, &Press::string, length),
        .commFingerArr = paddedBlock(shared, &Press::finger, length),
        .commArrLen = static_cast<int32_t>(shared.size()),
    });
}

} // namespace platform::score
