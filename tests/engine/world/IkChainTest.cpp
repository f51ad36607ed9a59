/*
 * Runs the chain solver on a rig of four bones, mostly by calling solve directly and once through
 * the frame loop. Tests place the target, set joints or a hint, solve, and then measure where the
 * last bone stands and how the others have turned. The pose stays from one solve to the next, so a
 * test that needs a known start sets the bones' rotations itself and, where the rest pose matters,
 * calls captureRest after that.
 */
#include "engine/world/IkChain.h"

#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

#include <random>

namespace engine {
namespace {

std::string show(Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

/// Moves a node in its update, as an owner moves a chain's target.
class Mover : public Component {
public:
    static void describe(Schema<Mover>) {}
    // Runs in the update step, so a chain that solved before it would aim at the target's old
    // place.
    void update() override { node().setWorldPosition(node().worldPosition() + step); }
    Vec3 step{0};
};
REGISTER_COMPONENT(Mover);

class IkChainTest : public testing::Test {
protected:
    void SetUp() override {
        _rig = &plain("rig");
        _target = &plain("target");
        Node* parent = _rig;
        // Each bone stands this far above its parent, the first one on the rig itself. Straight,
        // the chain reaches 0.04 + 0.025 + 0.02 = 0.085, the length that the tests' targets are
        // measured against.
        for (const float length : {0.0f, 0.04f, 0.025f, 0.02f}) {
            Node& bone = plain(fmt::format("bone{}", _bones.size()), parent);
            bone.setLocalPosition({0, length, 0});
            _bones.push_back(&bone);
            parent = &bone;
        }
        _chain = &_rig->addComponent<IkChain>();
        _chain->bones = {_bones.begin(), _bones.end()};
        _chain->target = _target;
    }
    void TearDown() override { Frame::shutDown(); }

    static Node& plain(std::string name, const Ref<Node>& parent = {}) {
        return Node::create(std::move(name), parent, NodeKind::Plain);
    }

    // The last bone marks the end of the chain; turning it does not move this point.
    Vec3 tip() const { return _bones.back()->worldPosition(); }

    /// Puts the joints at these bends about z and returns where the tip goes, then straightens them again.
    Vec3 tipWhenBent(std::initializer_list<float> degrees) {
        int i = 0;
        for (const float angle : degrees)
            _bones[i++]->setLocalEulerAngles({0, 0, angle});
        const Vec3 place = tip();
        for (Node* bone : _bones)
            bone->setLocalRotation(Quat(1, 0, 0, 0));
        return place;
    }

    std::vector<Quat> pose() const {
        std::vector<Quat> rotations;
        for (const Node* bone : _bones)
            rotations.push_back(bone->localRotation());
        return rotations;
    }

    Node* _rig = nullptr;
    Node* _target = nullptr;
    std::vector<Node*> _bones;
    IkChain* _chain = nullptr;
    std::vector<LogLine> _lines;
    // Declared after _lines, so it is destroyed first and no log line can arrive at a vector that
    // is gone.
    LogSubscription _log{[this](const LogLine& line) { _lines.push_back(line); }};
};

TEST_F(IkChainTest, BringsAReachableTipToItsTargetInTenIterations) {
    struct Row {
        const char* what;
        Vec3 rig;
        Vec3 target;
    };
    const Row rows[] = {
        {"ahead and aside", {0, 0, 0}, {0.03f, 0.05f, 0.02f}},
        {"nearly straight", {0, 0, 0}, {0.001f, 0.084f, 0}},
        {"bent back", {0, 0, 0}, {-0.04f, 0.03f, 0.01f}},
        {"close to the root", {0, 0, 0}, {0.02f, 0.02f, -0.01f}},
        {"below the root", {0, 0, 0}, {0.01f, -0.05f, 0.02f}},
        {"far from the origin", {0, -1000, 0}, {0.03f, -999.95f, 0.02f}},
    };
    for (const Row& row : rows) {
        for (Node* bone : _bones)
            bone->setLocalRotation(Quat(1, 0, 0, 0));
        _rig->setLocalPosition(row.rig);
        _target->setLocalPosition(row.target);
        // Taken after the bones are straightened and the rig is moved, so no row starts from the
        // bend of the one before.
        _chain->captureRest();
        EXPECT_TRUE(_chain->solve()) << row.what << ": " << _chain->reachGap();
        // Measured in double precision: near 1000 neighbouring floats lie about 0.00006 apart,
        // which would use up much of the tolerance of 0.0001.
        EXPECT_LE(glm::distance(DVec3(_bones.back()->preciseWorldMatrix()[3]), DVec3(row.target)), 1e-4) << row.what;
        // The bones keep their lengths: only joints turn.
        EXPECT_NEAR(glm::distance(_bones[1]->worldPosition(), _bones[0]->worldPosition()), 0.04f, 1e-5f) << row.what;
    }
}

TEST_F(IkChainTest, ReachesTargetsAllAroundFromWhereverItWas) {
    // Each target from the pose that the last one left, as a chain follows a target that jumps about.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    int missed = 0;
    for (int trial = 0; trial < 300; ++trial) {
        Vec3 direction(unit(random), unit(random), unit(random));
        // A direction this short is skipped, since a zero vector has no direction to normalize.
        if (glm::length(direction) < 0.1f)
            continue;
        // Runs from 0.25 to 0.95 of the chain's length, about 0.021 to 0.081, which leaves out the
        // fully stretched chain.
        const float reach = 0.085f * (0.25f + 0.7f * (unit(random) + 1) / 2);
        _target->setLocalPosition(glm::normalize(direction) * reach);
        if (!_chain->solve()) {
            ++missed;
            ADD_FAILURE() << show(_target->worldPosition()) << " missed by " << _chain->reachGap();
        }
    }
    EXPECT_EQ(missed, 0);
}

TEST_F(IkChainTest, KeepsTheJointsThatItsOwnerDrives) {
    // The goal includes a bend of 40 at joint 1, the angle at which that joint is then held, so
    // the other joints can still reach it.
    const Vec3 goal = tipWhenBent({10, 40, 30});
    _target->setLocalPosition(goal);
    _bones[1]->setLocalEulerAngles({0, 0, 40});
    _chain->joint(1).driven = true;
    const Quat driven = _bones[1]->localRotation();

    for (int frame = 0; frame < 5; ++frame)
        _chain->solve();
    // Compared exactly: the solver may not even rewrite a driven joint with a rounded value.
    EXPECT_EQ(_bones[1]->localRotation(), driven);
    EXPECT_LE(_chain->reachGap(), 1e-4f);

    // The owner turns it on; the others follow.
    _bones[1]->setLocalEulerAngles({0, 0, 45});
    for (int frame = 0; frame < 5; ++frame)
        _chain->solve();
    EXPECT_LT(glm::distance(_bones[1]->localEulerAngles(), Vec3(0, 0, 45)), 1e-3f);
    EXPECT_LE(_chain->reachGap(), 1e-4f);
}

TEST_F(IkChainTest, TurnsHingesOnlyAboutTheirAxesAndWithinTheirLimits) {
    // The fourth bone is the tip and gets no hinge, as its turning does not move the end.
    for (int i = 0; i < 3; ++i) {
        _chain->joint(i).hingeAxis = {0, 0, 1};
        _chain->joint(i).minAngle = 0;
        _chain->joint(i).maxAngle = 70;
    }
    struct Row {
        const char* what;
        Vec3 target;
        bool reachable;
    };
    // tipWhenBent moves the bones while this table is built and leaves them straight. After that,
    // each row goes on from the pose of the one before.
    const Row rows[] = {
        {"within the limits", tipWhenBent({20, 50, 30}), true}, {"at the limits", tipWhenBent({70, 70, 70}), true},
        {"beyond them", tipWhenBent({0, 90, 90}), false},       {"the other way", tipWhenBent({-20, -30, 0}), false},
        {"off the plane", {0.03f, 0.05f, 0.02f}, false},
    };
    for (const Row& row : rows) {
        _target->setLocalPosition(row.target);
        for (int frame = 0; frame < 20; ++frame)
            _chain->solve();
        // Rows out of reach are not judged by their gap, but the axis and limit checks below hold
        // for them too.
        if (row.reachable) {
            EXPECT_LE(_chain->reachGap(), 1e-4f) << row.what;
        }
        for (int i = 0; i < 3; ++i) {
            const Vec3 euler = _bones[i]->localEulerAngles();
            EXPECT_LT(glm::length(Vec2(euler.x, euler.y)), 1e-3f) << row.what << " " << i << show(euler);
            // Angles may come back as 0 to 360, so 350 is read as -10 before it is held against
            // the limits.
            const float bend = euler.z > 180 ? euler.z - 360 : euler.z;
            EXPECT_GE(bend, -1e-3f) << row.what << " " << i;
            EXPECT_LE(bend, 70 + 1e-3f) << row.what << " " << i;
        }
    }
}

TEST_F(IkChainTest, SettlesWithoutJitterWhenTheTargetIsOutOfReach) {
    for (const bool hinged : {false, true}) {
        for (int i = 0; i < 3; ++i) {
            _bones[i]->setLocalEulerAngles({0, 0, 20});
            // An axis of zero leaves the joint free to turn any way.
            _chain->joint(i).hingeAxis = hinged ? Vec3(0, 0, 1) : Vec3(0);
        }
        _chain->captureRest();
        // About 0.36 away, far beyond 0.085. With hinges about z the target stays in their plane,
        // so that the chain can still point straight at it.
        _target->setLocalPosition({0.3f, 0.2f, hinged ? 0.0f : 0.1f});
        for (int frame = 0; frame < 60; ++frame)
            _chain->solve();
        const std::vector<Quat> settled = pose();
        // One more solve after 60 must report failure and yet leave the pose as it is; a chain
        // that hunts for the target would keep turning.
        EXPECT_FALSE(_chain->solve());
        for (int i = 0; i < 4; ++i)
            EXPECT_LT(angleBetween(pose()[i], settled[i]), 1e-3f) << hinged << " " << i;
        // Stretched out towards the target.
        const Vec3 towards = glm::normalize(_target->worldPosition() - _bones[0]->worldPosition());
        // A dot product of 0.9999 allows an angle of about 0.8 degrees.
        EXPECT_GT(glm::dot(glm::normalize(tip() - _bones[0]->worldPosition()), towards), 0.9999f) << hinged;
    }
}

TEST_F(IkChainTest, BendsTowardsTheHint) {
    Node& hint = plain("hint");
    _chain->hint = hint;
    // At 0.06 the chain of 0.085 has to bend, and with the target straight above the root it could
    // do so to any side; the hint decides.
    _target->setLocalPosition({0, 0.06f, 0});
    // The second side starts from the pose bent towards the first, so the chain has to swing over.
    for (const float side : {1.0f, -1.0f}) {
        hint.setLocalPosition({side * 0.1f, 0.03f, 0.05f});
        for (int frame = 0; frame < 30; ++frame)
            _chain->solve();
        EXPECT_LE(_chain->reachGap(), 1e-4f);
        const Vec3 middle = (_bones[1]->worldPosition() + _bones[2]->worldPosition()) / 2.0f;
        // The line from root to target runs along y, so y is dropped and just the sideways parts
        // are compared.
        EXPECT_GT(glm::dot(middle, hint.worldPosition() * Vec3(1, 0, 1)), 0) << side << show(middle);
    }
}

TEST_F(IkChainTest, SolvesInTheFrameAfterTheOwnersHaveMovedTheTarget) {
    _target->setLocalPosition({0.03f, 0.05f, 0.02f});
    // The target moves 0.001 in each update, ten times the tolerance below, so solving a step too
    // early would show.
    _target->addComponent<Mover>().step = {0.001f, 0, 0};
    for (int frame = 0; frame < 3; ++frame) {
        Frame::begin(1 / 60.0);
        Frame::update();
        Frame::lateUpdate();
        EXPECT_LE(glm::distance(tip(), _target->worldPosition()), 1e-4f) << frame;
        Frame::end();
    }
    _chain->setEnabled(false);
    const Vec3 before = tip();
    Frame::begin(1 / 60.0);
    Frame::update();
    Frame::lateUpdate();
    Frame::end();
    // The target has moved on in this frame, but the disabled chain stays exactly where it was.
    EXPECT_EQ(tip(), before);
}

TEST_F(IkChainTest, LogsABrokenChainOnceAndLeavesItBe) {
    // The bones are out of order: bone 2 is the child of bone 1, not its parent.
    _chain->bones = {_bones[2], _bones[1], _bones[3]};
    const std::vector<Quat> before = pose();
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_FALSE(_chain->solve());
    EXPECT_EQ(pose(), before);
    // Three failed solves of the same broken chain give one line.
    EXPECT_EQ(_lines.size(), 1u);
    // Bones between two members may be left out. Bones 0 and 3 stand 0.085 apart, so one turn at
    // the root brings the tip to the target.
    _chain->bones = {_bones[0], _bones[3]};
    _target->setLocalPosition({0.085f, 0, 0});
    EXPECT_TRUE(_chain->solve());
    _bones[3]->destroy();
    EXPECT_FALSE(_chain->solve());
    _chain->target = {};
    _chain->bones = {_bones[0], _bones[1]};
    EXPECT_FALSE(_chain->solve());
    // The destroyed tip and the missing target fail both times but add one line between them.
    EXPECT_EQ(_lines.size(), 2u);
}

TEST_F(IkChainTest, KeepsItsSideWhenTheTargetComesInAndOutOfReach) {
    // The chain is 0.085 long: the target steps just beyond that and back within, a little off the line each time,
    // as a hand reaching across the neck does.
    Node& hint = plain("hint");
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(-1, 1);
    for (const bool hinted : {true, false}) {
        _chain->hint = hinted ? Ref<Node>(hint) : Ref<Node>();
        hint.setLocalPosition({0.1f, 0.03f, 0.05f});
        Vec3 side(0);
        for (int frame = 0; frame < 60; ++frame) {
            const bool within = frame % 2 == 0;
            // Even frames put the target 0.0841 to 0.0849 up, within reach, and odd ones at
            // 0.0855, where the chain can only stretch.
            _target->setLocalPosition(
                {0.0001f * unit(random), within ? 0.0845f + 0.0004f * unit(random) : 0.0855f, 0.0001f * unit(random)});
            const std::vector<Quat> before = pose();
            _chain->solve();
            // Each joint turns by no more than the bend that the step in reach asks, about 10 degrees, and not
            // about the chain's length.
            for (int i = 0; i < 4; ++i)
                EXPECT_LT(angleBetween(before[i], pose()[i]), 15) << hinted << " " << frame << " " << i;
            // Stretched out, the chain has no bulge worth comparing.
            if (!within)
                continue;
            const Vec3 bulge = (_bones[1]->worldPosition() + _bones[2]->worldPosition()) / 2.0f * Vec3(1, 0, 1);
            // Zero means that no side is set yet. With a hint the side is the hint's; without one,
            // the first bulge sets it and later ones must agree.
            if (side == Vec3(0))
                side = hinted ? hint.worldPosition() * Vec3(1, 0, 1) : bulge;
            EXPECT_GT(glm::dot(bulge, side), 0) << hinted << " " << frame << show(bulge);
        }
    }
}

} // namespace
} // namespace engine
