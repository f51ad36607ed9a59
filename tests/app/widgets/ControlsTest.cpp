/*
 * Checks the small controls: click listeners, tab bar, text cutting, number input, progress bars,
 * buttons and draggable items. A test builds a control from markup, feeds it taps, drags or raw
 * pointer events, and lets engine time pass for waits and animations. It then reads the nodes or
 * the values collected by callbacks.
 */
#include "app/core/ApplicationData.h"
#include "app/widgets/TabBar.h"
#include "app/widgets/TextExtend.h"
#include "app/widgets/clicks/ClickListener.h"
#include "app/widgets/clicks/ClickListener2.h"
#include "app/widgets/clicks/UIEventListener.h"
#include "app/widgets/controls/DragControls.h"
#include "app/widgets/controls/Inputs.h"
#include "app/widgets/controls/ProgressBars.h"
#include "app/widgets/controls/StringButton.h"
#include "app/widgets/scrolling/ScrollDelete.h"
#include "base/Text.h"
#include "engine/graphics/Image.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {

using testing::ElementsAre;
using Widgets = EngineTest;

TEST_F(Widgets, TheSafeTimeDropsEarlyClicks) {
    Node& label = build("<text>返回</text>");
    int clicks = 0;
    ClickListener::Get(label, 2).onClick = [&](Node&) { ++clicks; };
    // The click at 1.5 seconds is dropped and does not restart the two seconds: 0.5 later the next
    // one counts.
    for (const auto& [pause, expected] : {std::pair(0.0, 1), {1.5, 1}, {0.5, 2}}) {
        runSeconds(pause);
        tap(label);
        EXPECT_EQ(clicks, expected);
    }
    // Getting the listener again ends the running wait but keeps onClick, so the tap counts at
    // once.
    ClickListener::Get(label, 2);
    tap(label);
    EXPECT_EQ(clicks, 3);
}

TEST_F(Widgets, ATripleClickSwallowsNothingAndNamesakesDoNotInterfere) {
    std::string heard;
    Node& one = build(R"(<box name="same"/>)");
    Node& other = build(R"(<box name="same" y="300"/>)");
    ClickListener::Get(one).OnDoubleClick([&](Node&) { heard += "D"; }, [&](Node&) { heard += "s"; });
    ClickListener::Get(other).OnDoubleClick([&](Node&) { heard += "?"; }, [&](Node&) { heard += "o"; });
    tap(other);
    for (int clicks : {3, 1, 2}) {
        while (clicks-- > 0)
            tap(one);
        runSeconds(0.6);
    }
    // Two of the three clicks make D at once. Single clicks wait for a possible second, so the
    // earlier tap on the other box reports its o after that, followed by the s of the third click.
    // One click then gives s and two give D.
    EXPECT_EQ(heard, "DossD");
}

TEST_F(Widgets, ALongClickIsNoClick) {
    std::string heard;
    auto& listener = UIEventListener::Get(build("<box/>"), 7);
    listener.onIntClick = [&](Node&, int index) { heard += std::to_string(index); };
    listener.onLongClick = [&](Node&) { heard += "L"; };
    for (double held : {1.1, 0.5}) {
        // Pressed and released by hand, because the time in between decides: 1.1 seconds are a
        // long click, 0.5 an ordinary one with its index.
        Input::feed(input::PointerPressed{{375, 667}});
        runSeconds(held);
        Input::feed(input::PointerReleased{{375, 667}});
        runSeconds(1);
    }
    EXPECT_EQ(heard, "L7");
}

TEST_F(Widgets, ALongPressIsReportedOnceAndOnlyWhileTheFingerIsOnIt) {
    std::string heard;
    Node& box = build("<box/>");
    auto& listener = ClickListener2::Get(box);
    listener.onPress = [&] { heard += "P"; };
    listener.onClick = [&] { heard += "c"; };
    const auto press = [&](double held, bool hiddenMeanwhile = false) {
        Input::feed(input::PointerPressed{{375, 667}});
        runSeconds(held);
        // The release comes while the box is inactive. The press must be forgotten by then, or the
        // second that follows would report a long press on the box shown again.
        if (hiddenMeanwhile) {
            box.setActive(false);
            Input::feed(input::PointerReleased{{375, 667}});
            runSeconds(0.1);
            box.setActive(true);
        } else {
            Input::feed(input::PointerReleased{{375, 667}});
        }
        runSeconds(1);
    };
    press(1.2);
    press(0.2);
    // The page that holds it closes under the finger, and later opens again.
    press(0.3, true);
    EXPECT_EQ(heard, "Pc");
}

