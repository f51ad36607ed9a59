/*
 * Checks the loudness DynamicUtil gives to beats. stressesOf renders a bar, runs DynamicProcess on
 * it and writes one letter a beat, so a whole bar compares as one word. The last test hands a
 * single built beat to DealWithDynamicValue.
 */
#include "app/score/services/DynamicUtil.h"
#include "app/native/score/BGTParse.h"

#include <gmock/gmock.h>

namespace app::Common {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

/// A letter a beat: heavy, general or light.
std::string stressesOf(const std::string& measure) {
    BGTParse::parseStr("@Tab @M " + measure + ", C;");
    const MusicScoreRender render = BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 40});
    BGTParse::bgt_free();
    DynamicUtil::DynamicProcess(render, 0);
    std::string letters;
    // From 95 up is heavy, 71 to 94 general, and anything lower light.
    for (const BeatRender& beat : render.trackRenderArr[0].beatRenderArr)
        letters += beat.dynamicArr[0] >= 95 ? 'H' : beat.dynamicArr[0] >= 71 ? 'G' : 'L';
    return letters;
}

TEST(DynamicUtil, StressesBeatsByTheirPlaceInTheBar) {
    // In 6/8 the eighths form two groups of three, so the first is heavy and the fourth general.
    const std::pair<const char*, const char*> cases[] = {
        {"`4`, 1 1 1 1", "HLGL"},
        {"`4`, 1 1 1 >1", "HLGH"},
        {"`16 8 16 4 2`, 1 1 1 1 1", "LHLLG"},
        {"`8 16 8 16 8 2`, 1 1 1 1 1 1", "HHLLLG"},
        {"{\\time 2/4}, `8 4 8`, 1 1 1", "HHL"},
        {"{\\time 6/8}, `8`, 1 1 1 1 1 1", "HLLGLL"},
    };
    for (const auto& [measure, stresses] : cases)
        EXPECT_EQ(stressesOf(measure), stresses) << measure;
}

TEST(DynamicUtil, SetsTrebleAndBassApartInARunOfGuitarStrokes) {
    BeatRender beat;
    beat.noteRenderArr = {NoteRender{.index = 0}, NoteRender{.index = 4}};
    beat.length = 2;
    beat.dynamicArr = {0, 0};
    DynamicUtil::DealWithDynamicValue(beat, 3, 4, DynamicUtil::Down, DynamicUtil::FirstOfRun, true);
    // The ranges do not overlap, so the note on index 0 must come out louder than the one on index
    // 4.
    EXPECT_THAT(beat.dynamicArr, ElementsAre(AllOf(Ge(47), Le(62)), AllOf(Ge(31), Le(46))));
}

} // namespace
} // namespace app::Common
