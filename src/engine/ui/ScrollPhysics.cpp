#include "engine/ui/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The share of the finger's way that the content follows just past an end.
constexpr float give = 0.55f;
/// Units a second, each second. Without it a fling would creep on for many seconds.
constexpr float friction = 240;
constexpr float restDistance = 0.1f;
constexpr float restSpeed = 5;

} // namespace

float ScrollRange::clamp(float position) const {
    return std::clamp(position, min, max);
}

float stretch(float pulled, ScrollRange range, float viewLength) {
    if (viewLength <= 0)
        return range.clamp(pulled);
    const float followed = range.overshoot(pulled) * give;
    return range.clamp(pulled) + followed * viewLength / (std::abs(followed) + viewLength);
}

float unstretch(float shown, ScrollRange range, float viewLength) {
    const float overshoot = range.overshoot(shown);
    if (std::abs(overshoot) >= viewLength)
        return shown;
    return range.clamp(shown) + overshoot * viewLength / (viewLength - std::abs(overshoot)) / give;
}

ScrollMotion coast(ScrollMotion motion, float decelerationRate, float seconds) {
    const float speed = std::abs(motion.velocity) * std::pow(decelerationRate, seconds) - friction * seconds;
    const float velocity = speed > 0 ? std::copysign(speed, motion.velocity) : 0;
    return {motion.position + velocity * seconds, velocity};
}

ScrollMotion spring(ScrollMotion motion, float target, float elasticity, float seconds) {
    if (elasticity <= 0)
        return {target, 0};

    // The exact path of a critically damped spring, so that a long frame cannot make it swing.
    const float stiffness = 2 / elasticity;
    const float decay = std::exp(-stiffness * seconds);
    const float distance = motion.position - target;
    const float drift = (motion.velocity + stiffness * distance) * seconds;
    const ScrollMotion next{target + (distance + drift) * decay, (motion.velocity - stiffness * drift) * decay};

    const bool atRest = std::abs(next.position - target) < restDistance && std::abs(next.velocity) < restSpeed;
    return atRest ? ScrollMotion{target, 0} : next;
}

} // namespace engine
