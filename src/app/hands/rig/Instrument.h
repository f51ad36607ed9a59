// The measurements of the two generated instruments, and where a fret, a string or a pluck point lies on them. Every
// generator of the rig reads these, so that the fret grid, the strings and the hand agree.
#pragma once

#include "app/hands/HandTypes.h"
#include "base/Math.h"

#include <array>

namespace app {

using base::Vec3;

/// In metres. The neck's own space: x runs from the nut towards the bridge, y across the strings (string 1, the
/// thinnest, at -y), z out of the fretboard towards the player's fingers.
struct InstrumentMetrics {
    GuitaType type;
    int strings;
    int frets;
    float scale;
    float nutSpread;             ///< From the outer strings' centres, at the nut.
    float saddleSpread;          ///< The same at the saddle.
    float action;                ///< The strings' height above the frets.
    std::array<float, 6> gauges; ///< Diameters, string 1 first.
};

const InstrumentMetrics& instrumentMetrics(GuitaType type);

/// From the nut to fret n's wire.
float fretDistance(const InstrumentMetrics& metrics, float fret);
/// Across the neck at a distance from the nut.
float stringOffset(const InstrumentMetrics& metrics, int string, float distance);
/// Half the fretboard's width at a distance from the nut.
float boardHalfWidth(const InstrumentMetrics& metrics, float distance);
/// How far a ball of `radius` about `point` runs into the neck and fretboard, taken as one block under the strings as
/// wide as at the nut, from the nut to the body; 0 when it stays out.
float intoNeck(const InstrumentMetrics& metrics, Vec3 point, float radius);
/// On string `string`'s line at that distance, at the height of the string.
Vec3 onString(const InstrumentMetrics& metrics, int string, float distance);
/// Where a fingertip presses string `string` at fret `fret` (1 and up): a little behind the wire.
Vec3 fretPoint(const InstrumentMetrics& metrics, int string, int fret);
/// The string's two ends, at the nut and at the saddle.
std::array<Vec3, 2> stringEnds(const InstrumentMetrics& metrics, int string);
/// Where a plucking fingertip first goes above string `string` (sub 0), and where it ends the pluck (sub 1).
Vec3 pluckPoint(const InstrumentMetrics& metrics, int string, int sub);

} // namespace app
