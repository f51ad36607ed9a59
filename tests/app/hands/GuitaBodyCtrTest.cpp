/*
 * Checks the instrument's body: plucked strings that shake and settle, strings that light up, and
 * hiding the body. The shake is first tested as a plain function of time, then on a rig whose
 * strings move as frames run, each compared with its rest position.
 */
#include "TestRig.h"
#include "app/hands/StringColor.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

class GuitaBodyCtrTest : public EngineTest {};

TEST(GuitaBodyShake, FadesFromAMillimetreAtThirtyCyclesASecond) {
    EXPECT_EQ(GuitaBodyCtr::shakeOffset(0, 1), Vec3(0));
    // At thirty cycles a second, 1/120 s is a quarter cycle, where the swing peaks. Half a second
    // is fifteen whole cycles, so the next check meets the same peak with half the strength gone.
    EXPECT_NEAR(GuitaBodyCtr::shakeOffset(1.0 / 120, 1).x, -0.001 * (1 - 1.0 / 120), 1e-7);
    EXPECT_NEAR(GuitaBodyCtr::shakeOffset(0.5 + 1.0 / 120, 1).x, -0.001 * (0.5 - 1.0 / 120), 1e-7);
    EXPECT_EQ(GuitaBodyCtr::shakeOffset(1, 1), Vec3(0));
}

TEST_F(GuitaBodyCtrTest, ARestartedShakeBeginsAgainAndEndsBackAtRest) {
    const TestRig rig;
    GuitaBodyCtr& body = *rig.body;
    Node& string = *body.qinxian[2];
    body.StartShakeStr(2);
    runSeconds(0.8);
    body.StartShakeStr(2);
    runSeconds(0.5);
    EXPECT_TRUE(body.isShaking(2)); // the first shake would have ended by now
    EXPECT_NE(string.localPosition(), body.restOf(2));
    // This is 1.1 s after the restart, past the one-second shake.
    runSeconds(0.6);
    EXPECT_FALSE(body.isShaking(2));
    EXPECT_EQ(string.localPosition(), body.restOf(2));
}

TEST_F(GuitaBodyCtrTest, StoppingOneStringLeavesItWhereItIsAndStoppingAllPutsThemBack) {
    const TestRig rig;
    GuitaBodyCtr& body = *rig.body;
    for (int string : {1, 2, 4})
        body.StartShakeStr(string);
    runFrames(3);
    body.StopShakeStr(2);
    EXPECT_FALSE(body.isShaking(2));
    EXPECT_NE(body.qinxian[2]->localPosition(), body.restOf(2));
    EXPECT_LE(glm::distance(body.qinxian[2]->localPosition(), body.restOf(2)), 0.001f);
    // -1 stops the strings still shaking and returns them to rest. String 2 was stopped on its own
    // before, so it keeps its displacement.
    body.StopShakeStr(-1);
    runFrames(2);
    for (int string : {1, 4}) {
        EXPECT_FALSE(body.isShaking(string));
        EXPECT_EQ(body.qinxian[string]->localPosition(), body.restOf(string));
    }
    EXPECT_NE(body.qinxian[2]->localPosition(), body.restOf(2));
    // Indices outside the six strings must be ignored without an error.
    body.StopShakeStr(7);
    body.StartShakeStr(6);
    body.StartShakeStr(-1);
}

TEST_F(GuitaBodyCtrTest, LightsOnlyStringsThatExistAndHidesTheBody) {
    const TestRig rig;
    GuitaBodyCtr& body = *rig.body;
    body.ShowHighlight(-1);
    body.ShowHighlight(6);
    body.ShowHighlight(5);
    for (int string = 0; string < 5; ++string)
        EXPECT_EQ(lineColorOf(*body.qinxian[string]), plainString);
    EXPECT_EQ(lineColorOf(*body.qinxian[5]), litString);
    body.HideHighlight(5);
    EXPECT_EQ(lineColorOf(*body.qinxian[5]), plainString);
    // The argument is the state to set, not whether to hide: false makes the body inactive.
    body.HideTheBody(false);
    EXPECT_FALSE(body.qinshen[0]->activeSelf());
}

} // namespace
} // namespace app
