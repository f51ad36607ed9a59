#include "app/handsolver/HandSolverScene.h"

#include "app/core/scenes/AISceneManager.h"
#include "app/hands/rig/HandModel.h"
#include "app/hands/rig/LibraryShapes.h"
#include "app/hands/rig/RigNodes.h"
#include "app/handsolver/OldHandRigs.h"
#include "base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RawImage.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/world/MeshBuilder.h"
#include "engine/world/MeshRenderer.h"
#include "platform/score/chords/ChordBook.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace app {

namespace {

using Kind = HandSolverScene::RigKind;

const std::pair<std::string_view, Kind> rigNames[] = {
    {"left", Kind::Left}, {"test", Kind::Test}, {"right", Kind::Right}, {"joint", Kind::Joint}};

// Covers every link from `joint` down its chains with skin, thinner as the chains go on. The covers carry the mark
// that keeps the joint rig from taking them for joints of its own.
void coverLinks(Node& joint, float radius) {
    const std::vector<Node*> children(joint.children().begin(), joint.children().end());
    for (Node* child : children) {
        if (CC_Joint::isUnwrapped(*child))
            continue;
        const Vec3 link = child->localPosition();
        const float length = glm::length(link);
        if (length > 1e-4f) {
            Node& cover = rigNode(joint, CC_Joint::unwrapped("skin"), link / 2.0f);
            cover.setLocalRotation(base::fromToRotation({0, 1, 0}, link));
            engine::MeshRenderer& renderer = cover.addComponent<engine::MeshRenderer>();
            renderer.setMesh(engine::MeshBuilder::taperedCapsule(radius, radius * 0.85f, length + 1.85f * radius, 16));
            renderer.setMaterial(engine::Material(engine::MaterialKind::Lit, HandModel::skin));
        }
        coverLinks(*child, length > 1e-4f ? std::max(radius * (radius > 0.02f ? 0.75f : 0.85f), 0.006f) : radius);
    }
}

} // namespace

template <class Hand>
Hand& HandSolverScene::placeLeftHand(Node& holder, std::string name) const {
    // The holder is hidden until the rig is whole, so the hand wakes with these set and finds its nodes in place.
    Hand& hand = rigNode(holder, std::move(name)).addComponent<Hand>();
    hand.guitaType = instrument;
    hand.currentChordTotalNum = stringCountOf(instrument);
    return hand;
}

Ref<HandSolverScene> HandSolverScene::current() {
    return Scenes::findComponent<HandSolverScene>();
}

void HandSolverScene::onCreate() {
    const std::string asked = AISceneManager::Instance().GetParams("rig").value_or("");
    const auto named = std::ranges::find(rigNames, asked, &std::pair<std::string_view, Kind>::first);
    if (named == std::end(rigNames)) {
        if (!asked.empty())
            base::logWarning("hand solver scene: there is no rig {}; the left hand stands in", asked);
    } else {
        rig = named->second;
    }
    if (AISceneManager::Instance().GetParams("instrument") == "ukulele")
        instrument = GuitaType::Ukulele;

    Node& holder = rigNode(node(), "HandSolverRig");
    holder.setActive(false);
    switch (rig) {
    case Kind::Left:
        buildLeftHandRig(holder, instrument).setActive(true);
        leftHand = placeLeftHand<LeftHandGestureMgr>(holder, "LeftHandGestureMgr");
        break;
    case Kind::Test:
        buildHandTestRig(holder, instrument).setActive(true);
        leftHand = placeLeftHand<HandTest>(holder, "HandTest");
        break;
    case Kind::Right: rightHand = addRightHand(buildRightHandRig(holder)); break;
    case Kind::Joint: buildJointRig(holder); break;
    }
    holder.setActive(true);
    showView(holder);
}

void HandSolverScene::showView(Node& rig) {
    const Ref<engine::Camera> camera = rig.componentInChildren<engine::Camera>();
    const Ref<engine::RawImage> image = Scenes::findComponent<engine::RawImage>();
    if (!camera || !image) {
        if (image)
            image->node().setActive(false);
        return;
    }
    view = engine::RenderTexture(engine::PixelSize{1334, 750});
    camera->targetTexture = view;
    image->setTexture(view.texture());
}

