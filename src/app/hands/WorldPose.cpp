#include "app/hands/WorldPose.h"

#include <glm/gtc/matrix_access.hpp>

namespace app {

namespace {

Quat rotationOf(const Mat4& matrix) {
    glm::mat3 axes(matrix);
    for (int column = 0; column < 3; ++column) {
        const float length = glm::length(axes[column]);
        if (length > 0)
            axes[column] /= length;
    }
    return glm::normalize(glm::quat_cast(axes));
}

// Keeps a string's colour until its mesh renderer carries it.
class LineColor : public Component {
public:
    static void describe(Schema<LineColor> schema) { schema.field("color", &LineColor::color); }
    Color color = plainString;
};

REGISTER_COMPONENT(LineColor);

} // namespace

Quat worldRotation(const Node& node) { return rotationOf(node.worldMatrix()); }

void setWorldRotation(Node& node, Quat rotation) {
    const Quat parent = node.parent() ? worldRotation(*node.parent()) : Quat(1, 0, 0, 0);
    node.setLocalRotation(glm::normalize(glm::inverse(parent) * rotation));
}

Tween moveWorld(Node& node, Vec3 end, float duration) {
    return tween(node).to([](Node& moved) { return moved.worldPosition(); },
                          [](Node& moved, Vec3 position) { moved.setWorldPosition(position); }, end, duration);
}

Tween turnWorld(Node& node, Vec3 endDegrees, float duration) {
    return tween(node).to([](Node& turned) { return worldEulerAngles(turned); },
                          [](Node& turned, Vec3 degrees) { setWorldEulerAngles(turned, degrees); }, endDegrees,
                          duration);
}

void setLineColor(Node& string, Color color) { string.ensureComponent<LineColor>().color = color; }

Color lineColorOf(const Node& string) {
    const LineColor* found = string.findComponent<LineColor>();
    return found ? found->color : plainString;
}

} // namespace app
