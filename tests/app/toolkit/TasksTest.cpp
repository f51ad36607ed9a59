#include "app/toolkit/tasks/CDelay.h"
#include "app/toolkit/tasks/CHostMonitor.h"
#include "engine/scene/Frame.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app::ToolkitUtils {
namespace {

class TasksTest : public EngineTest {
protected:
    Action note(char mark) {
        return [this, mark] { marks += mark; };
    }

    std::string marks;
};

TEST_F(TasksTest, DelaysFireInTheirFrameOnceUnlessStoppedOrHeld) {
    bool held = true;
    CDelay::WaitFrame(3)->onDelayEnd = note('3');
    CDelay::Wait(-1.0f)->onDelayEnd = note('0');
    CDelay::WaitFrame(0)->SetWait([&] { return held; })->onDelayEnd = note('h');
    CDelay::WaitFrame(1)->onDelayEnd = [] { throw std::runtime_error("is only logged"); };
    const auto stopped = CDelay::Wait(0.01f), early = CDelay::Wait(0.01f);
    stopped->onDelayEnd = note('s');
    stopped->isStop = true;
    early->onDelayEnd = note('e');
    early->EndDelay();
    for (int frame = 0; frame < 4; ++frame) {
        marks += '|';
        held = frame < 3;
        runFrames();
    }
    EXPECT_EQ(marks, "e|0||3|h");
}

TEST_F(TasksTest, TasksEndWithTheirHostAndANewOneTakesOver) {
    CDelay::Wait(0.1f)->onDelayEnd = note('x');
    CDelayHost::host().node().destroy();
    CDelay::Loop(2, 0.1f, 0.1f, note('('), note(')'))->onDelayEnd = note('.');
    runSeconds(1);
    EXPECT_EQ(marks, "()().");
}

TEST_F(TasksTest, AGradualChangeAlwaysArrivesExactly) {
    for (const auto& [start, duration] : {std::pair(0.0f, 1.0f), {10, 1}, {0, 0}, {0, 0.01f}}) {
        std::vector<float> values;
        marks.clear();
        CDelay::FloatGradual(start, 10, duration, [&](float value) { values.push_back(value); })->onDelayEnd =
            note('.');
        runSeconds(1.1);
        EXPECT_TRUE(std::ranges::is_sorted(values));
        EXPECT_EQ(values.back(), 10);
        EXPECT_EQ(marks, ".");
    }
}

TEST_F(TasksTest, TheMonitorKeepsIntervalsAndThinsOutPauses) {
    CHostMonitor& monitor = CHostMonitor::GetInstance();
    const Action tick = note('t');
    monitor.S_UpdateEventAdd(1, tick);
    monitor.S_UpdateEventAdd(0, tick);
    monitor.d_UpdateEvent.add([] { throw std::runtime_error("stops no interval"); });
    monitor.d_OnApplicationPauseEvent.add([&](bool paused) { marks += paused ? 'P' : 'R'; });
    monitor.d_ApplicationQuit.add(note('Q'));

    Frame::setPaused(true);
    Frame::onFocusChanged().emit(false);
    Frame::setPaused(false);
    runSeconds(2.5);
    Frame::setPaused(false);
    monitor.S_UpdateEventRemove(tick);
    runSeconds(1);
    monitor.node().destroy();
    EXPECT_EQ(marks, "PPttRQ");
}

} // namespace
} // namespace app::ToolkitUtils
