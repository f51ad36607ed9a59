#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float backOvershoot = 1.70158f; // Ten percent.

float inBack(float t, float overshoot = backOvershoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Each half is a back curve squeezed into half the time, with the overshoot that keeps it at ten percent.
float inOutBack(float t) {
    constexpr float overshoot = backOvershoot * 1.525f;
    return t < 0.5f ? inBack(2 * t, overshoot) / 2 : 1 - inBack(2 - 2 * t, overshoot) / 2;
}

// A fall and three bounces, each a quarter as high as the one before.
float outBounce(float t) {
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float height) { return 1 - height + (x - middle) * (x - middle); };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5f, 1 / 4.0f);
    return x < 2.5f ? arc(2.25f, 1 / 16.0f) : arc(2.625f, 1 / 64.0f);
}

} // namespace

float eased(Ease ease, float t) {
    const float rest = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::OutCirc: return std::sqrt(std::max(1 - rest * rest, 0.0f));
    case Ease::InSine: return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1 - inBack(rest);
    case Ease::InOutBack: return inOutBack(t);
    case Ease::OutBounce: return outBounce(t);
    }
    return t;
}

} // namespace engine
