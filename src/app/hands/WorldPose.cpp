#include "app/hands/WorldPose.h"

#include "engine/world/MeshRenderer.h"

#include <memory>
#include <optional>

namespace app {

namespace {

// Keeps a string's colour until its mesh renderer carries it.
class LineColor : public Component {
public:
    static void describe(Schema<LineColor> schema) { schema.field("color", &LineColor::color); }
    Color color = plainString;
};

REGISTER_COMPONENT(LineColor);

} // namespace

Tween moveWorld(Node& node, Vec3 end, float duration) {
    return tween(node).to([](Node& moved) { return moved.worldPosition(); },
                          [](Node& moved, Vec3 position) { moved.setWorldPosition(position); }, end, duration);
}

Tween turnWorld(Node& node, Vec3 endDegrees, float duration) {
    // The start is read when the tween begins, as the other tweens read theirs.
    auto start = std::make_shared<std::optional<Quat>>();
    const Quat end = fromEulerAngles(endDegrees);
    return tween(node).number(0, 1, duration, [&node, start, end](float t) {
        if (!*start)
            *start = node.worldRotation();
        node.setWorldRotation(base::slerp(**start, end, t));
    });
}

// A string drawn by a mesh shows the colour on its material; a bare one keeps it on a component of its own.
void setLineColor(Node& string, Color color) {
    if (MeshRenderer* renderer = string.findComponent<MeshRenderer>())
        renderer->material().setColor(lineColorName, color);
    else
        string.ensureComponent<LineColor>().color = color;
}

Color lineColorOf(const Node& string) {
    if (const MeshRenderer* renderer = string.findComponent<MeshRenderer>())
        return renderer->material().color(lineColorName);
    const LineColor* found = string.findComponent<LineColor>();
    return found ? found->color : plainString;
}

} // namespace app
