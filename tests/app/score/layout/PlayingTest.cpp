/*
 * Plays scores in the strip, the wrapped lines and the pages, and compares the play time, the
 * scroll position, the reported beats and the nodes on the screen. A test opens a view, loads a
 * score and shows it in a mode before it plays or drags. What the view reports is gathered in
 * `reached` and `events`, which keep growing until a test clears them. Many expected values rest
 * on bars of four quarters at 80 a minute, which last 3 s.
 */
#include "app/native/midi/MidiPlayer.h"
#include "app/native/midi/SoundFont.h"
#include "app/voice/AICountDownUtil.h"
#include "engine/graphics/Image.h"
#include "engine/runtime/Application.h"
#include "tests/app/score/layout/ViewTest.h"

#include <numeric>

using namespace engine;

namespace app::MultiScore {
namespace {

using com::brisolt::Midi::MidiPlayer;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Both ends are included: 6 to 15 gives ten numbers. `last` may be one less than `first`, for an
// empty list, but no smaller, or the size would be negative.
std::vector<int> countFrom(int first, int last) {
    std::vector<int> numbers(last - first + 1);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

Color colorOf(const Node& node) {
    return node.require<Graphic>().color();
}

// Shows the score as one long horizontal strip that moves under a cursor.
class StripTest : public ViewTest {
protected:
    void openBars(int count) {
        openView(1920, 1080);
        loadBars(count);
        show(ShowMode::Horizontal);
    }

    // The strip moves left as the music goes on, so its negated x is the place in the score under
    // the cursor.
    float xUnderCursor() const { return -content().anchoredPosition().x; }

    // Takes the first glyph of the beat that can be coloured. Without one it returns the clear
    // colour, which differs from black and from the colours of the grades, so a missing glyph
    // fails the comparison.
    Color colorOfBeat(int beat) const {
        for (const Node* glyph : find("beatContentNode").at(fmt::format("ccNode-{}", beat)).children()) {
            if (glyph->name().ends_with("doColor"))
                return colorOf(*glyph);
        }
        return Color::clear();
    }
};

TEST_F(StripTest, EveryMicroBeatIsReportedOnceAndThePauseComesBeforeTheEnd) {
    openBars(2);
    EXPECT_NEAR(find("cursorNode").worldRect().max.x, 640, 0.01);
    // At speed 40 a single frame can run past several beats, and each must still be reported.
    // There is no Reset between the passes, so Play after the end has to begin at micro-beat 0
    // again.
    for (const float speed : {1.0f, 0.25f, 40.0f}) {
        SCOPED_TRACE(speed);
        reached.clear();
        events.clear();
        view->setSpeed(speed);
        view->Play();
        runSeconds(view->TotalTime() / speed + 0.5);
        EXPECT_THAT(reached, ElementsAreArray(countFrom(0, track().microBeatRenderLength - 1)));
        EXPECT_THAT(events, ElementsAre("paused", "over"));
        EXPECT_NEAR(xUnderCursor(), track().totalWidth, 0.1);
    }
}

TEST_F(StripTest, ThreeMinutesAtAnyFrameRateLeaveTheCursorOnTheMusicAndTheNodesFew) {
    openBars(70);
    for (const std::vector<double>& frames : {std::vector{1.0 / 60}, {0.004, 0.031, 0.0165, 0.09, 0.0085}}) {
        view->Reset();
        view->Play();
        int earlyCount = 0;
        double elapsed = 0;
        // The small allowance keeps rounding in the sum of the frames from adding one frame too
        // many. 180 s are 60 measures of 3 s, well inside the score.
        for (size_t frame = 0; elapsed < 180 - 1e-6; ++frame) {
            Application::step(frames[frame % frames.size()]);
            elapsed += frames[frame % frames.size()];
            // Counts once, at about 15 s. Three minutes in, the number of nodes may differ from
            // this by a fifth at most, so nodes must be given up as fast as new ones come in.
            if (earlyCount == 0 && elapsed > 15 - 1e-6)
                earlyCount = countNodes();
        }
        EXPECT_NEAR(view->CurPlayTime(), 180, 1.0 / 60);
        EXPECT_NEAR(xUnderCursor(), track().measureWidthOffsetArr[60], 1);
        EXPECT_NEAR(countNodes(), earlyCount, earlyCount / 5);
    }
}

TEST_F(StripTest, TheBallLandsOnTheStringOfEachBeatAndJumpsBetween) {
    openBars(2);
    const Node& ball = find("ballNode");
    const float topString = find("trackContentNode-0").worldPosition().y;
    // Beats are 0.75 s apart. At 3 s the ball is on the top string, at 3.3 s in the middle of its
    // jump, and at 3.75 s two string spaces of 26 lower.
    view->Play();
    runSeconds(3);
    EXPECT_NEAR(ball.worldPosition().y, topString, 3);
    runSeconds(0.3);
    EXPECT_GT(ball.worldPosition().y, topString + 20);
    runSeconds(0.45);
    EXPECT_NEAR(ball.worldPosition().y, topString - 2 * 26, 3);
}

TEST_F(StripTest, ADragMovesThePlayheadButProgressOnlyTheTime) {
    openBars(20);
    drag({1500, 560}, {-1200, 0});
    const float dragged = xUnderCursor();
    const float time = view->CurPlayTime();
    ASSERT_GT(time, 3);
    view->SetProgress(0.9f);
    EXPECT_FLOAT_EQ(view->CurPlayTime(), view->TotalTime() * 0.9f);
    EXPECT_EQ(xUnderCursor(), dragged);

    view->Play();
    runSeconds(2);
    // Play goes on from the place the drag left under the cursor, not from the 0.9 that
    // SetProgress put into the time.
    EXPECT_NEAR(view->CurPlayTime(), time + 2, 0.001);
    ASSERT_FALSE(reached.empty());
    // The first beat reported is the first one at or after the dragged time: it is not earlier,
    // and the one before it is.
    EXPECT_GE(track().microBeatTimeOffsetArr[reached.front()], time);
    EXPECT_LT(track().microBeatTimeOffsetArr[reached.front() - 1], time);
}

TEST_F(StripTest, DraggedBackPastTheStartTheStripRestsOnTheFirstBeatNotOnTheTimeSignature) {
    openBars(4);
    const float firstBeat = track().microBeatWidthOffsetArr[0];
    ASSERT_GT(firstBeat, 0) << "The tablature's first bar leaves room for its time signature";
    EXPECT_FLOAT_EQ(xUnderCursor(), firstBeat);

    drag({1500, 560}, {-600, 0});
    // The way back is 1500 against 600 forward, so it overshoots the start; the second that
    // follows lets the strip settle.
    drag({500, 560}, {1500, 0});
    runSeconds(1);
    EXPECT_NEAR(xUnderCursor(), firstBeat, 0.5);
    EXPECT_EQ(view->CurPlayTime(), 0);

    // Starting from there, the strip does not jump.
    view->Play();
    Application::step(1.0 / 60);
    // The tolerance is what the strip travels in two frames at its average speed: its width
    // divided by the total time, times 2/60.
    EXPECT_NEAR(xUnderCursor(), firstBeat, track().totalWidth / view->TotalTime() / 30);
}

TEST_F(StripTest, APausedCursorGoesBackOnlyToABeatItHasReached) {
    openBars(4);
    view->Play();
    runSeconds(view->TotalTime() / 2);
    view->Pause();
    const float paused = view->CurPlayTime();
    const int last = reached.back();
    ASSERT_GT(last, 1);
    view->replayFrom(last + 1);
    EXPECT_EQ(view->CurPlayTime(), paused) << "a beat still ahead";

    // The beat before the last one reached is allowed. Time and strip both move to it, and on Play
    // it is reported again, as the first.
    view->replayFrom(last - 1);
    EXPECT_FLOAT_EQ(view->CurPlayTime(), track().microBeatTimeOffsetArr[last - 1]);
    EXPECT_NEAR(xUnderCursor(), track().microBeatWidthOffsetArr[last - 1], 0.01);
    reached.clear();
    view->Play();
    runSeconds(view->TotalTime());
    EXPECT_THAT(reached, ElementsAreArray(countFrom(last - 1, track().microBeatRenderLength - 1)));
}

TEST_F(StripTest, ALoopThatEndsWithTheScoreCountsInAndPlaysAgain) {
    openBars(3);
    MidiPlayer::createWithMSRender(view->MusicScoreRenderPtr(), com::brisolt::Midi::soundFontPath());
    // The end of the range, 99, is held to the last bar: the coloured bar runs from measure 2 to
    // the end of the strip.
    view->setCycleSelectFromTo(2, 99);
    EXPECT_NEAR(xUnderCursor(), track().totalWidth, 0.1);
    const Node& bar = find("cycleSelectedNode");
    EXPECT_EQ(colorOf(bar), Color::rgb(0xFFEF00, 0.2f));
    EXPECT_NEAR(bar.size().x, track().totalWidth - track().measureWidthOffsetArr[2], 0.1);

    view->Reset();
    view->Play();
    runSeconds(1);
    view->changeBeatNodeColor(1, 0, 6, false);
    // The first pass starts without a count-in and takes six seconds. At 6.5 s it is over, the
    // time is back at 6, and half a second of the count-in has gone by.
    runSeconds(5.5);
    EXPECT_TRUE(AICountDownUtil::Instance().IsCounting());
    EXPECT_FALSE(view->IsRun());
    EXPECT_FLOAT_EQ(view->CurPlayTime(), 6);
    // The grade given to beat 6 during the first pass is wiped when the loop goes back.
    EXPECT_EQ(colorOfBeat(6), Color::black());
    // Taking the list out leaves it empty, so the next pass is recorded by itself.
    EXPECT_THAT(std::exchange(reached, {}), ElementsAreArray(countFrom(6, 15)));

    runSeconds(3);
    EXPECT_NEAR(MidiPlayer::curTime(), view->CurPlayTime(), 0.1);
    // The second pass starts at 9 s and ends at 15 s, so at 15.5 s the next count-in is running.
    // The pause below must cancel it, for four seconds are more than it has left.
    runSeconds(6);
    EXPECT_THAT(reached, ElementsAreArray(countFrom(6, 15)));
    EXPECT_THAT(events, ElementsAre());

    view->Pause();
    runSeconds(4);
    EXPECT_FALSE(view->IsRun()) << "The count-in outlived the pause";

    view->clearCycleSelect();
    EXPECT_EQ(countNodes("cycleSelectedNode"), 0);
    MidiPlayer::free();
}

TEST_F(StripTest, EachPassOfALoopIsCountedInAtTheTempoOfItsFirstBar) {
    openView(1920, 1080);
    ASSERT_TRUE(view->initScoreStr("@Tab @M\n`4`, 1:0 1:0 1:0 1:0;\n{\\tempo 40}, `4`, 1:0 1:0 1:0 1:0;\n"));
    show(ShowMode::Horizontal);
    view->setCycleSelectFromTo(2, 2);
    view->Play();
    runFrames(2);
    ASSERT_TRUE(AICountDownUtil::Instance().IsCounting());
    // Four counts at 80 a minute would be over in three seconds; at the loop's 40 they take six.
    runSeconds(5);
    EXPECT_FALSE(view->IsRun());
    runSeconds(1.5);
    EXPECT_TRUE(view->IsRun());
    // The count-in took 6 of the 6.5 s, so half a second has been played of the bar that starts at
    // 6 s.
    EXPECT_NEAR(view->CurPlayTime(), 6.5, 0.1);
}

TEST_F(StripTest, GradesColourBeatsAndLeaveNoTraceInThePools) {
    openBars(20);
    view->changeBeatNodeColor(1, 0, 1, false);
    view->changeBeatNodeColor(0, 0, 2, true);
    view->changeBeatNodeColor(0, 0, 90, true);
    runSeconds(0.35);
    EXPECT_EQ(colorOfBeat(1), (Color{0, 1, 0, 1}));
    EXPECT_EQ(colorOfBeat(2), (Color{1, 0, 0, 1}));

    // The layout changes straight after this grade, with no frame between, so a colour change that
    // is still under way must not reach the glyphs of the new layout.
    view->changeBeatNodeColor(0, 0, 3, true);
    show(ShowMode::Vertical);
    runSeconds(0.35);
    view->node().visit([](Node& node) {
        if (node.name().ends_with("doColor")) {
            EXPECT_EQ(colorOf(node), Color::black());
        }
    });
}

TEST_F(StripTest, AListenerMayLoadAnotherScore) {
    openBars(2);
    view->onMicroBeatCollisionDelegate = view->bind([this](int, const List<int>& triples) {
        // The list of triples comes by reference and is read after the load, so it must outlive
        // the score it was reported for. Loading pauses the playback without reporting an end.
        loadSample("ukulele");
        EXPECT_EQ(triples.size(), 3);
    });
    view->Play();
    runFrames(3);
    EXPECT_THAT(events, ElementsAre("paused"));
}

// Shows sixty bars in wrapped lines, in a view of 750 by 1334, with the judge line as the cursor.
class LinesTest : public ViewTest {
protected:
    LinesTest() {
        openView();
        loadBars(60);
        show(ShowMode::Vertical);
    }

    Rect judgeLine() const { return find("judgeLineNode").worldRect(); }
};

TEST_F(LinesTest, TheJudgeLineWrapsStaysInSightAndEndsOnTheLastLine) {
    EXPECT_EQ(colorOf(find("judgeLineNode")).withAlpha(1), Color::rgb(0xFF871B));
    view->setSpeed(4);
    view->Play();
    // Stops at the first event; the limit of 500 steps keeps a playback that never ends from
    // hanging the test.
    for (int step = 0; step < 500 && events.empty(); ++step) {
        runFrames(7);
        // A rectangle that equals its intersection with the view lies wholly inside it.
        ASSERT_EQ(judgeLine().intersection({{0, 0}, {750, 1334}}), judgeLine());
        ASSERT_LE(countNodes("lineNode"), 13);
    }
    EXPECT_THAT(reached, ElementsAreArray(countFrom(1, track().microBeatRenderLength - 1)));
    EXPECT_THAT(events, ElementsAre("paused", "over"));
    EXPECT_EQ(countNodes(fmt::format("lineNode-{}", track().multipleLength - 1)), 1);
}

TEST_F(LinesTest, ATapWhilePausedMovesThePlayhead) {
    Node& beat = find("lineNode-2").at("trackContentNode-0/beatContentNode").child(3);
    // The number after the hyphen in the node's name is the index of the beat.
    const int index = std::stoi(beat.name().substr(beat.name().find('-') + 1));
    const Vec2 note = Vec2(beat.worldPosition()) + Vec2(15, 30);

    view->EnableSelectBeat = false;
    drag(note, {0, 0});
    EXPECT_EQ(view->CurPlayTime(), 0);
    view->EnableSelectBeat = true;
    drag(note, {0, 0});
    EXPECT_TRUE(judgeLine().contains(note));
    // The tap sets the time a hundredth of a second before the beat. The tap made later, during
    // play, must not move the playhead: the next beat reported is the one after this.
    EXPECT_NEAR(view->CurPlayTime(), track().microBeatTimeOffsetArr[index] - 0.01, 1e-4);

    view->Play();
    drag({100, 100}, {0, 0});
    runSeconds(1);
    ASSERT_FALSE(reached.empty());
    EXPECT_EQ(reached.front(), index + 1);
}

TEST_F(LinesTest, AFarJumpKeepsTheTitleAndBuildsOnlyTheLinesThere) {
    view->initUI(ShowMode::Vertical, ScoreType::GuitarTabs, 0, false, false, true);
    view->SetTitle("练习");
    view->SetProgress(0.95f);
    runSeconds(1);
    EXPECT_EQ(countNodes("lineNode-0"), 0);
    EXPECT_EQ(judgeLine().intersection({{0, 0}, {750, 1334}}), judgeLine());
    view->Reset();
    EXPECT_EQ(countNodes("lineNode-0"), 1);
    EXPECT_EQ(countNodes("titleTextNode"), 1);
}

TEST_F(LinesTest, AutoScrollRunsForwardAtAnyTempoAndStopsAtTheBottom) {
    std::string text = "@Tab @M {\\tempo 300}, `4`, 1:0 1:0 1:0 1:0;";
    text.append(60, ';');
    view->initScoreStr(text);
    show(ShowMode::Vertical);
    view->startAutoScroll();
    runSeconds(1);
    // The scroll covers the whole height of the content in the total time, so after one second it
    // has moved by height / time. It stops earlier, when the bottom of the content meets the
    // bottom of the view, 1334 high.
    EXPECT_NEAR(content().anchoredPosition().y, content().size().y / view->TotalTime(), 0.1);
    EXPECT_EQ(countNodes("judgeLineNode"), 0);
    runSeconds(view->TotalTime());
    EXPECT_NEAR(content().anchoredPosition().y, content().size().y - 1334, 0.1);
    EXPECT_EQ(countNodes("judgeLineNode"), 1);
}

TEST_F(ViewTest, PagesSlideOneAtATimeAndNotPastTheEnds) {
    openView();
    loadBars(30);
    view->initUI(ShowMode::Page, ScoreType::GuitarTabs, 0, false, false, false);
    runFrames(2);
    EXPECT_EQ(countNodes("lineNode"), 3);
    ASSERT_EQ(content().size().x, 2 * 750);
    const auto currentDots = [&] {
        const auto isCurrent = [&](const char* dot) {
            return colorOf(find("DotLayer").at(dot)) == Color::rgb(0xFF871B);
        };
        return std::vector{isCurrent("0"), isCurrent("1")};
    };

    drag({600, 600}, {-100, 0});
    // After 0.15 s the page is still sliding and the first dot is still the current one; the dots
    // change by the time the page has arrived.
    runSeconds(0.15);
    EXPECT_GT(content().anchoredPosition().x, -750);
    EXPECT_THAT(currentDots(), ElementsAre(true, false));
    runSeconds(0.1);
    EXPECT_EQ(content().anchoredPosition().x, -750);
    EXPECT_THAT(currentDots(), ElementsAre(false, true));

    // There are two pages, so this drag pulls past the last one and the content has to come back
    // to -750.
    drag({600, 600}, {-100, 0});
    runSeconds(2);
    EXPECT_NEAR(content().anchoredPosition().x, -750, 0.1);
    drag({100, 600}, {100, 0});
    runSeconds(0.3);
    EXPECT_EQ(content().anchoredPosition().x, 0);
    EXPECT_THAT(currentDots(), ElementsAre(true, false));
}

} // namespace
} // namespace app::MultiScore
