// How a scroll view's content moves along one axis: stretching past its ends, coasting and springing back.
#pragma once

namespace engine {

/// The positions at which the content covers the view.
struct ScrollRange {
    float min = 0;
    float max = 0;

    float clamp(float position) const;
    /// How far outside the range a position is; negative below it.
    float overshoot(float position) const { return position - clamp(position); }
    float length() const { return max - min; }
};

struct ScrollMotion {
    float position = 0;
    float velocity = 0;
};

/// Where the content shows when the finger has taken it to `pulled`: past an end it gives less and less.
float stretch(float pulled, ScrollRange range, float viewLength);
/// The inverse of `stretch`, for catching content that is still on its way back.
float unstretch(float shown, ScrollRange range, float viewLength);

/// `decelerationRate` is the share of the speed that is left after a second.
ScrollMotion coast(ScrollMotion motion, float decelerationRate, float seconds);
/// Moves towards `target` without swinging, and comes to rest exactly on it. `elasticity` is the time that it lags.
ScrollMotion spring(ScrollMotion motion, float target, float elasticity, float seconds);

} // namespace engine
