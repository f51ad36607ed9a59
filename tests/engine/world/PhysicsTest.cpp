/*
 * Checks what rays and swept balls report when cast at box, sphere and plane colliders: which node
 * was met, where, facing which way and how far along. Tests place their colliders and cast
 * straight away without running a frame, so a cast has to see the nodes as they stand at that
 * moment. Geometry cases sit in tables walked by a single loop, while cases about layers and order
 * compare lists of node names. The fixture gathers log lines as well, which tells an ordinary
 * miss, expected to log nothing, from a malformed cast, expected to be logged.
 */
#include "engine/world/Physics.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/HitTest.h"
#include "engine/graphics/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class PhysicsTest : public testing::Test {
protected:
    // Nodes and the screen's resolution live outside the fixture, so they are put back here, which
    // runs even when an ASSERT ends a test early. The fixture's members still exist at this point,
    // so a line logged during the shutdown has somewhere to go.
    void TearDown() override {
        Frame::shutDown();
        Screen::reset();
    }

    // Makes a node placed, scaled and turned in local space, which has no parent here, and gives
    // back its new collider, so that a caller can go on to set a radius, size or layer on it.
    template <class Shape>
    static Shape& shape(std::string name, Vec3 position, Vec3 scale = Vec3(1), Vec3 euler = Vec3(0)) {
        Node& node = Node::create(std::move(name), {}, NodeKind::Plain);
        node.setLocalPosition(position);
        node.setLocalScale(scale);
        node.setLocalEulerAngles(euler);
        return node.addComponent<Shape>();
    }

    // Keeps the order of the hits, so that ElementsAre on the result checks the sorting as well as
    // which nodes were found.
    static std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> found;
        for (const RaycastHit& hit : hits)
            found.push_back(hit.node->name());
        return found;
    }

    // Declared before the subscription that writes to it: members are destroyed in reverse order,
    // so the callback is gone before the list is.
    std::vector<LogLine> _lines;
    LogSubscription _log{[this](const LogLine& line) { _lines.push_back(line); }};
};

