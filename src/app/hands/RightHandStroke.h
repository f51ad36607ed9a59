// The rules of the right hand's strokes, as values: which keyframes a stroke blends through and for how long, which
// finger plucks a string, and which strings a stroke's play phase has reached. `RightHandGestureFix` plays them.
#pragma once

#include "app/hands/HandTypes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace app {

/// What carries over from one stroke to the next and picks its start keyframe.
struct StrokeState {
    SignalType lastSignalType = SignalType::e3_NullSweep;
    bool lastIsDefGesture = false;
};

struct KeyframeRef {
    int signal = 0;
    int phase = 0;
    bool operator==(const KeyframeRef&) const = default;
};

inline constexpr KeyframeRef restKeyframe{0, 0};

struct StrokePlan {
    enum class Kind {
        Nothing, ///< An unknown signal: the running blend stops and nothing follows.
        Rest,    ///< To the rest keyframe and stop.
        Pluck,   ///< Single plucks of the listed strings, after a blend to the rest keyframe when `restTime` > 0.
        Stroke,  ///< Start, prepare and play keyframes.
    };
    Kind kind = Kind::Nothing;
    std::optional<KeyframeRef> start;
    KeyframeRef prepare, play;
    float prepareTime = 0, playTime = 0, restTime = 0;
    std::array<int, 2> stringIndexRange{};
    std::vector<int> strings; ///< The stroke's strings as given, with the moving end held to the strings there are.
    bool isUpElastic = false;
    bool stringIsShock = true;
};

/// Empty for an empty string list. `stringObjects` is how many strings the rig has, `scale` the hand's speed scale.
std::optional<StrokePlan> planStroke(std::vector<int> stringArr, SignalType signal, StrokeState& state, GuitaType type,
                                     int stringObjects, float scale);

/// The fingertip (0 thumb to 4 little) that plucks a string: string 1 the ring finger, 2 the middle, 3 the index,
/// the rest the thumb.
inline int pluckFinger(int string) {
    return string < 3 ? 3 - string : 0;
}

/// Marks the strings that a play phase has passed, frame by frame, and says which of them are to vibrate.
class StringSweep {
public:
    explicit StringSweep(int stringObjects) : _marked(std::max(stringObjects, 0), false) {}

    /// The strings to set vibrating now, for the blend's share `lerp` or at its end. The range, the direction and
    /// whether strings sound are the current stroke's, which may have replaced the one that began the sweep.
    std::vector<int> advance(float lerp, bool isEnd, std::array<int, 2> range, bool isUp, bool shock);

private:
    std::vector<bool> _marked;
};

} // namespace app
