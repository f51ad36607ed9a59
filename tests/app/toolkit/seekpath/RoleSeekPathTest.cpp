/*
 * Checks how Path_RoleSeekPathAdapter asks an agent for a path and moves a role node along it. The
 * fixture installs a ScriptedAgent in the static seekPathAgent, and the adapter made afterwards
 * works with a copy of it. Requests go from the adapter to the agent, and the path comes back
 * through the callback. From then on the role advances through S_Update, which the tests call
 * after each frame, while listeners record stages and arrival in `events`.
 */
#include "app/toolkit/seekpath/Path_RoleSeekPathAdapter.h"
#include "engine/core/Time.h"
#include "tests/app/toolkit/ToolkitLines.h"
#include "tests/support/EngineTest.h"

namespace app::Module::SeekPath {
namespace {

using namespace testing;

/// Answers each request with the straight line to the target, at once or when told to.
struct ScriptedAgent : I_RoleSeekPathAgent {
    // Returns a copy, so what the adapter uses is not the installed object; tests have to reach it
    // through the adapter's o_agent.
    std::shared_ptr<I_RoleSeekPathAgent> S_GetNewObj() override { return std::make_shared<ScriptedAgent>(*this); }
    void S_SetRoleRoot(const engine::Ref<engine::Node>&) override {}
    // `pending` is filled before deliver() reads it. With deliverAtOnce the callback runs inside
    // this call, so the path arrives before the request returns.
    void S_StartSeekPath(Vec3 start, Vec3 target) override {
        ++requests;
        pending = std::vector{start, target};
        if (deliverAtOnce)
            deliver();
    }
    // A fixed answer, so a test can tell that the adapter passes the agent's result on unchanged.
    Vec3 S_GetWallReboundOffect(Vec3, Vec3, float, float) override { return {1, 2, 3}; }
    void S_GetPathCallback(std::function<void(std::vector<Vec3>)> callback) override { delivery = callback; }
    void S_Romove() override {}
    // Needs a callback set beforehand, since calling an empty std::function throws.
    void deliver() { delivery(pending); }

    bool deliverAtOnce = true;
    int requests = 0;
    std::vector<Vec3> pending;
    std::function<void(std::vector<Vec3>)> delivery;
};

class RoleSeekPathTest : public engine::EngineTest {
protected:
    RoleSeekPathTest() {
        // Must come before the adapter is made, because the cast below relies on its agent being a
        // ScriptedAgent.
        Path_RoleSeekPathAdapter::seekPathAgent = std::make_shared<ScriptedAgent>();
        adapter = Path_RoleSeekPathAdapter::S_GetNewObj();
        // Borrowed: the adapter's o_agent owns the object, so the pointer is good only as long as
        // the adapter keeps it.
        agent = static_cast<ScriptedAgent*>(adapter->o_agent.get());
        adapter->S_SetRoleRoot(&role);
        adapter->parameter->d_ReachedTarget.add([this] { events.push_back("reached"); });
        adapter->parameter->d_PathCalculationComplate.add(
            [this](const std::vector<Vec3>&, int index) { events.push_back(fmt::format("stage {}", index)); });
    }
    // The agent is static and would otherwise carry over into the next test.
    ~RoleSeekPathTest() override { Path_RoleSeekPathAdapter::seekPathAgent.reset(); }

    /// Frames with the adapter stepped in each, until it stops or the time is up; the seconds it ran.
    double walk(double seconds) {
        const double start = engine::Time::now();
        while (adapter->IsRuning() && engine::Time::now() - start < seconds) {
            // The frame moves the engine's clock on first, so the update that follows sees the new
            // time.
            runFrames(1);
            adapter->S_Update();
        }
        return engine::Time::now() - start;
    }