std::string show(Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

TEST_F(PhysicsTest, RaysHitBoxesSpheresAndPlanes) {
    shape<BoxCollider>("box", {0, 0, 10}, {2, 2, 2});
    shape<BoxCollider>("turned box", {10, 0, 10}, {1, 1, 1}, {0, 45, 0});
    shape<BoxCollider>("flat box", {20, 0, 10}, {4, 4, 0});
    shape<BoxCollider>("far box", {0, -1000, 10}, {2, 2, 2});
    shape<SphereCollider>("sphere", {30, 0, 10}, {2, 3, 1}).radius = 1; // Grown by its largest scale: 3.
    shape<PlaneCollider>("floor", {0, -5, 0});
    // Turned to stand upright at z = 10. With a size of 2 by 2 it spans x from 39 to 41 and y from
    // -1 to 1, so a ray at x = 40.9 meets it and one at 41.1 goes by. The floor is left without a
    // size and is hit well away from its centre.
    shape<PlaneCollider>("wall", {40, 0, 10}, {1, 1, 1}, {90, 0, 0}).size = {2, 2};

    // In a row that expects no hit, the point, normal and distance are fillers that are not
    // compared.
    struct Row {
        const char* what;
        Ray ray;
        float maxDistance;
        const char* hit; ///< Empty for none.
        Vec3 point, normal;
        float distance;
    };
    // Half the diagonal of a unit square, about 0.707. The box turned by 45 degrees points an edge
    // at the ray, at z = 10 - 0.707. At x = 10.1, 0.1 to the side, its face lies 0.1 further back,
    // so the ray travels 9.393.
    const float diagonal = std::sqrt(0.5f);
    // Distances are in world units whatever the length of the direction: from x = -10 along (2, 0,
    // 0), the face at x = -1 is 9 away, not 4.5. Normals face the side that the ray comes from, so
    // the floor's points down when hit from below. A ray that starts inside a box does not hit it,
    // and a hit exactly at the greatest distance counts.
    const Row rows[] = {
        {"box ahead", {{0, 0, 0}, {0, 0, 1}}, Physics::endless, "box", {0, 0, 9}, {0, 0, -1}, 9},
        {"box from its side", {{-10, 0.5f, 10}, {2, 0, 0}}, Physics::endless, "box", {-1, 0.5f, 10}, {-1, 0, 0}, 9},
        {"box beyond the distance", {{0, 0, 0}, {0, 0, 1}}, 8.9f, "", {}, {}, 0},
        {"box just within it", {{0, 0, 0}, {0, 0, 1}}, 9, "box", {0, 0, 9}, {0, 0, -1}, 9},
        {"box behind", {{0, 0, 20}, {0, 0, 1}}, Physics::endless, "", {}, {}, 0},
        {"from inside the box", {{0, 0, 10}, {0, 0, 1}}, Physics::endless, "", {}, {}, 0},
        {"box passed by", {{0, 1.01f, 0}, {0, 0, 1}}, Physics::endless, "", {}, {}, 0},
        {"turned box near its edge",
         {{10.1f, 0, 0}, {0, 0, 1}},
         Physics::endless,
         "turned box",
         {10.1f, 0, 10.1f - diagonal},
         {diagonal, 0, -diagonal},
         10.1f - diagonal},
        {"flat box face on", {{20, 1, 0}, {0, 0, 1}}, Physics::endless, "flat box", {20, 1, 10}, {0, 0, -1}, 10},
        {"flat box from behind", {{20, 1, 20}, {0, 0, -1}}, Physics::endless, "flat box", {20, 1, 10}, {0, 0, 1}, 10},
        {"above the flat box", {{20, 2.1f, 0}, {0, 0, 1}}, Physics::endless, "", {}, {}, 0},
        {"far from the origin",
         {{0, -1000.5f, 0}, {0, 0, 1}},
         Physics::endless,
         "far box",
         {0, -1000.5f, 9},
         {0, 0, -1},
         9},
        {"sphere", {{30, 0, 0}, {0, 0, 1}}, Physics::endless, "sphere", {30, 0, 7}, {0, 0, -1}, 7},
        {"sphere from above", {{30, 20, 10}, {0, -1, 0}}, Physics::endless, "sphere", {30, 3, 10}, {0, 1, 0}, 17},
        {"floor", {{5, 0, 5}, {0, -1, 0}}, Physics::endless, "floor", {5, -5, 5}, {0, 1, 0}, 5},
        {"floor from below",
         {{5, -10, 5}, {0, 1, 1}},
         Physics::endless,
         "floor",
         {5, -5, 10},
         {0, -1, 0},
         5 * std::sqrt(2.0f)},
        {"along the floor", {{5, -5, 5}, {1, 0, 0}}, 20, "", {}, {}, 0},
        {"wall within its bounds",
         {{40.9f, 0.9f, 0}, {0, 0, 1}},
         Physics::endless,
         "wall",
         {40.9f, 0.9f, 10},
         {0, 0, -1},
         10},
        {"wall beside its bounds", {{41.1f, 0, 0}, {0, 0, 1}}, Physics::endless, "", {}, {}, 0},
    };
    for (const Row& row : rows) {
        const std::optional<RaycastHit> hit = Physics::raycast(row.ray, row.maxDistance);
        // Tests the first character, which is the terminator in an empty name. The message may
        // read the hit because GoogleTest evaluates it only when the expectation fails, and then
        // there is a hit.
        if (!*row.hit) {
            EXPECT_FALSE(hit) << row.what << " hit " << hit->node->name();
            continue;
        }
        // An ASSERT, not an EXPECT, since the lines below read through the optional.
        ASSERT_TRUE(hit) << row.what;
        EXPECT_EQ(hit->node->name(), row.hit) << row.what;
        EXPECT_EQ(hit->collider->node().name(), row.hit);
        EXPECT_LT(glm::distance(hit->point, row.point), 1e-4f) << row.what << " at " << show(hit->point);
        EXPECT_LT(glm::distance(hit->normal, row.normal), 1e-5f) << row.what << " facing " << show(hit->normal);
        EXPECT_NEAR(hit->distance, row.distance, 1e-4f) << row.what;
    }
    EXPECT_TRUE(_lines.empty());
}

TEST_F(PhysicsTest, RaysChooseLayersAndListAllHitsNearestFirst) {
    const Layer path = Layer::named("Path");
    // Made out of order on purpose of the check: third, first, second, so a list in order of
    // creation would not pass for one sorted by distance.
    shape<BoxCollider>("third", {0, 0, 30}).layer = path;
    shape<BoxCollider>("first", {0, 0, 10});
    shape<SphereCollider>("second", {0, 0, 20}).layer = Layer{Layer::Ui};
    shape<BoxCollider>("ignored", {0, 0, 5}).layer = Layer{Layer::NoRays};
    // Both this node and the switched-off collider below stand nearer than "first", so a cast that
    // failed to skip them would show it at once. They stay out even when the mask takes in every
    // layer.
    Node& hidden = Node::create("hidden", {}, NodeKind::Plain);
    hidden.setLocalPosition({0, 0, 3});
    hidden.addComponent<SphereCollider>();
    hidden.setActive(false);
    auto& off = shape<SphereCollider>("switched off", {0, 0, 4});
    off.setEnabled(false);

    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    using testing::ElementsAre;
    // With no mask given, the Ui and Path layers are found but NoRays is left out; it has to be
    // asked for, as everything() does below.
    EXPECT_THAT(names(Physics::raycastAll(ray)), ElementsAre("first", "second", "third"));
    // The front of "third" is at z = 29.5, beyond 25.
    EXPECT_THAT(names(Physics::raycastAll(ray, 25)), ElementsAre("first", "second"));
    EXPECT_THAT(names(Physics::raycastAll(ray, Physics::endless, LayerMask::of({path}))), ElementsAre("third"));
    // A mask can be read from layer names parted by spaces.
    EXPECT_THAT(names(Physics::raycastAll(ray, Physics::endless, LayerMask::load("UI Path"))),
                ElementsAre("second", "third"));
    EXPECT_THAT(names(Physics::raycastAll(ray, Physics::endless, LayerMask::everything())),
                ElementsAre("ignored", "first", "second", "third"));
    EXPECT_EQ(Physics::raycast(ray, Physics::endless, LayerMask::load("UI"))->node->name(), "second");
    EXPECT_FALSE(Physics::raycast(ray, Physics::endless, LayerMask::nothing()));

    // Starts past "first", whose centre is at z = 10, so the sphere at 20 is the nearest ahead.
    EXPECT_EQ(Physics::linecast({0, 0, 15}, {0, 0, 40})->node->name(), "second");
    // Stops at z = 9, short of the face at 9.5. It passes through "ignored" at z = 5, so a
    // linecast leaves out NoRays by default too.
    EXPECT_FALSE(Physics::linecast({0, 0, 0}, {0, 0, 9}));
    EXPECT_FALSE(Physics::linecast({0, 0, 0}, {0, 0, 0}));

    hidden.setActive(true);
    EXPECT_EQ(Physics::raycast(ray)->node->name(), "hidden");
    // The next cast must already miss the node, with no frame run in between.
    hidden.destroy();
    EXPECT_EQ(Physics::raycast(ray)->node->name(), "first");
}

TEST_F(PhysicsTest, SpheresSweepUntilTheyTouch) {
    shape<BoxCollider>("box", {0, 0, 10}, {2, 2, 2});
    shape<SphereCollider>("sphere", {10, 0, 10});
    shape<PlaneCollider>("floor", {0, -5, 0});

    struct Row {
        const char* what;
        Ray ray;
        float radius, maxDistance;
        const char* hit;
        Vec3 point, normal;
        float distance;
    };
    // 0.5 / sqrt(2) is about 0.354, so a ball whose centre runs along x = 1.354 touches the edge
    // when the centre reaches z = 8.646. From there to (1, 0, 9) is 0.354 on both axes, which
    // makes 0.5.
    const float corner = 1 + 0.5f / std::sqrt(2.0f); // Where a ball of 0.5 meets the edge at (1, ., 9) on a diagonal.
    // The distance is how far the centre travels, not how far off the contact is: a ball of 0.5
    // meets the face at z = 9 after 8.5, so a limit of 8 finds nothing. For the sphere, the radii
    // add up to 1 and the centre passes 0.5 above, so it stops sqrt(0.75) short of z = 10. A ball
    // that already overlaps a shape at the start does not hit it.
    const Row rows[] = {
        {"box face", {{0, 0, 0}, {0, 0, 1}}, 0.5f, Physics::endless, "box", {0, 0, 9}, {0, 0, -1}, 8.5f},
        {"box edge",
         {{corner, 0, 0}, {0, 0, 1}},
         0.5f,
         Physics::endless,
         "box",
         {1, 0, 9},
         glm::normalize(Vec3(1, 0, -1)),
         9 - 0.5f / std::sqrt(2.0f)},
        {"past the box edge", {{1.51f, 0, 0}, {0, 0, 1}}, 0.5f, Physics::endless, "", {}, {}, 0},
        {"box corner", {{-20, 1.2f, 8.8f}, {1, 0, 0}}, 0.5f, Physics::endless, "box", {-1, 1, 9}, {}, 0},
        {"box out of reach", {{0, 0, 0}, {0, 0, 1}}, 0.5f, 8, "", {}, {}, 0},
        {"sphere",
         {{10, 0.5f, 0}, {0, 0, 1}},
         0.5f,
         Physics::endless,
         "sphere",
         {10, 0.25f, 10 - std::sqrt(0.75f) / 2},
         {0, 0.5f, -std::sqrt(0.75f)},
         10 - std::sqrt(0.75f)},
        {"sphere passed by", {{11.01f, 0, 0}, {0, 0, 1}}, 0.5f, Physics::endless, "", {}, {}, 0},
        {"floor", {{5, 0, 5}, {0, -1, 0}}, 1, Physics::endless, "floor", {5, -5, 5}, {0, 1, 0}, 4},
        {"floor slanting",
         {{5, 0, 5}, {0, -1, 1}},
         1,
         Physics::endless,
         "floor",
         {5, -5, 9},
         {0, 1, 0},
         4 * std::sqrt(2.0f)},
        {"starting on the floor", {{5, -4.5f, 5}, {0, -1, 0}}, 1, Physics::endless, "", {}, {}, 0},
        {"starting in the box", {{0, 0, 8.6f}, {0, 0, 1}}, 0.5f, Physics::endless, "", {}, {}, 0},
    };
    for (const Row& row : rows) {
        const std::optional<RaycastHit> hit = Physics::sphereCast(row.ray, row.radius, row.maxDistance);
        if (!*row.hit) {
            EXPECT_FALSE(hit) << row.what << " hit " << hit->node->name() << " at " << show(hit->point);
            continue;
        }
        ASSERT_TRUE(hit) << row.what;
        EXPECT_EQ(hit->node->name(), row.hit) << row.what;
        EXPECT_LT(glm::distance(hit->point, row.point), 1e-4f) << row.what << " at " << show(hit->point);
        // Where the ball touches, it is its radius away from the point and along the normal.
        const Vec3 centre = glm::normalize(row.ray.direction) * hit->distance + row.ray.origin;
        EXPECT_NEAR(glm::distance(centre, hit->point), row.radius, 1e-4f) << row.what;
        EXPECT_LT(glm::distance(hit->point + hit->normal * row.radius, centre), 1e-4f) << row.what;
        // A distance of 0 marks the box corner row, which leaves its distance and normal to the
        // two checks above.
        if (row.distance > 0) {
            EXPECT_NEAR(hit->distance, row.distance, 1e-4f) << row.what;
            EXPECT_LT(glm::distance(hit->normal, row.normal), 1e-4f) << row.what << " facing " << show(hit->normal);
        }
    }
    // The ball starts between the two shapes and moves level with the floor, so each direction
    // finds just the shape that lies ahead.
    EXPECT_THAT(names(Physics::sphereCastAll({{5, 0, 10}, {1, 0, 0}}, 0.5f)), testing::ElementsAre("sphere"));
    EXPECT_THAT(names(Physics::sphereCastAll({{5, 0, 10}, {-1, 0, 0}}, 0.5f)), testing::ElementsAre("box"));
    EXPECT_TRUE(_lines.empty());
}

TEST_F(PhysicsTest, TakesBrokenCastsAsFindingNothing) {
    shape<BoxCollider>("box", {0, 0, 10});
    shape<SphereCollider>("point", {0, 0, 20}, Vec3(0));
    // With two axes of no size only a line is left, which is not hit. A box with one such axis is
    // still a face and can be hit, as "flat box" is in the first test.
    shape<BoxCollider>("line", {0, 0, 30}, {0, 0, 1});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Physics::raycast({{0, 0, 0}, {0, 0, 0}}));
    EXPECT_FALSE(Physics::raycast({{nan, 0, 0}, {0, 0, 1}}));
    EXPECT_FALSE(Physics::raycast({{0, 0, 0}, {0, 0, 1}}, nan));
    EXPECT_FALSE(Physics::sphereCast({{0, 0, 0}, {0, 0, 1}}, -1));
    // One line for each of the four casts above: no direction, an origin or a distance that is not
    // a number, and a negative radius. The negative distance below comes after this count, so only
    // its lack of a hit is checked.
    EXPECT_EQ(_lines.size(), 4u);
    EXPECT_FALSE(Physics::raycast({{0, 0, 0}, {0, 0, 1}}, -1));
    // Shapes of no size are never hit.
    EXPECT_THAT(names(Physics::raycastAll({{0, 0, 0}, {0, 0, 1}})), testing::ElementsAre("box"));
}