void HandSolverScene::update() {
    if (!jointTarget || Input::touchCount() == 0) {
        _dragFrom.reset();
        return;
    }
    // The buttons take the top 160 units of the screen.
    constexpr float buttonRows = 160;
    const Touch touch = Input::touch(0);
    if (touch.phase == TouchPhase::Began) {
        _dragFrom.reset();
        if (touch.position.y < Screen::size().y - buttonRows)
            _dragFrom = touch.position;
        return;
    }
    const Ref<engine::Camera> camera = node().componentInChildren<engine::Camera>();
    if (!_dragFrom || !camera || touch.phase == TouchPhase::Stationary)
        return;
    // A unit of the screen is this far at the target's depth: the view fills the screen's height.
    const Node& eye = camera->node();
    const float depth = glm::dot(jointTarget->worldPosition() - eye.worldPosition(), eye.forward());
    const float perUnit = 2 * depth * std::tan(glm::radians(camera->fieldOfView) / 2) / Screen::size().y;
    const Vec2 moved = touch.position - *_dragFrom;
    jointTarget->setWorldPosition(jointTarget->worldPosition() +
                                  (eye.right() * moved.x + eye.up() * moved.y) * perUnit);
    _dragFrom = touch.position;
    if (touch.phase == TouchPhase::Ended)
        _dragFrom.reset();
}

void DebugLinesView::lateUpdate() {
    const std::vector<CC_Joint::DebugLine>& lines = CC_Joint::debugLines();
    while (_lines.size() < lines.size()) {
        Node& line = Node::create(fmt::format("debugLine{}", _lines.size()), node(), NodeKind::Plain);
        _lines.emplace_back(line.addComponent<engine::LineRenderer3D>());
    }
    for (size_t i = 0; i < _lines.size(); ++i) {
        engine::LineRenderer3D& line = *_lines[i];
        line.node().setActive(i < lines.size());
        if (i >= lines.size())
            continue;
        line.points = {lines[i].from, lines[i].to};
        line.color = lines[i].color;
        line.width = 3;
    }
}

void HandSolverScene::buildJointRig(Node& parent) {
    Node& root = rigNode(parent, "jointRig", rigStand);
    CC_Joint::C_HandHost& host = root.addComponent<CC_Joint::C_HandHost>();
    CC_Joint::C_Hand& hand = host.o_hand;
    // The arm: shoulder, elbow, wrist, then the row of wrist nodes that carries the palm.
    Node& shoulder = rigNode(root, "shoulder");
    Node& elbow = rigNode(shoulder, "elbow", {0.28f, 0, 0});
    Node& wrist = rigNode(elbow, "wrist", {0.26f, 0, 0});
    Node* row = &wrist;
    std::vector<Ref<Node>> wrists;
    for (int i = 0; i < 4; ++i) {
        row = &rigNode(*row, fmt::format("wrist{}", i), {i == 0 ? 0.f : 0.02f, 0, 0});
        wrists.emplace_back(*row);
    }
    hand.wristObjs = wrists;
    rigNode(*row, CC_Joint::unwrapped("marker"), {0, 0.02f, 0});
    jointTarget = rigNode(root, "armTarget", {0.45f, -0.1f, 0.1f});
    hand.o_arm.jointObjs = {shoulder, elbow, wrist};
    hand.o_arm.jointTargetObj = jointTarget;
    hand.o_arm.orientation = rigNode(root, "elbowHint", {0.25f, 0.3f, -0.2f});
    std::array<CC_Joint::C_JointIkFK*, 5> fingers{&hand.o_finger0, &hand.o_finger1, &hand.o_finger2, &hand.o_finger3,
                                                  &hand.o_finger4};
    for (int finger = 0; finger < 5; ++finger) {
        const float across = 0.018f * float(finger - 2);
        Node& base = rigNode(*row, fmt::format("finger{}_1", finger), {0.03f, 0, across});
        Node& middle = rigNode(base, fmt::format("finger{}_2", finger), {0.03f, 0, 0});
        Node& tip = rigNode(middle, fmt::format("finger{}_3", finger), {0.025f, 0, 0});
        CC_Joint::C_JointIkFK& chain = *fingers[size_t(finger)];
        chain.jointObjs = {base, middle, tip};
        chain.jointTargetObj = rigNode(*jointTarget, fmt::format("fingerTarget{}", finger), {0.07f, -0.02f, across});
        chain.orientation = rigNode(*jointTarget, fmt::format("fingerHint{}", finger), {0.04f, 0.1f, across});
    }
    dressJointRig(root, shoulder);
}

void HandSolverScene::dressJointRig(Node& root, Node& shoulder) {
    coverLinks(shoulder, 0.035f);
    // The target, in the accent colour, where a drag on the view takes it.
    Node& ball = rigNode(*jointTarget, CC_Joint::unwrapped("target"));
    engine::MeshRenderer& renderer = ball.addComponent<engine::MeshRenderer>();
    renderer.setMesh(engine::MeshBuilder::sphere(0.015f, 20));
    renderer.setMaterial(engine::Material(engine::MaterialKind::Lit, Color::rgb(0xFF871B)));
    // From in front of the arm, a little above it, so that the elbow's bend and the fingers' curl show.
    rigCamera(root, {0.32f, 0.25f, 0.75f}, {0.32f, -0.05f, 0}, {0, 1, 0});
    root.addComponent<DebugLinesView>();
}