    engine::Node& role = engine::Node::create("role", {}, engine::NodeKind::Plain);
    std::shared_ptr<Path_RoleSeekPathAdapter> adapter;
    ScriptedAgent* agent = nullptr;
    std::vector<std::string> events;
};

TEST_F(RoleSeekPathTest, WalksEightUnitsInTwoSecondsAndIsHalfwayAtOne) {
    // Eight units in two seconds is a speed of 4, so one second leaves 4 units. Arrival counts
    // from 0.2 before the end, which takes 0.2 / 4 = 0.05 off the second half.
    adapter->S_StartSeekPath({8, 0, 0}, true);
    EXPECT_TRUE(adapter->IsRuning());
    EXPECT_EQ(adapter->TargetPoint(), Vec3(8, 0, 0));
    walk(1);
    EXPECT_NEAR(role.worldPosition().x, 4, 0.1f);
    EXPECT_NEAR(adapter->remainingDistance(), 4, 0.1f);
    // The last stage ends once the role is within 0.2 of the end, a few frames early.
    EXPECT_NEAR(walk(5), 1 - 0.2 / 4, 0.03);
    EXPECT_THAT(events, ElementsAre("stage 0", "reached", "stage 1"));
    EXPECT_FALSE(adapter->IsRuning());
}

// Each change comes one second into a stage of 8 units at speed 4, with 4 units left. A ratio of 2
// stretches the time, so the rest takes 2 seconds; speed 8 takes 4 / 8 = 0.5; a refused 0 leaves 4
// / 4 = 1.
TEST_F(RoleSeekPathTest, SpeedChangesKeepTheProgressThroughTheStage) {
    struct Case {
        const char* what;
        std::function<void()> change;
        double rest;
    };
    const Case cases[] = {
        {"ratio 2", [&] { adapter->S_SetSpeedRatio(2); }, 2},
        {"speed 8", [&] { adapter->parameter->setMoveSpeed(8); }, 0.5},
        {"speed 0 is refused", [&] { adapter->parameter->setMoveSpeed(0); }, 1},
    };
    ToolkitLines lines;
    for (const Case& c : cases) {
        adapter->parameter->setMoveSpeed(4);
        // A stage that is not the last, so that nearness does not end it early.
        adapter->S_StartRun({{0, 0, 0}, {8, 0, 0}, {9, 0, 0}});
        walk(1);
        const float x = role.worldPosition().x;
        c.change();
        runFrames(1);
        adapter->S_Update();
        // The change must not make the role jump: one frame at speed 8 covers about 0.13, just
        // within the tolerance.
        EXPECT_NEAR(role.worldPosition().x, x, 0.15f) << c.what;
        // Drops the events of the run's start, so the next one to arrive marks the end of the
        // stage.
        events.clear();
        const double start = engine::Time::now();
        while (events.empty() && engine::Time::now() - start < 5) {
            runFrames(1);
            adapter->S_Update();
        }
        EXPECT_NEAR(engine::Time::now() - start, c.rest, 0.05) << c.what;
        adapter->S_StopRun();
    }
    EXPECT_THAT(lines.lines, Contains("移动速度必须大于0____0"));
}

TEST_F(RoleSeekPathTest, RequestsWaitForTheirPathAndOneWithoutRunDropsIt) {
    agent->deliverAtOnce = false;
    adapter->S_StartSeekPath({8, 0, 0}, false);
    // Comes while the first request is waiting, so it sends nothing to the agent, and its wish to
    // run is not taken up either: the first call's `false` decides.
    adapter->S_StartSeekPath({3, 0, 0}, true);
    EXPECT_EQ(agent->requests, 1);
    EXPECT_TRUE(adapter->pathPending());
    agent->deliver();
    EXPECT_FALSE(adapter->pathPending());
    EXPECT_FALSE(adapter->IsRuning());
    // With the path dropped there is no target, and the role's own position is given instead.
    EXPECT_EQ(adapter->TargetPoint(), role.worldPosition());
    // A single point has no stage to walk, so arrival is told at once and no stage event appears.
    adapter->S_StartRun({{1, 0, 1}});
    EXPECT_THAT(events, ElementsAre("reached"));
    EXPECT_EQ(adapter->S_GetWallReboundOffect({}, {}, 1, 1), Vec3(1, 2, 3));
}

TEST_F(RoleSeekPathTest, TurnsByTheBlendOrSnapsWhenNearlyThere) {
    adapter->parameter->rotationSpeed = 6; // a tenth of the way each frame
    // One offset on each side of the snapping limit: 3 degrees goes straight to 0, while 30 loses
    // a tenth and leaves 27. Yaw 90 is the direction of the path, along x.
    for (const float offset : {3.0f, 30.0f}) {
        role.setWorldRotation(base::angleAxis(90 - offset, {0, 1, 0}));
        adapter->S_StartRun({{0, 0, 0}, {10, 0, 0}});
        runFrames(1);
        adapter->S_Update();
        const float left = base::angleBetween(role.worldRotation(), base::lookRotation({1, 0, 0}));
        EXPECT_NEAR(left, offset > 5 ? offset * 0.9f : 0, 0.5f) << offset;
    }
}

TEST_F(RoleSeekPathTest, AThrowingListenerIsLoggedAndTheRunGoesOn) {
    ToolkitLines lines;
    int calls = 0;
    adapter->parameter->addRuningUpdateEvent([] { throw std::runtime_error("boom"); });
    adapter->parameter->addRuningUpdateEvent([&] { ++calls; });
    adapter->S_StartRun({{0, 0, 0}, {1, 0, 0}});
    // About six frames, of which more than three must reach the second listener although the first
    // throws every time. The path of 1 unit is not yet finished, so the run should still be on.
    walk(0.1);
    EXPECT_GT(calls, 3);
    EXPECT_THAT(lines.lines, Contains(StartsWith("路线。错误_boom__")));
    EXPECT_TRUE(adapter->IsRuning());
}

} // namespace
} // namespace app::Module::SeekPath
