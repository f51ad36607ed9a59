/*
 * Checks small calculations on lists, beams, game points and chord fingerings with hand-made
 * input, so that no score has to be parsed. GameScoreClass keeps static state from init to free,
 * and a ChordEngine is filled by init and setData and has chords to give only after exec.
 */
#include "app/native/score/BGTParse.h"
#include "app/native/score/BGTUtil.h"
#include "app/native/score/ChordEngine.h"
#include "app/native/score/ConvertUtil.h"
#include "app/native/score/GameScoreClass.h"

#include <gtest/gtest.h>

#include <cmath>

namespace app {

TEST(ConvertUtil, PrintsAndReversesNestedLists) {
    const List<List<int>> table{{1, 2}, {}, {3}};
    // Only the inner lists are reversed, and in a new table, as the next line shows. The bare {}
    // is a default List, absent and so printed as null.
    EXPECT_EQ(ConvertUtil::arrArrToString(ConvertUtil::ReverseArrArr(table)), "[[2,1,],null,[3,],]");
    EXPECT_EQ(ConvertUtil::arrArrToString(table), "[[1,2,],null,[3,],]");
    // An absent list is told from an empty one whichever way it is printed.
    EXPECT_EQ(ConvertUtil::listToString(List<int>()), "null");
    EXPECT_EQ(ConvertUtil::listToString(List<int>::ofSize(0)), "[]");
    EXPECT_EQ(ConvertUtil::listToString(std::vector<int>{-1, 2}), "[-1,2,]");
}

TEST(BGTParse, FindsTheVisibleWindow) {
    const List<float> offsets{0, 100, 100, 200, 300};
    // The window runs from 150 to 250. Entry 2 starts at 100 and still covers 150, and entry 3
    // starts at 200; entry 1 also starts at 100 but ends there, so it isn't visible.
    EXPECT_EQ(BGTParse::reuse_createArr(150, offsets, 100), (List<int>{2, 3}));
    EXPECT_EQ(BGTParse::reuse_createArr(-50, offsets, 100), List<int>{0});
    EXPECT_EQ(BGTParse::reuse_createArr(350, offsets, 50), List<int>{4});
    EXPECT_FALSE(BGTParse::reuse_createArr(0, {}, 50));
    // Despite the name, the result counts the numbers that both lists have, here 5 and 6.
    EXPECT_EQ(BGTParse::reuse_calUnionLength({3, 4, 5, 6}, {5, 6, 7}), 2);
    EXPECT_EQ(BGTParse::reuse_calUnionLength({1, 2}, {5, 6}), 0);
    EXPECT_FALSE(BGTParse::reuse_isEqual({}, {}));
}

TEST(BGTUtil, BeamsFourEighthsTogether) {
    // Expected sizes are in beats, not notes: eight eighths in four beats make two groups of 2.
    // Three quarters in three beats give no groups at all.
    const std::tuple<int, List<int>, std::vector<int>> cases[] = {
        {4, {8, 8, 8, 8, 8, 8, 8, 8}, {2, 2}}, {4, {8, 8, 8, 8, 2}, {2, 1, 1}}, {4, {2, 8, 8, 8, 8}, {1, 1, 2}},
        {4, {2, 4, 4}, {1, 1, 1, 1}},          {2, {4, 8, 16, 16}, {2}},        {3, {4, 4, 4}, {}},
    };
    for (const auto& [beats, values, expected] : cases) {
        int count = 0;
        const auto ones = List<int>::filled(values.size(), 1);
        const List<int> groups = BGTUtil::standardGroupCallback1(ones, values, {}, values.size(), beats, 4, count);
        EXPECT_EQ(std::vector(groups.begin(), groups.begin() + count), expected);
    }
}

TEST(GameScoreClass, CountsMissesAndRewardsStreaks) {
    GameScore state;
    GameScoreClass::OnGameScoreUpdate = [&](const GameScore& update) { state = update; };
    GameScoreClass::init({20, 40, 60});
    GameScoreClass::addRule({{1, 3, 30, 40, 70}}, 0);
    std::vector<float> points;
    for (const float status : {20, 40, 60, 20, 0, 60})
        points.push_back(GameScoreClass::update(status));
    // The rule pays from the third hit in a row: 60 earns 70 and the next 20 earns 30. The 0
    // breaks the streak, so the last 60 earns just 60, and the sum is 220.
    EXPECT_EQ(points, (std::vector<float>{20, 40, 70, 30, 0, 60}));
    EXPECT_EQ(state.statusExclusiveCountArr, (List<int>{2, 1, 2}));
    EXPECT_EQ(state.involveCount, 6);
    EXPECT_EQ(state.curTotalScore, 220);

    GameScoreClass::init({1});
    GameScoreClass::update(40);
    EXPECT_EQ(state.statusExclusiveCountArr, (List<int>{0, 1, 0})) << "a second init only resets";
    GameScoreClass::free();
    EXPECT_EQ(GameScoreClass::update(40), 0);
    // The callback refers to the local state and would otherwise outlive it.
    GameScoreClass::OnGameScoreUpdate = {};
}

TEST(GameScoreClass, GivesLevels) {
    const std::tuple<float, float, const char*> cases[] = {{0.9f, 0.6f, "A+"},  {0.95f, 0.59f, "A"}, {0.8f, 0, "B"},
                                                           {0.65f, 1, "D"},     {0.3f, 0, "F"},      {NAN, NAN, "F"},
                                                           {1.0000001f, 0, "A"}};
    // NaN and a ratio just above 1 must still pick a level in the table.
    for (const auto& [right, perfect, level] : cases) {
        int index = 0;
        EXPECT_EQ(GameScoreClass::CalGameLevel(right, perfect, index), level);
        EXPECT_EQ(GameScoreClass::GameResultLevelStr[index], level);
    }
}

TEST(ChordUtils, TurnsStringOrderAtTheBoundary) {
    const List<List<int>> frets{{1, 1, 2, 3, 3, 1}, {0, 1, 0, 2, 3, -1}, {0, 0, 0, 2, 2, 0}, {0, 1, 2, 2, 0, -1}};
    const auto fingers = List<List<int>>::of(frets | std::views::transform(ChordUtils::fingersOf));
    EXPECT_EQ(fingers[1], (List<int>{-1, 1, -1, 2, 3, -1}));
    EXPECT_EQ(ChordUtils::calSortHandArrIndex(frets, fingers, 3, 6), (List<int>{2, 1, 0}));
    // Chords go in pairs here, 0 to 1 and 2 to 3, so a count of 5 holds two changes and the odd
    // chord is dropped.
    EXPECT_EQ(ChordUtils::calSortHandChangeArrIndex(frets, fingers, 5, 6), (List<int>{1, 0}));

    const HandChange cToAm = ChordUtils::calHandChange(frets[1], fingers[1], frets[3], fingers[3]);
    EXPECT_EQ(cToAm.isContain, 0);
    // Strings count from 1: fingers stay in place on string 2, fret 1, and string 4, fret 2. The
    // rest is filled with -1 up to six entries.
    EXPECT_EQ(cToAm.commIndexArr, (List<int>{2, 4, -1, -1, -1, -1}));
    EXPECT_FALSE(ChordUtils::calHandChange(frets[1], fingers[1], {2}, {}).commIndexArr);
}

TEST(ChordEngine, PadsWhatTheLibraryDidNotProduce) {
    ChordEngine engine;
    engine.init(0, {40, 45, 50, 55, 59, 64});
    engine.setData({"F"}, {{1, 3, 3, 2, 1, 1}});
    // Before exec there is already one entry for the one chord, with an empty name and no frets.
    const ChordEngine::Data early = engine.getData(ChordEngine::ChordEngineDataType_Simple);
    EXPECT_EQ(early.nameArr, List<std::string>{""});
    EXPECT_FALSE(early.fretArrArr[0]);
    engine.exec();
    EXPECT_EQ(engine.getData(ChordEngine::ChordEngineDataType_Simple).fretArrArr[0], (List<int>{-1, -1, 3, 2, 1, 0}));
}

} // namespace app