TEST_F(PhysicsTest, CamerasCastRaysThroughTheScreenThatTheFlatHitTestDoesNotSee) {
    Screen::setResolution(800, 600);
    // Takes points to the screen and back as rays for both projections, with the camera moved and
    // turned so that a mix-up of axes or spaces would show.
    for (const bool orthographic : {false, true}) {
        Node& eye = Node::create("camera", {}, NodeKind::Plain);
        eye.setLocalPosition({1, 2, -10});
        eye.setLocalEulerAngles({10, 20, 0});
        Camera& camera = eye.addComponent<Camera>();
        camera.orthographic = orthographic;
        camera.fieldOfView = 50;
        for (const Vec3 world : {Vec3(1, 2, 5), Vec3(3, 0, 4), Vec3(-2, 3, 8)}) {
            const Vec3 seen = camera.worldToScreenPoint(world);
            const Ray ray = camera.screenPointToRay(Vec2(seen));
            EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
            // The ray starts on the near plane and passes through the point.
            EXPECT_NEAR(glm::dot(ray.origin - eye.worldPosition(), eye.forward()), camera.nearClipPlane, 1e-4f);
            // The direction has length 1, so this dot product is the distance along the ray to the
            // place nearest the point.
            const Vec3 closest = ray.at(glm::dot(world - ray.origin, ray.direction));
            EXPECT_LT(glm::distance(closest, world), 1e-3f) << orthographic << show(world);
        }
        // Leaves the camera made below as the only one for Camera::main() to find.
        eye.destroy();
    }

    Node& eye = Node::create("camera", {}, NodeKind::Plain);
    eye.addComponent<Camera>().orthographic = false;
    Node& canvas = Node::create("canvas");
    canvas.addComponent<Canvas>();
    Node& box = Node::create("box", {}, NodeKind::Plain);
    box.setLocalPosition({0, 0, 5});
    box.addComponent<BoxCollider>();
    // Called directly, as no frame is run here to bring the canvas up to date.
    fitCanvases();
    const Vec2 middle = Screen::size() / 2.0f;
    EXPECT_EQ(Physics::raycast(Camera::main()->screenPointToRay(middle))->node, &box);
    EXPECT_EQ(graphicAt(middle), nullptr);
    // And the other way round: a picture on the screen is no collider.
    Node& image = Node::create("image", canvas);
    image.addComponent<Image>();
    // Spread over the canvas, the image covers the middle of the screen, where the ray to the box
    // starts.
    image.fillParent();
    EXPECT_EQ(graphicAt(middle), image.findComponent<Image>());
    EXPECT_EQ(Physics::raycast(Camera::main()->screenPointToRay(middle))->node, &box);
}

} // namespace
} // namespace engine
