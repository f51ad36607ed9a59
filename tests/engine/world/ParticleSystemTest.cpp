#include "engine/world/ParticleSystem.h"

#include "engine/scene/Frame.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    ~ParticleSystemTest() override { Frame::shutDown(); }

    static void runFor(double seconds) {
        for (int frame = 0; frame < int(std::round(seconds * 60)); ++frame) {
            Frame::begin(1.0 / 60);
            Frame::update();
            Frame::lateUpdate();
            Frame::end();
        }
    }

    static ParticleSystem& addBurst(float simulationSpeed) {
        ParticleSystem& burst = Node::create("Burst", {}, NodeKind::Plain).addComponent<ParticleSystem>();
        burst.burst = 10;
        burst.startLifetime = 1;
        burst.startSpeed = 2;
        // Straight up, so that every particle's height tells how far it went.
        burst.spread = 0;
        burst.duration = 0.1f;
        burst.simulationSpeed = simulationSpeed;
        return burst;
    }
};

TEST_F(ParticleSystemTest, ABurstPlaysOutOnTheEngineClockAtItsOwnSpeed) {
    ParticleSystem& normal = addBurst(1);
    ParticleSystem& slow = addBurst(0.5f);
    runFor(0.5);
    ASSERT_EQ(normal.particleCount(), 10);
    ASSERT_EQ(slow.particleCount(), 10);
    EXPECT_NEAR(normal.particlePosition(0).y, 1, 0.05);
    EXPECT_NEAR(slow.particlePosition(0).y, 0.5, 0.05);
    EXPECT_FALSE(normal.isStopped());

    runFor(0.6);
    EXPECT_TRUE(normal.isStopped());
    EXPECT_FALSE(slow.isStopped());
    runFor(1);
    EXPECT_TRUE(slow.isStopped());

    // Played again, it bursts again; stopped, a system with a rate gives no more.
    normal.rate = 100;
    normal.duration = 0;
    normal.play();
    runFor(0.5);
    EXPECT_GT(normal.particleCount(), 40);
    normal.stop();
    runFor(1.1);
    EXPECT_TRUE(normal.isStopped());
}

// However high the rate, a system fills up to its most particles and no further; one that is no number gives none.
TEST_F(ParticleSystemTest, ARateFillsUpToTheMostParticles) {
    const std::pair<float, int> rows[] = {{30, 30}, {1e12f, 50}, {INFINITY, 50}, {NAN, 0}, {-30, 0}};
    for (const auto& [rate, count] : rows) {
        ParticleSystem& system = addBurst(1);
        system.burst = 0;
        system.duration = 0;
        system.startLifetime = 10;
        system.maxParticles = 50;
        system.rate = rate;
        system.play();
        for (int frame = 0; frame < 60; ++frame)
            system.simulate(1 / 60.0f);
        EXPECT_EQ(system.particleCount(), count) << rate;
        system.node().destroy();
    }
}

} // namespace
} // namespace engine
