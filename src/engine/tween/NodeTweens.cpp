// The tweens that move a node.
#include "engine/tween/Tween.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

// Each step reads the whole vector afresh and writes it back with one component changed, so an x
// tween and a y tween can run on one node without undoing each other.
template <class Vector>
Tween alongAxis(const NodeTweenTarget& target, Vector (Node::*get)() const, void (Node::*set)(Vector), int axis,
                float end, float duration) {
    const auto setAxis = [=](Node& node, float value) {
        Vector vector = (node.*get)();
        vector[axis] = value;
        (node.*set)(vector);
    };
    return target.to([=](Node& node) { return (node.*get)()[axis]; }, setAxis, end, duration);
}

// The offsets that a shake passes through, from rest to rest.
std::vector<Vec2> shakeOffsets(int swings, Vec2 strength, float randomness) {
    // Seeded with the number of swings, so two shakes with the same arguments pass through the
    // same offsets.
    std::minstd_rand random(swings);
    std::uniform_real_distribution<float> stray(-randomness, randomness);
    // `swings` stretches have `swings + 1` ends; the loop leaves the first and the last at zero,
    // the rest on either side.
    std::vector<Vec2> offsets(swings + 1, Vec2(0));
    float angle = 0;
    for (int i = 1; i < swings; ++i) {
        const float fade = 1 - static_cast<float>(i - 1) / swings;
        offsets[i] = Vec2(std::cos(angle), std::sin(angle)) * strength * fade;
        angle += glm::radians(180 + stray(random));
    }
    return offsets;
}

// The offsets of a punch, from rest through the hit and the swings back to rest.
std::vector<Vec3> punchOffsets(int swings, Vec3 punch, float elasticity) {
    std::vector<Vec3> offsets(swings + 1, Vec3(0));
    float reach = 1;
    for (int i = 1; i < swings; ++i) {
        const float fade = 1 - static_cast<float>(i - 1) / swings;
        // With 4 swings and an elasticity of 0.5, `reach` runs 1, -0.5, 0.25 and `fade` 1, 0.75,
        // 0.5, so the offsets are 1, -0.375 and 0.125 times the punch.
        offsets[i] = punch * (reach * fade);
        reach *= -std::clamp(elasticity, 0.0f, 1.0f);
    }
    return offsets;
}

/// Moves a position of the node through `offsets` at an even pace, adding to it, so that overlapping moves still leave
/// the node where they take it.
template <class Vector>
Tween::Step offsetWalk(Node& node, Vector (Node::*get)() const, void (Node::*set)(Vector),
                       std::vector<Vector> offsets) {
    const int swings = static_cast<int>(offsets.size()) - 1;
    // `applied` keeps the offset of the previous step between calls, so that a step adds just the
    // difference to wherever the node is now.
    return [&node, get, set, swings, offsets = std::move(offsets), applied = Vector(0)](float t) mutable {
        // With 4 swings, t = 0.6 gives 2.4: 0.4 of the way from offset 2 to offset 3. At t = 1 the
        // clamp holds the stretch at 3, which keeps `swing + 1` inside the vector, and the mix
        // lands on the last offset.
        const int swing = std::clamp(static_cast<int>(t * swings), 0, swings - 1);
        const Vector offset = glm::mix(offsets[swing], offsets[swing + 1], t * swings - swing);
        (node.*set)((node.*get)() + offset - std::exchange(applied, offset));
    };
}

} // namespace

Tween NodeTweenTarget::anchoredPosition(Vec2 end, float duration) const {
    return to(&Node::anchoredPosition, &Node::setAnchoredPosition, end, duration);
}

Tween NodeTweenTarget::anchoredX(float end, float duration) const {
    return alongAxis(*this, &Node::anchoredPosition, &Node::setAnchoredPosition, 0, end, duration);
}

Tween NodeTweenTarget::anchoredY(float end, float duration) const {
    return alongAxis(*this, &Node::anchoredPosition, &Node::setAnchoredPosition, 1, end, duration);
}

Tween NodeTweenTarget::localPosition(Vec3 end, float duration) const {
    return to(&Node::localPosition, &Node::setLocalPosition, end, duration);
}

Tween NodeTweenTarget::worldPosition(Vec3 end, float duration) const {
    return to(&Node::worldPosition, &Node::setWorldPosition, end, duration);
}

Tween NodeTweenTarget::sizeDelta(Vec2 end, float duration) const {
    return to(&Node::sizeDelta, &Node::setSizeDelta, end, duration);
}

Tween NodeTweenTarget::scale(Vec3 end, float duration) const {
    return to(&Node::localScale, &Node::setLocalScale, end, duration);
}

Tween NodeTweenTarget::rotation(Vec3 end, float duration) const {
    return to(&Node::localEulerAngles, &Node::setLocalEulerAngles, end, duration);
}

// A `Quat` makes `to` pick the engine's own `mix`, a slerp, where the Euler angles of `rotation`
// are mixed as three separate numbers.
Tween NodeTweenTarget::localRotation(Quat end, float duration) const {
    return to(&Node::localRotation, &Node::setLocalRotation, end, duration);
}

Tween NodeTweenTarget::worldRotation(Quat end, float duration) const {
    return to(&Node::worldRotation, &Node::setWorldRotation, end, duration);
}

Tween NodeTweenTarget::jump(Vec3 end, float height, int count, float duration) const {
    const auto begin = [=, &node = _target]() -> Tween::Step {
        return [=, &node, start = node.localPosition()](float t) {
            // Runs from 0 to 1 within each arc; the parabola below is 0 at both ends and reaches
            // `height` at 0.5. With 2 arcs, t = 0.25 is the top of the first, and t = 1 wraps to
            // 0, on the ground at `end`.
            const float arc = glm::fract(t * count);
            node.setLocalPosition(glm::mix(start, end, t) + Vec3(0, 4 * height * arc * (1 - arc), 0));
        };
    };
    // Under the default ease the arcs would take unequal times.
    return Tween(_target, duration, begin).ease(Ease::Linear);
}

Tween NodeTweenTarget::shake(float duration, Vec2 strength, int vibrato, float randomness) const {
    // At least 2, so that one offset lies between the two ends at rest; 10 a second for 0.5
    // seconds gives 5.
    const int swings = std::max(2, static_cast<int>(vibrato * duration));
    // The offsets are worked out when the tween is made, but the node is first read when it
    // begins.
    const auto begin = [&node = _target, offsets = shakeOffsets(swings, strength, randomness)]() -> Tween::Step {
        return offsetWalk(node, &Node::anchoredPosition, &Node::setAnchoredPosition, offsets);
    };
    return Tween(_target, duration, begin).ease(Ease::Linear);
}

Tween NodeTweenTarget::punchPosition(Vec3 punch, float duration, int vibrato, float elasticity) const {
    const int swings = std::max(2, static_cast<int>(std::max(vibrato, 1) * duration) + 1);
    const auto begin = [&node = _target, offsets = punchOffsets(swings, punch, elasticity)]() -> Tween::Step {
        return offsetWalk(node, &Node::localPosition, &Node::setLocalPosition, offsets);
    };
    return Tween(_target, duration, begin).ease(Ease::Linear);
}

} // namespace engine
