/*
 * Builds one reference chord for each wrist pose: blank six-string chords first, then the few
 * fixed shapes written over them in the form for the instrument in use. The table of hand types
 * stands apart from this and is built on its first use.
 */
#include "app/hands/LeftHandData.h"

#include "app/hands/LeftHandGestureFix.h"

namespace app {

namespace {

struct ReferenceShape {
    int entry;
    std::vector<int8_t> guitarFrets, guitarFingers, ukuleleFrets, ukuleleFingers;
};

// String 1 first.
const std::vector<ReferenceShape> referenceShapes{
    {0, {1, 1, 0, 1, 3, 1}, {1, 1, -1, 1, 2, 1}, {1, 1, 3, 1}, {1, 1, 2, 1}},
    {22, {0, 1, 0, 0, 3, 1}, {-1, 1, -1, -1, 3, 0}, {0, 0, 3, 1}, {-1, -1, 3, 0}},
    {23, {0, 2, 0, 0, 0, 4}, {-1, 2, -1, -1, -1, 0}, {0, 2, 0, 4}, {-1, 2, -1, 0}},
    {24, {1, 1, 0, 1, 3, 1}, {1, 1, -1, 1, 2, 1}, {1, 1, 3, 1}, {1, 1, 2, 1}},
    {25, {4, 4, 2, 3, 4, 4}, {4, 4, 2, 3, 4, 4}, {4, 2, 4, 4}, {4, 2, 4, 4}},
};

} // namespace

// Types 22 to 30 have no entry and the map is const, so a lookup needs `find`, or `at` with its
// exception.
const std::map<int, HandData>& LeftHandData::handDataDic() {
    static const std::map<int, HandData> table = [] {
        std::map<int, HandData> made{
            {0, {}}, {1, {{0.01f, 0, 0}, {10, 1, 1}}}, {2, {{0.01f, 0, 0}, {10, 1, 1}}}, {3, {{0, 0, 0}, {-10, 1, 1}}}};
        for (int type : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 31, 32, 33})
            made[type] = {{0, 0, 0}, {1, 1, 1}};
        return made;
    }();
    return table;
}

std::vector<ChordInfor> LeftHandData::referenceChords(GuitaType type, int poseCount) {
    std::vector<ChordInfor> chords(std::max(poseCount, 0));
    for (ChordInfor& chord : chords) {
        chord.fretArr = List<int8_t>::filled(6, 0);
        chord.fingerArr = List<int8_t>::filled(6, -1);
    }
    const bool guitar = type == GuitaType::Guita;
    for (const ReferenceShape& shape : referenceShapes) {
        // A count of 23 keeps shapes 0 and 22 and drops 23 to 25, so that no shape is written past
        // the end.
        if (shape.entry >= poseCount)
            continue;
        ChordInfor& chord = chords[shape.entry];
        chord.fretArr = List<int8_t>(guitar ? shape.guitarFrets : shape.ukuleleFrets);
        chord.fingerArr = List<int8_t>(guitar ? shape.guitarFingers : shape.ukuleleFingers);
        chord.handType = shape.entry;
    }
    return chords;
}

// `chordArr` is static, so a call replaces the list for every controller.
void LeftHandData::S_Init(const LeftHandGestureFix& controller) {
    chordArr = referenceChords(controller.guitaType, static_cast<int>(controller.handTypePointObjs.size()));
}

} // namespace app