TEST_F(Widgets, TheTabBarReportsClicksAndKeepsTheSelectedTabInView) {
    auto& bar = build("<tab-bar/>").require<TabBar>();
    std::vector<int> clicked;
    bar.InitTabbar(std::vector<std::string>(12, "民谣"), [&](int index) { clicked.push_back(index); });
    // Tabs are named by index from 0, so "3" is the fourth tab, and the click reports 3.
    auto& third = bar.contentNode->at<Text>("3");
    tap(third.node());
    EXPECT_TRUE(third.bold() && third.fontSize() == 42 && !bar.textObj->bold());
    // The mark slides: right after the tap it is still on its way, and 0.3 seconds later it has
    // arrived.
    EXPECT_LT(bar.checkMark->anchoredPosition().x, third.node().anchoredPosition().x);
    runSeconds(0.3);
    EXPECT_EQ(bar.checkMark->anchoredPosition().x, third.node().anchoredPosition().x);

    bar.ChangeTabFormIndex(5);
    // While in_review is set, a change by index is ignored and the tapped tab stays selected.
    EXPECT_TRUE(third.bold()) << "in review";
    ApplicationData::Instance().in_review = false;
    for (int index = 0; index < 12; ++index) {
        bar.ChangeTabFormIndex(index);
        const Rect tab = bar.contentNode->at(std::to_string(index)).worldRect();
        EXPECT_TRUE(tab.min.x >= 0 && tab.max.x <= 750) << index;
    }
    // Changing the tab from code is not reported as a click.
    EXPECT_THAT(clicked, ElementsAre(3));

    // The category is looked up in nodeArray, where "rock" is entry 0, yet the tab at index 1 is
    // chosen by its text or place after the first tab.
    bar.nodeArray = Json::parse(R"([{"value": "rock", "text": "摇滚"}])");
    bar.InitTabbar({"推荐", "摇滚"}, {});
    bar.ChangeTabFormCategory("rock");
    // The shorter list hides the surplus tabs instead of destroying them, so third can still be
    // asked.
    EXPECT_TRUE(bar.contentNode->at<Text>("1").bold() && !third.node().activeSelf());
}

TEST_F(Widgets, TextsAreCutByWholeCharactersAndThenFit) {
    const struct {
        const char* text;
        float width;
        const char* expected;
    } cases[] = {
        {"一二三四五六七", 145, "一二三四…"},
        {"一二", 145, "一二"},
        {"0123456789", 112, "0123…"},
        {"abc", 20, "…"},
        {"一&lt;二三四五", 110, "一&lt;二…"},
        {"🇨🇳🇨🇳🇨🇳🇨🇳", 100, "🇨🇳…"},
        {"x👍🏽👍🏽👍🏽", 100, "x👍🏽…"},
    };
    auto& text = build("<text/>").require<Text>();
    for (const auto& each : cases) {
        text.setText(each.text);
        TextExtend::ResetTextWidth(text, each.width);
        EXPECT_EQ(text.text(), each.expected);
        // The width includes the ellipsis, so the cut text must fit as a whole.
        EXPECT_LE(text.node().size().x, each.width);
    }

    auto& rows = build(R"(<text style="paragraph" size="90 80">一二三四五六七八九十</text>)").require<Text>();
    TextExtend::ClipText(rows, 2);
    // Two rows of three places hold five characters and the ellipsis.
    EXPECT_EQ(rows.text(), "一二三四五…");
}

