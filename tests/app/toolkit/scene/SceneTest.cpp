/*
 * Checks the searches of CRaycast against sphere colliders, the path text CTransform builds
 * between two nodes, and the orientation its look-at gives. Searches run straight after the
 * colliders are added, with no frame stepped between. Refused arguments are recognised by an empty
 * result together with the log lines a LogSubscription gathers while it is in scope.
 */
#include "app/toolkit/scene/CRaycast.h"
#include "base/Log.h"
#include "tests/app/toolkit/PlainNode.h"
#include "tests/support/EngineTest.h"

namespace app::ToolkitUtils {
namespace {

using namespace testing;
using base::Vec3;
using engine::Node;

using SceneTest = engine::EngineTest;

TEST_F(SceneTest, SearchesFindTheNearestCollidersFirst) {
    EXPECT_THAT(CRaycast::SearchTarget(Vec3(0), 5), IsEmpty());
    EXPECT_THAT(CRaycast::SearchSphere(Vec3(0), 30, 5), IsEmpty());

    // Six rings; the yaw step grows towards the poles.
    const std::vector<Vec3> directions = CRaycast::S_SphereDirections(30);
    // Counts directions by pitch in whole degrees, with y negated so that downward is positive. A
    // step of 30 gives ring centres half a step from the poles: -90 + 15 = -75, then every 30 up
    // to 75.
    std::map<int, int> rings;
    for (const Vec3 direction : directions)
        ++rings[int(std::round(glm::degrees(std::asin(-direction.y))))];
    EXPECT_THAT(rings,
                ElementsAre(Pair(-75, 12), Pair(-45, 12), Pair(-15, 12), Pair(15, 12), Pair(45, 12), Pair(75, 12)));
    EXPECT_THAT(CRaycast::S_SphereDirections(180), SizeIs(2));
    std::vector<std::string> errors;
    const base::LogSubscription log([&](const base::LogLine& line) { errors.push_back(line.text); });
    // Steps of zero and below are refused, each call adding one log line, hence two in all.
    EXPECT_THAT(CRaycast::SearchSphere(Vec3(0), 0, 5), IsEmpty());
    EXPECT_THAT(CRaycast::SearchSphere(Vec3(0), -3, 5), IsEmpty());
    EXPECT_THAT(errors, SizeIs(2));

    // Wide enough for the rings at ±15° to reach.
    plain("far", {0, 0, 5}).addComponent<engine::SphereCollider>().radius = 2;
    // A ray 15 degrees off the line to this centre passes 2 * sin 15°, about 0.52, from it, inside
    // radius 1; for the far sphere it is about 1.29, inside 2. Their surfaces start 1 and 3 from
    // the origin, which settles the expected order.
    plain("near", {2, 0, 0}).addComponent<engine::SphereCollider>().radius = 1;
    std::vector<std::string> names;
    for (const engine::RaycastHit& hit : CRaycast::SearchSphere(Vec3(0), 30, 6))
        names.push_back(hit.node->name());
    ASSERT_THAT(names, Not(IsEmpty()));
    EXPECT_EQ(names.front(), "near");
    EXPECT_THAT(names, Contains("far"));
    EXPECT_THAT(CRaycast::SearchTarget({0, 0, -3}, 2), ElementsAre(Field(&engine::RaycastHit::distance, Lt(3))));
}

TEST_F(SceneTest, PathsRunFromBelowTheAncestorDownToTheNode) {
    std::vector<std::string> errors;
    const base::LogSubscription log([&](const base::LogLine& line) { errors.push_back(line.text); });
    Node& a = plain("A");
    Node& b = plain("B", Vec3(0), &a);
    Node& c = plain("C", Vec3(0), &b);
    EXPECT_EQ(CTransform::GetParentPath(&a, &c), "B/C");
    EXPECT_EQ(CTransform::GetParentPath(&b, &c), "C");
    // A node is not its own ancestor: the result is empty and the missing parent-child relation is
    // logged. The null argument below is logged with a different text, and the two valid calls
    // above log nothing.
    EXPECT_EQ(CTransform::GetParentPath(&c, &c), "");
    EXPECT_EQ(CTransform::GetParentPath(nullptr, &c), "");
    EXPECT_THAT(errors, ElementsAre("C_Transform.GetParentPath..错误....不具备父子关系......",
                                    "C_Transform.GetParentPath..错误....参数为null....."));
}

TEST_F(SceneTest, LookingAtAPointLeansUpTowardsAnother) {
    Node& eye = plain("eye", {0, 0, 0});
    // The third argument is a point, not a direction. Seen across the view along z, it lies
    // towards x, so up must line up with the x axis; the check accepts either sign.
    CTransform::S_LookAt(eye, {0, 0, 10}, {5, 0, 10});
    EXPECT_LT(glm::distance(eye.forward(), Vec3(0, 0, 1)), 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(eye.up(), Vec3(1, 0, 0))), 1, 1e-4f);
}

} // namespace
} // namespace app::ToolkitUtils
