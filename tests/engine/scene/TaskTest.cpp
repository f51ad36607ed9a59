/*
 * Counts how often endless tasks resume, to check the fixed tick against several frame lengths and
 * the ways of stopping a task.
 */
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class Ticker : public Component {
public:
    static void describe(Schema<Ticker>) {}

    Task countTicks() {
        // Has no end of its own, so it runs until it is stopped from outside.
        for (;;) {
            co_await fixedTick();
            ++ticks;
        }
    }
    Task countFrames() {
        for (;;) {
            co_await nextFrame();
            ++frames;
        }
    }

    int ticks = 0;
    int frames = 0;
};
REGISTER_COMPONENT(Ticker);

class TaskTest : public testing::Test {
protected:
    void TearDown() override { Frame::shutDown(); }

    static void runFrames(int count, double seconds) {
        while (count-- > 0) {
            Frame::begin(seconds);
            Frame::update();
            Frame::lateUpdate();
            Frame::end();
        }
    }
};

TEST_F(TaskTest, FixedTicksKeepTimeAtAnyFrameRate) {
    struct Row {
        double frameSeconds;
        int frames;
        int ticks; ///< In one second.
    };
    // Fifty ticks a second are 0.02 seconds apart. A frame of 1/30 second must therefore fit in
    // one or two ticks, and one of 1/120 often none.
    for (const Row row : {Row{1 / 60.0, 60, 50}, Row{1 / 30.0, 30, 50}, Row{1 / 120.0, 120, 50}, Row{0.02, 50, 50}}) {
        runFrames(1, row.frameSeconds);
        Ticker& ticker = Node::create("ticker").addComponent<Ticker>();
        ticker.startTask(ticker.countTicks());
        runFrames(row.frames, row.frameSeconds);
        // Time carried over from earlier frames decides where the first tick falls, so one tick
        // either way is allowed.
        EXPECT_NEAR(ticker.ticks, row.ticks, 1) << row.frameSeconds;
        ticker.node().destroy();
    }
}

TEST_F(TaskTest, StopsATaskByItsHandleOrAllOfAComponents) {
    Ticker& ticker = Node::create("ticker").addComponent<Ticker>();
    const TaskHandle ticks = ticker.startTask(ticker.countTicks());
    const TaskHandle frames = ticker.startTask(ticker.countFrames());
    // Frames of 0.02 seconds bring one tick each, so both counters reach 3. After the stop below,
    // only `frames` goes on to 6.
    runFrames(3, 0.02);
    EXPECT_TRUE(ticks.isRunning());
    ticker.stopTask(ticks);
    EXPECT_FALSE(ticks.isRunning());
    EXPECT_TRUE(frames.isRunning());
    runFrames(3, 0.02);
    EXPECT_EQ(ticker.ticks, 3);
    EXPECT_EQ(ticker.frames, 6);
    // Stopping a task that has already ended, or an empty handle, does nothing.
    ticks.stop();
    TaskHandle().stop();

    const TaskHandle again = ticker.startTask(ticker.countTicks());
    ticker.stopAllTasks();
    EXPECT_FALSE(again.isRunning());
    EXPECT_FALSE(frames.isRunning());
    runFrames(3, 0.02);
    EXPECT_EQ(ticker.frames, 6);

    ticker.node().setActive(false);
    // A hidden node starts no task: the handle comes back not running.
    EXPECT_FALSE(ticker.startTask(ticker.countTicks()).isRunning());
}

} // namespace
} // namespace engine
