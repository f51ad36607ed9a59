/*
 * Drives the list, pager and pool widgets through fed input and simulated frames, then checks
 * which nodes are shown, where they stand and which pages were asked for. The fixtures build their
 * widgets from markup, and the feed's fixture also shows a first key, so a request is already
 * waiting when its tests start. Input and position changes take effect as frames run, so the tests
 * run frames or seconds before they look. Content moves up as its y grows, so a positive offset is
 * scrolled down and a negative one is a pull past the top.
 */
#include "app/widgets/lists/PagedList.h"
#include "app/widgets/lists/RefreshPool.h"
#include "app/widgets/scrolling/Pagers.h"
#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

using testing::ElementsAre;

// Half of 750 by 1334, the size of the feed built below, so the pointer also lies over the smaller
// centered lists.
constexpr Vec2 middle{375, 667};

// Names are sorted, so the order of the child nodes does not matter. Rows are named with at least
// two digits, which keeps text order equal to row order below 100 rows.
std::vector<std::string> shownNames(const Node& content) {
    std::vector<std::string> names;
    for (const Node* child : content.children()) {
        // Inactive children are left out, so this count can be lower than childCount.
        if (child->activeSelf())
            names.push_back(child->name());
    }
    std::ranges::sort(names);
    return names;
}

// The pointer is moved first because the wheel acts on what lies under it. Negative notches go
// towards the end of a list, positive ones towards its start.
void turnWheel(float notches) {
    Input::feed(input::PointerMoved{middle});
    Input::feed(input::WheelTurned{{0, notches}});
}

} // namespace

class RecyclingList : public EngineTest {
protected:
    UIWarpContent& list = build(R"(<list anchor="center" size="750 700" item="Row" cellHeight="160" viewCount="10">
                                     <node name="Row" active="false"/></list>)")
                              .require<UIWarpContent>();
};

TEST_F(RecyclingList, TheWindowFollowsTheViewToBothEnds) {
    // The view is 700 high and a row 160, so rows 0 to 4 are at least partly in view and row 5 is
    // one more beyond the edge.
    list.Init(25);
    EXPECT_THAT(shownNames(*list.content), ElementsAre("00", "01", "02", "03", "04", "05"));
    // 1600 / 160 = 10, so the window starts at row 10 and again holds six rows.
    list.content->setAnchoredY(1600);
    runFrames();
    EXPECT_THAT(shownNames(*list.content), ElementsAre("10", "11", "12", "13", "14", "15"));

    // Far more than the list's length, so the list stops at its end: 25 * 160 - 700 = 3300, and
    // 3300 / 160 puts row 20 first. No row follows 24, so five are shown.
    turnWheel(-100);
    runFrames();
    EXPECT_THAT(shownNames(*list.content), ElementsAre("20", "21", "22", "23", "24"));
    turnWheel(100);
    runFrames();
    EXPECT_TRUE(list.isExistDataByDataIndex(0));
}

