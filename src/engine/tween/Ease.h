// The curves along which a tween moves.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutCirc,
    InSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce
};

/// What a tween that names no ease moves along, whatever it moves.
constexpr Ease defaultEase = Ease::OutQuad;

/// Maps 0 to 0 and 1 to 1; the back curves overshoot in between.
float eased(Ease ease, float t);

} // namespace engine
