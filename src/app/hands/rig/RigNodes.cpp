#include "app/hands/rig/RigNodes.h"

#include "app/hands/GuitaBodyCtr.h"
#include "app/hands/PointCtr.h"
#include "app/hands/rig/FretGrid.h"
#include "app/hands/rig/HandGeometry.h"
#include "engine/graphics/Camera.h"

#include <fmt/format.h>

namespace app {

engine::Node& rigNode(engine::Node& parent, std::string name, Vec3 position) {
    engine::Node& node = engine::Node::create(std::move(name), parent, engine::NodeKind::Plain);
    node.setLocalPosition(position);
    return node;
}

PointCtr& buildInstrumentNodes(engine::Node& guitar, GuitaBodyCtr& body, const InstrumentMetrics& metrics) {
    body.qinshen.clear();
    for (const char* part : {"body", "neck", "fretboard", "headstock"})
        body.qinshen.emplace_back(rigNode(guitar, part));
    body.qinxian.clear();
    for (int string = 0; string < metrics.strings; ++string) {
        const auto ends = stringEnds(metrics, string);
        engine::Node& line = rigNode(guitar, fmt::format("string{}", string + 1), (ends[0] + ends[1]) / 2.0f);
        // Its own y runs along the string, so that its -x is sideways, across the neck.
        line.setLocalEulerAngles({0, 0, 270});
        body.qinxian.emplace_back(line);
    }
    engine::Node& grid = rigNode(guitar, "Point");
    buildFretGrid(grid, metrics);
    return grid.addComponent<PointCtr>();
}

FingerChain buildLeftFinger(engine::Node& wrist, const InstrumentMetrics& metrics, int finger,
                            const std::function<std::string(int joint)>& jointName) {
    const HandGeometry::FingerBones& bones = HandGeometry::leftFingers()[size_t(finger)];
    engine::Node& knuckle = rigNode(wrist, jointName(0), bones.knuckle);
    knuckle.setLocalRotation(HandGeometry::knuckleRotation(metrics, finger));
    FingerChain chain{&knuckle, nullptr, &knuckle};
    const int count = finger == 0 ? 2 : 3;
    for (int bone = 0; bone < count; ++bone) {
        chain.tip = &rigNode(*chain.tip, jointName(bone + 1), {0, bones.bones[size_t(bone)], 0});
        chain.middle = chain.middle ? chain.middle : chain.tip;
    }
    return chain;
}

engine::Camera& addViewCamera(engine::Node& node, base::Color background) {
    engine::Camera& view = node.addComponent<engine::Camera>();
    view.isMain = false;
    view.orthographic = false;
    view.fieldOfView = 40;
    view.nearClipPlane = 0.01f;
    view.farClipPlane = 10;
    view.backgroundColor = background;
    return view;
}

} // namespace app