TEST_F(Widgets, ANumberStaysWithinItsBounds) {
    auto& number = build(R"(<number-input minNumber="1" maxNumber="10" defaultNumber="10"/>)").require<NumberInput>();
    auto& field = number.node().at<InputField>("InputField");
    std::vector<int> reports;
    number.onValueChangedDelegate = [&](int value) { reports.push_back(value); };
    // The value is already at its maximum of 10, so plus changes nothing and reports nothing.
    tap(number.node().at("plusButton"));
    tap(number.node().at("lessButton"));
    for (const char* typed : {"", "25", "-"})
        field.setText(typed);
    // Minus gives 9, an empty field falls to the minimum 1, and 25 is held at 10. A lone "-"
    // reports nothing, and leaving the field puts the 10 back.
    EXPECT_THAT(reports, ElementsAre(9, 1, 10));

    field.focus();
    field.blur();
    EXPECT_EQ(field.text(), "10");
}

TEST_F(Widgets, ProgressBarsDrawTheirShare) {
    auto& bar = build("<div-progress/>").require<DivProgressBar>();
    // The width is the share of 600: 3 of 24 gives 75. 24 parts have 23 marks between them, while
    // 30 parts get 9. A total of 0 gives an empty bar instead of a division by zero.
    for (const auto& [current, total, width, marks] : {std::tuple(30, 30, 600, 9), {3, 24, 75, 23}, {1, 0, 0, 9}}) {
        bar.setProgress(current, total);
        EXPECT_EQ(bar.node().at("MaskContainer").size().x, width);
        EXPECT_EQ(bar.node().at("DivMarkContainer").childCount(), marks);
    }

    auto& ring = build("<circle-progress/>").require<CircleProgressBar>();
    ring.setUpProgress(1, 3, true);
    runFrames();
    EXPECT_EQ(ring.node().at<Text>("ProgressText").text(), "33%");
    EXPECT_FLOAT_EQ(ring.node().at<Image>("ForeImg").fillAmount(), 1 / 3.0f);
}

TEST_F(Widgets, AStringButtonObeysItsCallbackAndStaysDimWhileDisabled) {
    auto& button = build("<string-button/>").require<StringButton>();
    int clicks = 0;
    button.stringClick = [&](int, bool) {
        ++clicks;
        // The callback has the last word: it checks the button on both taps, so the second does
        // not leave it unchecked.
        button.check(true);
    };
    tap(button.node());
    tap(button.node());
    EXPECT_TRUE(button.isCheck());

    button.setEnable(false);
    // Changing the check while disabled must not bring back full opacity; alpha stays 0.4.
    button.check(false);
    tap(button.node());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button.node().at<Image>("name").alpha(), 0.4f);
}

TEST_F(Widgets, ARowOpensWhenReleasedPast120) {
    auto& row = build(R"(<box with="ScrollDelete" size="750 160"/>)").require<ScrollDelete>();
    // A pull of exactly 120 closes again and 128 opens to -180. The opening case comes last,
    // because it leaves the row open while the others expect to start from 0.
    for (const auto& [enabled, pull, rest] : {std::tuple(true, -120, 0), {false, -200, 0}, {true, -128, -180}}) {
        row.enable = enabled;
        drag({375, 667}, {pull, 0});
        runSeconds(0.6);
        EXPECT_EQ(row.node().anchoredPosition().x, rest);
    }
}

TEST_F(Widgets, AFloatingWindowStaysInItsAreaAndADragIsNoTap) {
    auto& window = build(R"(<box with="OnScreenUIDrag" anchor="top-left" pivot="0.5" size="200" x="300" y="-300"/>)")
                       .require<OnScreenUIDrag>();
    int taps = 0;
    // A single click is reported after the wait for a second one, hence the 0.6 seconds before
    // taps is read.
    window.OnDoubleClick([](Node&) {}, [&](Node&) { ++taps; });
    drag(window.node().worldRect().center(), {900, 900});
    runSeconds(0.6);
    // Half the window's size of 200 stays inside the area: 750 - 100 = 650 across, and 100 below
    // the top edge.
    EXPECT_EQ(window.node().anchoredPosition(), Vec2(650, -100));
    tap(window.node());
    runSeconds(0.6);
    EXPECT_EQ(taps, 1);
}

} // namespace app