namespace {

/// A chord of the book as the hand's table: the book writes the lowest string first, the hand the thumb's last.
std::shared_ptr<ChordTable> bookChord(std::string_view name, GuitaType instrument) {
    using namespace platform::score::chords;
    const ChordBook book = chordBookOf(instrument);
    const std::optional<ChordName> chord = ChordName::parse(name);
    const std::optional<Frets> frets = chord ? book.usualShape(*chord) : std::nullopt;
    if (!frets)
        return nullptr;
    const Shape shape = fingered(*frets);
    auto table = std::make_shared<ChordTable>(frets->size());
    for (size_t i = 0; i < frets->size(); ++i)
        (*table)[frets->size() - 1 - i] = {std::max((*frets)[i], 0), shape.fingers[i]};
    return table;
}

} // namespace

void HandSolverPanel::onGui() {
    const Ref<HandSolverScene> scene = HandSolverScene::current();
    if (!scene)
        return;
    setFontSize(26);
    const bool ukulele = scene->instrument == GuitaType::Ukulele;
    // Only the left hands' rigs are made for either instrument; the right hand and the joint rig have one of their own.
    if (scene->leftHand && button({0, 0, 160, 70}, ukulele ? "尤克里里" : "吉他")) {
        StringMap parameters = AISceneManager::Instance().currentParamsDict();
        parameters.set("instrument", ukulele ? "guitar" : "ukulele");
        // The other instrument's rig replaces this one rather than piling a scene on it, and keeps its orientation.
        const ScreenOrientation orientation = AISceneManager::Instance().CurOrientation();
        AISceneManager::Instance().BackScene();
        AISceneManager::Instance().Open("HandSolverScene", parameters, orientation);
        return;
    }
    if (scene->leftHand) {
        static constexpr const char* chords[] = {"C", "G", "Am", "F", "D"};
        for (int i = 0; i < std::ssize(chords); ++i)
            if (button({170.f + 110.f * float(i), 0, 100, 70}, chords[i]))
                if (const auto table = bookChord(chords[i], scene->instrument))
                    scene->leftHand->SetHandPosition(table, {}, _technique);
        // The last digit names the technique and the rest its amount: a plain move, a paddle of two frets, a
        // pizzicato of two steps either way, and a digit that names nothing, for which the hand stays where it is.
        static constexpr int techniques[] = {0, 21, 25, -25, 3};
        for (int i = 0; i < std::ssize(techniques); ++i)
            if (button({170.f + 110.f * float(i), 80, 100, 70},
                       fmt::format("{}{}", techniques[i] == _technique ? "*" : "", techniques[i])))
                _technique = techniques[i];
    }
    if (scene->rightHand) {
        // In line with the left hands' chords where the screen is wide enough for all seven; on a narrower one, as
        // in portrait, from the left edge (the right hand has no switch of instrument there) and on in a second row.
        const float width = Screen::size().x;
        const float left = 170.f + 150.f * float(signalTypeCount) - 10 <= width ? 170.f : 0.f;
        const int perRow = std::clamp(int((width - left + 10) / 150), 1, signalTypeCount);
        for (int i = 0; i < signalTypeCount; ++i)
            if (button({left + 150.f * float(i % perRow), 80.f * float(i / perRow), 140, 70}, _SignalType[i]))
                scene->rightHand->SetData({-1, 2, 3, -1, -1}, {0, 0}, RightHandCtr::SignalType(i), 0.6f);
    }
    if (scene->jointTarget) {
        static constexpr std::pair<const char*, Vec3> nudges[] = {
            {"←", {-0.02f, 0, 0}}, {"→", {0.02f, 0, 0}}, {"↑", {0, 0.02f, 0}}, {"↓", {0, -0.02f, 0}}};
        for (int i = 0; i < std::ssize(nudges); ++i)
            if (button({170.f + 90.f * float(i), 0, 80, 70}, nudges[i].first))
                scene->jointTarget->setLocalPosition(scene->jointTarget->localPosition() + nudges[i].second);
    }
}

REGISTER_COMPONENT(HandSolverScene);
REGISTER_COMPONENT(HandSolverPanel);
REGISTER_COMPONENT(DebugLinesView);

} // namespace app
