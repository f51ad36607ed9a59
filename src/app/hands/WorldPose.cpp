#include "app/hands/WorldPose.h"

#include <memory>
#include <optional>

using namespace engine;

namespace app {

Tween moveWorld(Node& node, Vec3 end, float duration) {
    // A node that already stands where the end puts it stays put: a world position read back through the rig's
    // parents, far from the origin, is a rounding away from the one set, and a move across that hair would shift the
    // node, and what rides on it, by a little every frame, so that a still view would be drawn afresh for nothing.
    const auto arrived = [end](const Node& moved) {
        return moved.localPosition() == (moved.parent() ? moved.parent()->toLocal(end) : end);
    };
    return tween(node).to([](Node& moved) { return moved.worldPosition(); },
                          [arrived](Node& moved, Vec3 position) {
                              if (!arrived(moved))
                                  moved.setWorldPosition(position);
                          },
                          end, duration);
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

} // namespace app
