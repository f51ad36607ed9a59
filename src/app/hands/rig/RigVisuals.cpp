#include "app/hands/rig/RigVisuals.h"

#include "app/hands/StringColor.h"
#include "app/hands/rig/HandGeometry.h"
#include "app/hands/rig/HandModel.h"
#include "app/hands/rig/InstrumentModel.h"
#include "app/hands/rig/RigNodes.h"
#include "engine/world/IkChain.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"

#include <fmt/format.h>

namespace app {

using namespace engine;

namespace {

MeshRenderer& show(Node& node, Mesh mesh, Material material = Material(MaterialKind::Lit, Color::white())) {
    MeshRenderer& renderer = node.ensureComponent<MeshRenderer>();
    renderer.setMesh(std::move(mesh));
    renderer.setMaterial(std::move(material));
    return renderer;
}

// The bones from a finger's base to its tip, each below the one before.
std::vector<Ref<Node>> chainOf(Node& base) {
    std::vector<Ref<Node>> bones{base};
    for (Node* joint = &base; joint->childCount() > 0;) {
        Node* next = nullptr;
        for (Node* child : joint->children())
            if (child->name() != "skin" && !next)
                next = child;
        if (!next)
            break;
        bones.emplace_back(*next);
        joint = next;
    }
    return bones;
}

// Skin on every bone, tapering to the tip, and a chain that brings the tip to its handle, bending towards the hint.
// Each bone after the first starts inside the round end of the one before, which is as thick there or thicker.
void dressFinger(Node& base, const Ref<Node>& handle, float radius, Vec3 hintFromBase) {
    std::vector<Ref<Node>> bones = chainOf(base);
    const int count = static_cast<int>(bones.size());
    for (int bone = 0; bone + 1 < count; ++bone) {
        const HandGeometry::BoneSkin skin = HandGeometry::boneSkin(radius, bone);
        HandModel::coverBone(*bones[bone], skin.start, skin.end, bone == 0);
    }
    IkChain& chain = base.addComponent<IkChain>();
    chain.bones = bones;
    chain.target = handle;
    chain.hint = rigNode(*base.parent(), base.name() + "_hint", base.localPosition() + hintFromBase);
    chain.iterations = 16;
}

// A forearm that turns with the wrist, for a hand that places its wrist at the arm's end.
void fixForearm(Node& wrist) {
    Node& forearm = rigNode(wrist, "forearm", {0.09f, 0.02f, 0.05f});
    forearm.setLocalRotation(base::fromToRotation({0, 1, 0}, {-0.09f, -0.02f, -0.05f}));
    show(forearm, engine::MeshBuilder::taperedCapsule(0.028f, 0.023f, 0.2f, 24),
         Material(MaterialKind::Lit, HandModel::skin));
}

// A forearm that rests on the body's edge and turns there each frame to reach the wrist, so that a stroke moves it
// only as much as the wrist itself moves.
void hangForearm(Node& wrist, const Forearm& arm) {
    Node& onEdge = rigNode(*wrist.parent(), "forearm", arm.onEdge);
    const Vec3 toWrist = arm.wrist - arm.onEdge;
    onEdge.setLocalRotation(base::fromToRotation({0, 1, 0}, toWrist));
    const float reach = glm::length(toWrist);
    Node& end = rigNode(onEdge, "forearm_end", {0, reach, 0});
    Node& skin = rigNode(onEdge, "skin", {0, (reach - arm.overhang) / 2, 0});
    show(skin,
         engine::MeshBuilder::taperedCapsule(arm.elbowRadius, arm.wristRadius,
                                             reach + arm.overhang + arm.elbowRadius + arm.wristRadius, 24),
         Material(MaterialKind::Lit, HandModel::skin));
    IkChain& chain = onEdge.addComponent<IkChain>();
    chain.bones = {onEdge, end};
    chain.target = wrist;
}

} // namespace

engine::Layer frontLayer() {
    return engine::Layer::named(frontLayerName);
}

engine::Layer leftHandLayer() {
    return engine::Layer::named("LeftHand");
}

void dressInstrument(const InstrumentMetrics& metrics, const RigParts& parts) {
    Node& guitar = *parts.guitar;
    show(guitar.at("body"), InstrumentModel::body(metrics));
    show(guitar.at("neck"), InstrumentModel::neck(metrics));
    show(guitar.at("fretboard"), InstrumentModel::fretboard(metrics));
    show(guitar.at("headstock"), InstrumentModel::headstock(metrics));
    show(rigNode(guitar, "hardware"), InstrumentModel::hardware(metrics));
    for (int string = 0; string < std::ssize(parts.strings); ++string) {
        // Flat, as a line is: a lit thin cylinder is nearly all rim light, which would wash the highlight out.
        Material line(MaterialKind::Unlit, Color::white());
        line.shownColorName = lineColorName;
        line.setColor(lineColorName, plainString);
        show(*parts.strings[string], InstrumentModel::string(metrics, string), std::move(line));
    }
    // A soft key light from above the player's shoulder.
    Node& light = rigNode(guitar, "light", {0.2f, 0.3f, 0.6f});
    light.lookAt(guitar.toWorld({0.2f, 0, 0}));
    light.addComponent<Light>().ambient = {0.34f, 0.33f, 0.34f, 1};
}

void dressLeftHand(const RigParts& parts) {
    Node& wrist = *parts.leftWrist;
    const auto& fingers = HandGeometry::leftFingers();
    // The palm from the wrist to the knuckles, and the forearm that the wrist hangs from.
    Node& palm = rigNode(wrist, "palm", {0.004f, 0.019f, 0.004f});
    palm.setLocalEulerAngles({20, 0, 0});
    show(palm, HandModel::palm(0.062f, 0.082f, 0.026f), Material(MaterialKind::Lit, HandModel::skin));
    Node& forearm = rigNode(wrist, "forearm", {0.0f, -0.09f, -0.05f});
    forearm.setLocalRotation(base::fromToRotation({0, 1, 0}, {0, 0.09f, 0.05f}));
    show(forearm, engine::MeshBuilder::taperedCapsule(0.027f, 0.022f, 0.2f, 24),
         Material(MaterialKind::Lit, HandModel::skin));
    for (int finger = 0; finger < std::ssize(parts.leftFingerBases); ++finger) {
        dressFinger(*parts.leftFingerBases[finger], parts.leftHandles[finger], fingers[finger].radius,
                    HandGeometry::bendHint(finger));
    }
}

void dressRightHand(const RigParts& parts) {
    Node& wrist = *parts.rightWrist;
    Node& palm = rigNode(wrist, "palm", {-0.012f, 0, -0.034f});
    palm.setLocalEulerAngles({90, 0, 0});
    show(palm, HandModel::palm(0.07f, 0.08f, 0.026f), Material(MaterialKind::Lit, HandModel::skin));
    if (parts.rightForearm)
        hangForearm(wrist, *parts.rightForearm);
    else
        fixForearm(wrist);
    // Fingers hang from the knuckles towards their handles, straight until the chains bend them.
    static constexpr std::array<Vec3, 5> knuckles{{{-0.040f, 0.004f, -0.022f},
                                                   {-0.034f, 0, -0.066f},
                                                   {-0.014f, 0, -0.07f},
                                                   {0.006f, 0, -0.067f},
                                                   {0.024f, 0, -0.06f}}};
    static constexpr std::array<float, 5> lengths{0.06f, 0.07f, 0.078f, 0.072f, 0.058f};
    for (int finger = 0; finger < 5 && finger < std::ssize(parts.rightHandles); ++finger) {
        Node& base = rigNode(wrist, fmt::format("finger{}", finger), knuckles[finger]);
        const Vec3 along = glm::normalize(Vec3(0.004f, 0.01f, -1));
        const int count = HandGeometry::rightFingerBones(finger);
        Node* joint = &base;
        for (int bone = 0; bone < count; ++bone)
            joint = &rigNode(*joint, fmt::format("bone{}", bone + 1),
                             along * (lengths[finger] / static_cast<float>(count)));
        dressFinger(base, parts.rightHandles[finger], HandGeometry::rightFingerRadius(finger), {0.03f, 0.04f, -0.02f});
    }
}

} // namespace app
