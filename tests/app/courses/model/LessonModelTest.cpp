/*
 * Follows lesson data from the server's JSON to the rows of the list and on to their pixel layout.
 * CreateFromJSONNode() builds sections of rows and collects the tabs, mergeItemList() pairs rows,
 * keepPasses() adds local progress, and LessonListLayout turns row heights into offsets and
 * visible windows. Expected row orders are written as one letter per row.
 */
#include "app/courses/model/LessonListLayout.h"
#include "app/courses/model/LessonModels.h"

#include <gtest/gtest.h>
#include <ranges>

namespace app {
namespace {

/// A letter for each row: two-up, lesson, video or title.
std::string kindsOf(const LessonRows& rows) {
    // The string below is indexed by the numeric value of the row type, so its letters must stay
    // in the order of that enumeration.
    std::string kinds;
    for (const auto& row : rows)
        kinds += "2LVT"[static_cast<int>(row->Type())];
    return kinds;
}

TEST(LessonTree, HeadsEachSectionWithACopyOfItsFirstNodeAndSkipsWhatIsMalformed) {
    LessonPieces tabs;
    const auto tree = LessonNodeInfoModel::CreateFromJSONNode(Json::parse(R"({"data": [
        [[], [{"type": 1, "name": "Strings", "rule": {"degrade_count": 3}}, {"type": 1}], {"type": 2}],
        [], {"type": 1}]})"),
                                                              tabs);
    // An empty section and one that isn't an array keep their places as empty sections, so the
    // indexes still match the server's.
    ASSERT_EQ(tree.data.size(), 3u);
    const LessonRows& rows = tree.data[0];
    // The title comes from the first node found, the empty inner array yields no row, the array of
    // two becomes one lesson row, and the bare object becomes a row of its own.
    ASSERT_EQ(kindsOf(rows), "TLV");
    EXPECT_EQ(rows[0]->listNodeInfo[0]->name, "Strings");
    EXPECT_EQ(rows[1]->listNodeInfo.size(), 2u);
    EXPECT_EQ(rows[1]->listNodeInfo[0]->rule.degrade_count, 3);
    // Only the section that has rows adds a tab.
    EXPECT_EQ(tabs, LessonPieces{rows[1]->listNodeInfo[0]});
    EXPECT_TRUE(tree.data[1].empty() && tree.data[2].empty());
}

// The title counts as a plain row. Five lessons give title and lesson, then a pair, and the count
// starts again, so the last two stay single. A lesson followed by a video has no partner and stays
// single too.
TEST(LessonTree, PairsSingleLessonsAfterTwoPlainRows) {
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{1, 1, 1, 1, 1}, "TL2LL"}, {{1, 1, 2}, "TLLV"}, {{1, 1}, "TLL"}, {{1, 1, 1}, "TL2"}};
    for (const auto& [types, expected] : cases) {
        Json section = Json::array();
        for (const int type : types)
            section.add(Json::object({{"type", type}}));
        LessonPieces tabs;
        const LessonRows rows = LessonNodeInfoModel::CreateNodeItemInfoList(section, tabs);
        EXPECT_EQ(kindsOf(LessonNodeInfoModel::mergeItemList(rows)), expected);
    }
}

TEST(LessonTree, KeepsTheUsersPassesThatTheServerHasNotTakenInWithTheirProgress) {
    LessonPieces tabs;
    auto tree =
        LessonNodeInfoModel::CreateFromJSONNode(Json::parse(R"({"data": [[{"type": 2, "lesson_id": 1, "_id": "v"},
        [{"type": 1, "lesson_id": 2, "_id": "a", "is_passed": 1, "pass_count": 1}, {"type": 1, "lesson_id": 2, "_id": "b"}],
        [{"type": 1, "lesson_id": 3, "_id": "a", "pass_count": 1}, {"type": 1, "lesson_id": 3, "_id": "b", "is_passed": 1}],
        [{"type": 1, "lesson_id": 4, "_id": "a"}]]]})"),
                                                tabs);
    // The video and the third lesson's first piece were passed here; the server has the second lesson's pass already.
    // Another user's pass counts for nothing.
    tree.keepPasses({{"6", 1, "v"}, {"6", 2, "a"}, {"6", 3, "a"}, {"7", 4, "a"}}, "6");
    std::vector<std::pair<int, int>> progress;
    // Skips the title row, which is only a copy of the first node.
    for (const auto& row : tree.data[0] | std::views::drop(1))
        progress.emplace_back(row->listNodeInfo.front()->is_passed, row->listNodeInfo.front()->pass_count);
    // The piece id "a" occurs in three lessons, so a pass has to match lesson and piece. The video
    // goes from 0 to 1, the second lesson stays at 1, the third rises from 1 to 2, and the fourth
    // is untouched.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {1, 2}, {0, 0}}));
}

TEST(LessonListLayout, LetsAShortLastSectionReachTheTopAndKeepsTheWindowInsideTheRows) {
    const LessonListLayout layout({{60, 200, 200}, {}, {60, 200}}, 1000);
    // There is 30 above the rows and 30 for each row: 460 + 90 = 550 and 260 + 60 = 320. The last
    // section is 680 short of the view of 1000, so 681 are added below it.
    EXPECT_EQ(layout.contentHeight(), 30 + 550 + 320 + 681);
    EXPECT_EQ(layout.offsetOfSection(0), 0);

    const int top = layout.windowAt(layout.offsetOfSection(1)).first;
    // The empty section gets no number: row 3, the first after the three rows of section 0,
    // belongs to section 1.
    EXPECT_EQ(top, 3);
    EXPECT_EQ(layout.sectionOf(top), 1);
    EXPECT_EQ(layout.sectionOf(top - 1), 0);

    // At the far end, scrolled by 581, the view reaches into the added space, yet the window stops
    // at the last row, 4. Pulled above the top it still starts at 0, and without rows it contains
    // nothing.
    EXPECT_EQ(layout.windowAt(layout.contentHeight() - 1000).last, 4);
    EXPECT_EQ(layout.windowAt(-200).first, 0);
    EXPECT_FALSE(LessonListLayout({}, 1000).windowAt(0).contains(0));
}

} // namespace
} // namespace app