TEST_F(RecyclingList, AHugeListHoldsOneWindowAndAnEmptyOneNoHeight) {
    list.Init(100'000);
    list.scrollRect->setVerticalNormalizedPosition(0);
    runFrames();
    EXPECT_TRUE(list.isExistDataByDataIndex(99'999));
    // Just five rows are left at the very end, yet six children remain: the count follows the size
    // of the window and not that of the data.
    EXPECT_EQ(list.content->childCount(), 6);

    list.Init(0);
    runFrames();
    EXPECT_EQ(list.content->size().y, 0);
    // The nodes are gone from the content here, not merely inactive.
    EXPECT_EQ(list.content->childCount(), 0);
}

TEST_F(RecyclingList, EditsKeepEveryCellOnItsItem) {
    std::string items = "abcdefgh";
    std::map<Node*, char> drawn;
    // Remembers the letter each node was last filled with, so a node that moved to another item
    // without being filled again would show a stale letter. at() throws on an index past the
    // items, which is why the tests change items before they tell the list.
    list.onInitializeItem = [&](Node& cell, int index) { drawn[&cell] = items.at(index); };
    const auto shown = [&] {
        std::string letters;
        // Stops at the first index without a node, so it reads the window from the top and needs
        // the list to be unscrolled.
        for (int index = 0; list.isExistDataByDataIndex(index); ++index)
            letters += drawn[list.getNodeWithIndex(index).get()];
        return letters;
    };
    list.Init(8);

    items.insert(1, "X");
    list.AddItem(1);
    EXPECT_EQ(shown(), "aXbcde");
    // With nine items the last index is 8, so this deletion is out of range and must change
    // nothing.
    list.DelItem(9);
    EXPECT_EQ(list.getDataCount(), 9);
    // Takes a, X, b, c and d away, which leaves fewer items than the window can hold.
    for (int round = 0; round < 5; ++round) {
        items.erase(0, 1);
        list.DelItem(0);
    }
    EXPECT_EQ(shown(), "efgh");
    EXPECT_EQ(shownNames(*list.content).size(), 4u);
}

TEST(CellGrid, PlacesGridsInsetsAndItemsOfTheirOwnSize) {
    const CellGrid grid{.arrangement = CellGrid::Arrangement::Vertical,
                        .maxPerLine = 4,
                        .cellWidth = 160,
                        .cellHeight = 250,
                        .cellWidthSpace = 15,
                        .cellHeightSpace = 30,
                        .paddingLeft = 30,
                        .insetHeightDic = {{4, 300}}};
    EXPECT_EQ(grid.positionOf(5), Vec2(205, -580));
    // Nine items at four per line need three lines, with two gaps between them and the inset once.
    EXPECT_EQ(grid.contentLength(9), 3 * 250 + 2 * 30 + 300);
    EXPECT_EQ(grid.lineAt(600), 1);

    const CellGrid strip{.cellWidthSpace = 10,
                         .paddingLeft = 5,
                         .differItem = true,
                         .InfoList = std::make_shared<std::vector<ItemInfo>>(std::vector<ItemInfo>{{100}, {50}, {70}})};
    // Items of their own size are summed: 5 + (100 + 10) + (50 + 10) = 175. The length adds the
    // last item's 70 without a gap after it, and item 1 starts at 115, just before 120.
    EXPECT_EQ(strip.positionOf(2), Vec2(175, 0));
    EXPECT_EQ(strip.contentLength(3), 245);
    EXPECT_EQ(strip.lineAt(120), 1);
}

class Feed : public EngineTest {
protected:
    // fetch must be set before show, which asks for the first page at once.
    Feed() {
        list.fetch = [this](const PageRequest& request) { requests.push_back(request); };
        list.show("folk");
    }

    // Replies to the latest request and expects the list to accept it, so a reply that should be
    // dropped has to go through deliver directly.
    void answer(int rowCount) { EXPECT_TRUE(list.deliver(requests.back(), std::vector<int>(rowCount))); }
    float offset() const { return content.anchoredPosition().y; }
    std::string header() const { return list.node().at<Text>("Viewport/TopRefresh/Text").text(); }
    bool footerShows() const { return list.node().at("Viewport/BottomRefresh/Panel").activeInHierarchy(); }

    void wheelToEnd() {
        turnWheel(-100);
        runSeconds(1);
    }

    // The members are built in this order because each lookup starts from the one before. The
    // second, empty node is as wide as the feed and gives the row somewhere to scroll sideways.
    Node& pager = build(R"(<scroll-row with="CustomScrollRect">
                             <paged-list name="feed" anchor="center" size="750 1334" item="Row" cellHeight="160"
                                         loading="Loading">
                               <node name="Row" active="false"/></paged-list>
                             <node width="750"/></scroll-row>)");
    PagedList& list = pager.at<PagedList>("Viewport/Content/feed");
    Node& content = list.node().at("Viewport/Content");
    std::vector<PageRequest> requests;
};

TEST_F(Feed, APullArmsPast120AndHoldsAt80UntilTheReply) {
    answer(20);
    Input::feed(input::PointerPressed{middle});
    // Starts a real drag, after which the test sets the offset itself to hit the threshold
    // exactly: 120 still says to pull, 121 says to release.
    Input::feed(input::PointerMoved{middle - Vec2(0, 50)});
    runFrames();
    for (const auto& [pull, text] : {std::pair(120, "↓ 下拉刷新"), {121, "↑ 释放更新"}}) {
        content.setAnchoredY(-pull);
        runFrames();
        EXPECT_EQ(header(), text);
    }

    Input::feed(input::PointerReleased{middle - Vec2(0, 50)});
    runSeconds(2);
    // No reply has come, so the list stays at its holding place however long it waits.
    EXPECT_EQ(offset(), -80);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests.back().load, PageLoad::Refresh);

    answer(3);
    runSeconds(1);
    EXPECT_NEAR(offset(), 0, 0.02);
    EXPECT_THAT(shownNames(content), ElementsAre("00", "01", "02"));
}

TEST_F(Feed, AListScrolledOnBeforeItSettlesForARefreshIsLeftWhereItWasLetGo) {
    answer(20);
    Input::feed(input::PointerPressed{middle});
    Input::feed(input::PointerMoved{middle - Vec2(0, 50)});
    runFrames();
    content.setAnchoredY(-300);
    runFrames();
    Input::feed(input::PointerReleased{middle - Vec2(0, 50)});
    // Two frames are too few to reach the holding place at -80, so the next drag interrupts the
    // movement.
    runFrames(2);
    ASSERT_LT(offset(), -100);

    drag(middle, {0, 900});
    runSeconds(1);
    // The drag adds about 900 to an offset between -300 and -100. A settling that went on
    // regardless would have brought the list back to -80.
    EXPECT_GT(offset(), 300);
}

TEST_F(Feed, TheHeaderGoesBackToRestAfterARefreshUnlessTheContentMovesIt) {
    answer(20);
    runFrames();
    Node& header = list.node().at("Viewport/TopRefresh");
    header.setAnchoredY(-90);
    list.node().require<CustomScrollRect>().HttpRequestComplateCallback(-1);
    EXPECT_FALSE(header.activeSelf());
    runSeconds(0.1f);
    // The way back takes time: still under way after 0.1 seconds, done exactly at 0 after 0.3.
    EXPECT_LT(header.anchoredPosition().y, -1);
    runSeconds(0.2f);
    EXPECT_EQ(header.anchoredPosition().y, 0);

    header.setAnchoredY(-90);
    list.node().require<CustomScrollRect>().HttpRequestComplateCallback(-1);
    // Moving the content during the header's return takes over: the header then keeps 60 above the
    // content instead of ending at 0.
    content.setAnchoredY(-30);
    runSeconds(1);
    EXPECT_NEAR(header.anchoredPosition().y, offset() + 60, 0.02);
}

TEST_F(Feed, AFailedPageIsAskedForAgainButNotInALoop) {
    answer(20);
    // Fails inside the fetch itself, while the list is still at its end. One further request in a
    // whole second shows that the failure does not trigger the next try.
    list.fetch = [this](const PageRequest& request) {
        requests.push_back(request);
        list.fail(request);
    };
    wheelToEnd();
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_FALSE(footerShows());

    list.fetch = [this](const PageRequest& request) { requests.push_back(request); };
    wheelToEnd();
    ASSERT_EQ(requests.size(), 3u);
    // Pages count from 0, and the failed try did not advance the counter, so page 1 is asked for
    // again.
    EXPECT_EQ(requests.back().page, 1);
    EXPECT_TRUE(footerShows());
    answer(20);

    int ends = 0;
    list.onEndReached = [&] { ++ends; };
    wheelToEnd();
    // An empty page ends the list, so the last turn of the wheel makes no fifth request and the
    // end is announced once.
    answer(0);
    wheelToEnd();
    EXPECT_EQ(std::tuple(requests.size(), ends, list.rows().size(), footerShows()), std::tuple(4u, 1, 40, false));
}

TEST_F(Feed, ATabComesBackAsItWasLeftAndALateReplyIsDropped) {
    answer(20);
    content.setAnchoredY(1000);
    list.show("rock");
    // Kept to be answered after the switch back, when it no longer belongs to the shown key.
    const PageRequest late = requests.back();
    EXPECT_TRUE(shownNames(content).empty());

    list.show("folk");
    EXPECT_FALSE(list.deliver(late, std::vector<int>(2)));
    EXPECT_EQ(std::tuple(requests.size(), offset(), list.rows().size()), std::tuple(2u, 1000.0f, 20));
    // At offset 1000 the view reaches down to 2334, and 2334 / 160 puts row 14 last in view.
    EXPECT_TRUE(list.node().require<UIWarpContent>().isExistDataByDataIndex(14));
}

TEST_F(Feed, AFailureDoesNotPassForAnEmptyList) {
    list.fail(requests.back());
    EXPECT_TRUE(list.failedState->activeSelf() && !list.emptyState->activeSelf());
    list.reload();
    answer(1);
    // Removing the last row must bring up the empty state just as an empty reply does.
    list.removeRow(0);
    EXPECT_TRUE(!list.failedState->activeSelf() && list.emptyState->activeSelf());
}

TEST_F(Feed, TheSpinnerShowsOnlyWhileTheFirstPageIsAwaited) {
    const auto states = [this] {
        return std::tuple(list.loadingState->activeSelf(), list.failedState->activeSelf(),
                          list.emptyState->activeSelf());
    };
    EXPECT_EQ(states(), std::tuple(true, false, false));
    list.fail(requests.back());
    EXPECT_EQ(states(), std::tuple(false, true, false));
    // Nothing has loaded yet, so even a refresh shows the spinner. After the empty reply below, a
    // refresh leaves the empty state in place.
    list.reload(PageLoad::Refresh);
    EXPECT_EQ(states(), std::tuple(true, false, false));
    answer(0);
    EXPECT_EQ(states(), std::tuple(false, false, true));
    list.reload(PageLoad::Refresh);
    EXPECT_EQ(states(), std::tuple(false, false, true));

    // A request that fails at once leaves no spinner behind.
    list.fetch = [this](const PageRequest& request) { list.fail(request); };
    list.clear();
    list.show("jazz");
    EXPECT_EQ(states(), std::tuple(false, true, false));
}

TEST_F(Feed, ASidewaysDragGoesWholeToThePager) {
    answer(20);
    std::vector<std::string> begun;
    pager.require<CustomScrollRect>().onScrollBeginDrag = [&] { begun.push_back("pager"); };
    list.node().require<CustomScrollRect>().onScrollBeginDrag = [&] { begun.push_back("list"); };
    runFrames();
    // More sideways than down, so the pager takes the drag whole and the list does not move by the
    // 60.
    drag(middle, {-200, 60});
    EXPECT_THAT(begun, ElementsAre("pager"));
    EXPECT_NEAR(pager.at("Viewport/Content").anchoredPosition().x, -200, 0.1);
    EXPECT_NEAR(offset(), 0, 0.01);
}

class Pool : public EngineTest {
protected:
    Pool() {
        pool.AddTemplate("item", build(R"(<node anchor="top fill-x" active="false"/>)"));
        pool.startSpace = 10;
        pool.space = 5;
        pool.endSpace = 20;
    }

    std::vector<float> nodeTops() const {
        std::vector<float> tops;
        for (const RefreshPool::Item& item : pool.GetAllVisibleItem())
            tops.push_back(item.obj->anchoredPosition().y);
        // Tops are negative downwards, so descending order lists the items from top to bottom.
        std::ranges::sort(tops, std::greater());
        return tops;
    }

    Node& content = build(R"(<scroll anchor="center" size="750 700"/>)").at("Viewport/Content");
    RefreshPool pool{content};
};

TEST_F(Pool, EditsLeaveNoGapAndNoOverlap) {
    for (int index = 0; float height : {100, 50, 200})
        pool.AddItem("item", index++, {0, height});
    pool.Refresh();
    // 10 + 100 + 5 = 115 and 115 + 50 + 5 = 170. The height is 170 + 200 and the end space of 20.
    EXPECT_THAT(nodeTops(), ElementsAre(-10, -115, -170));
    EXPECT_EQ(content.size().y, 390);

    // Puts item 7 right after item 0: it takes the top at 115, and the rest moves down by 30 + 5.
    pool.AddByIndex("item", 0, "item", 7, {0, 30});
    EXPECT_THAT(nodeTops(), ElementsAre(-10, -115, -150, -205));
    pool.ReviseByIndex("item", 7, {0, 40});
    EXPECT_THAT(nodeTops(), ElementsAre(-10, -115, -160, -215));

    int removedAt = -1;
    pool.onRemoveCallBack = [&](const std::string&, int position) { removedAt = position; };
    pool.RemoveByIndex("item", 7, true);
    // The second removal finds no item 7, and the unknown template below adds nothing. The
    // callback gets the position in the list, 1, not the index 7.
    pool.RemoveByIndex("item", 7, true);
    pool.AddByIndex("item", 0, "unknown", 8, {0, 30});
    EXPECT_THAT(nodeTops(), ElementsAre(-10, -115, -170));
    EXPECT_EQ(std::pair(removedAt, content.size().y), std::pair(1, 390.0f));

    pool.Clear(false);
    EXPECT_EQ(content.size().y, 0);
}

TEST_F(Pool, OnlyItemsInViewHaveNodes) {
    for (int index = 0; index < 1000; ++index)
        pool.AddItem("item", index, {0, index == 0 ? 5000 : 295});
    // Item 0 spans 10 to 5010, and the others follow 300 apart from 5015. The view from 4000 to
    // 4700 lies inside item 0. From 4900 to 5600 it meets items 0, 1 and 2.
    for (const auto& [offset, expected] : {std::pair(4000, 1u), {90'000, 3u}, {4900, 3u}}) {
        content.setAnchoredY(offset);
        pool.Refresh();
        EXPECT_EQ(nodeTops().size(), expected) << offset;
    }
    // The earlier nodes were used again, so the count stays at the most that were needed at once.
    EXPECT_EQ(content.childCount(), 3);
    EXPECT_EQ(content.child(0).size().x, 750);
}

using Pager = EngineTest;

TEST_F(Pager, FlicksTurnOnePageAndMovesWrapAround) {
    auto& pager = build(R"(<box with="ScrollRect CenterOnChild" size="750 400" horizontal="true" vertical="false"
                                movement="unrestricted" content="Content">
                             <grid name="Content" pivot="0 0.5" columns="3" cell-size="200" spacing="20"><node/><node/><node/></grid>
                           </box>)")
                      .require<CenterOnChild>();
    const auto settled = [&] {
        runSeconds(0.5);
        return pager.node().at("Content").anchoredPosition().x;
    };
    pager.SetChildCount(3);
    pager.SetDragForce(50);
    pager.MoveToIndex(0);
    // A cell is 200 wide, so -100 centers the first one. The next ones are 200 + 20 apart, at -320
    // and -540.
    EXPECT_EQ(settled(), -100);
    pager.MoveToIndex(0); // It has no way to go.
    EXPECT_EQ(settled(), -100);

    // 40 is below the drag force of 50 and springs back, while 60 turns the page. 300 is more than
    // a page's 220 but still turns one.
    drag(middle, {-40, 0});
    EXPECT_EQ(settled(), -100);
    drag(middle, {-60, 0});
    EXPECT_EQ(settled(), -320);
    drag(middle, {-300, 0});
    EXPECT_EQ(settled(), -540);
    // From the last of the three pages the next is the first.
    pager.MoveNext();
    EXPECT_EQ(settled(), -100);
}

} // namespace app
