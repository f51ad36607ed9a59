// What a resting frame loop may sleep for: until the first timer, task, tween or update is due, and no longer.
#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::DoubleNear;
using testing::Optional;

// Offers one task that ends by time and one that ends by a condition, the two cases a resting loop
// must tell apart.
class Waiter : public Component {
public:
    static void describe(Schema<Waiter>) {}

    Task waitSeconds(float seconds, Clock clock) { co_await engine::seconds(seconds, clock); }
    // Keeps a reference to the caller's flag, so the flag must outlive the task.
    Task waitFor(bool& condition) {
        co_await until([&condition] { return condition; });
    }
};
REGISTER_COMPONENT(Waiter);

/// Counts down in its update, and says so when `declares`; otherwise it cannot tell.
class Countdown : public Component {
public:
    static void describe(Schema<Countdown>) {}

    void update() override { left -= Time::delta(); }
    // With `declares` set, nullopt means that no update is due. The base version instead makes the
    // loop rest 0 seconds, so that it runs each frame.
    std::optional<double> updateDueIn() const override {
        if (!declares)
            return Component::updateDueIn();
        return left > 0 ? std::optional(static_cast<double>(left)) : std::nullopt;
    }

    float left = 4;
    bool declares = true;
};
REGISTER_COMPONENT(Countdown);

class RestTest : public testing::Test {
protected:
    void TearDown() override {
        // The time scale is shared by the tests. Left at another value, it would stretch the
        // scaled waits of the next one.
        Time::setScale(1);
        Frame::shutDown();
    }

    // Runs the stages of one frame in order, tweens between update and late update. The seconds
    // are handed to the frame, not waited for.
    static void frame(double seconds = 0.1) {
        Frame::begin(seconds);
        Frame::update();
        updateTweens();
        Frame::lateUpdate();
        Frame::end();
    }
};

TEST_F(RestTest, TimersAreDueOnTheirClockAndNeverWhileTheScaledClockStandsStill) {
    EXPECT_EQ(Timers::restSeconds(), std::nullopt);
    Node& owner = Node::create("owner");
    Timers::after(3, owner.bind([] {}), Clock::Scaled);
    Timers::after(5, owner.bind([] {}), Clock::Real);
    EXPECT_THAT(Timers::restSeconds(), Optional(DoubleNear(3, 1e-9)));
    // At half speed the scaled timer needs 3 / 0.5 = 6 real seconds, so the real one at 5 now
    // comes first.
    Time::setScale(0.5f);
    EXPECT_THAT(Timers::restSeconds(), Optional(DoubleNear(5, 1e-9)));
    // At scale 0 the scaled timer can never come due, so it must drop out rather than give 3 / 0.
    Time::setScale(0);
    EXPECT_THAT(Timers::restSeconds(), Optional(DoubleNear(5, 1e-9)));
    Time::setScale(1);
    // Takes one second off both timers, 3 to 2 and 5 to 4.
    frame(1);
    EXPECT_THAT(Timers::restSeconds(), Optional(DoubleNear(2, 1e-9)));

    // A timer whose owner is gone will call nothing.
    owner.destroy();
    frame();
    EXPECT_EQ(Timers::restSeconds(), std::nullopt);

    MainQueue::post([] {});
    EXPECT_EQ(MainQueue::restSeconds(), 0.0);
    frame();
    EXPECT_EQ(MainQueue::restSeconds(), std::nullopt);
}

TEST_F(RestTest, ATaskIsDueAtTheEndOfItsWaitAndOneThatWaitsForAConditionAtEveryFrame) {
    Waiter& waiter = Node::create("waiter").addComponent<Waiter>();
    EXPECT_EQ(tasksRestSeconds(), std::nullopt);
    waiter.startTask(waiter.waitSeconds(2, Clock::Real));
    EXPECT_THAT(tasksRestSeconds(), Optional(DoubleNear(2, 1e-6)));
    frame(0.5);
    EXPECT_THAT(tasksRestSeconds(), Optional(DoubleNear(1.5, 1e-6)));

    bool ready = false;
    const TaskHandle condition = waiter.startTask(waiter.waitFor(ready));
    // The condition has to be looked at in each frame, so the nearest of 1.5 and 0 seconds wins.
    EXPECT_EQ(tasksRestSeconds(), 0.0);
    ready = true;
    frame();
    EXPECT_FALSE(condition.isRunning());
    // The frame took its default 0.1 seconds off the 1.5, and the finished condition no longer
    // forces 0.
    EXPECT_THAT(tasksRestSeconds(), Optional(DoubleNear(1.4, 1e-6)));
}

TEST_F(RestTest, AnUpdateNeedsEveryFrameUnlessItsComponentSaysWhenItIsDue) {
    EXPECT_EQ(Lifecycle::restSeconds(), std::nullopt);
    Countdown& countdown = Node::create("countdown").addComponent<Countdown>();
    frame(1);
    EXPECT_THAT(Lifecycle::restSeconds(), Optional(DoubleNear(3, 1e-6)));
    countdown.declares = false;
    EXPECT_EQ(Lifecycle::restSeconds(), 0.0);
    // A hidden component gets no update, so it must not keep the loop awake either.
    countdown.node().setActive(false);
    EXPECT_EQ(Lifecycle::restSeconds(), std::nullopt);
}

TEST_F(RestTest, ATweenIsDueWhenItStartsOrWhenItEndsUnseen) {
    Node& shown = Node::create("shown");
    Node& hidden = Node::create("hidden");
    hidden.setActive(false);
    tween(shown).localPosition(Vec3(10, 0, 0), 1).delay(4);
    tween(hidden).localPosition(Vec3(10, 0, 0), 3);
    frame(0.5);
    // Neither tween shows motion yet. The delayed one starts in 4 - 0.5 = 3.5 seconds and the
    // hidden one ends in 3 - 0.5 = 2.5, so the end comes first.
    EXPECT_FALSE(tweensAreMoving());
    EXPECT_THAT(tweensRestSeconds(), Optional(DoubleNear(2.5, 1e-6)));
    // Ends the hidden tween, which leaves the start of the shown one at 4 - 3 = 1 second.
    frame(2.5);
    EXPECT_THAT(tweensRestSeconds(), Optional(DoubleNear(1, 1e-6)));

    frame(1);
    EXPECT_TRUE(tweensAreMoving());
    EXPECT_EQ(tweensRestSeconds(), 0.0);
    // The shown tween lasts one second, so this frame finishes it.
    frame(1);
    EXPECT_FALSE(tweensAreMoving());
    EXPECT_EQ(tweensRestSeconds(), std::nullopt);
}

} // namespace
} // namespace engine
