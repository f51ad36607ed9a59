// Poses the generated left hand for a chord shape: finds where its wrist stands and how it turns for that shape at
// the first frets, so that every finger that presses can reach its point with its chain of joints, bent rather than
// stretched, the fingers that press nothing hover over the strings out of the others' way, their skin clear of the
// others' along the jointed chains, and no knuckle or finger runs through the neck. The rig takes its thumb and barre poses from it.
#pragma once

#include "app/hands/ChordInfor.h"
#include "app/hands/rig/Instrument.h"

#include <span>

namespace app::WristPoseFit {

struct WristPose {
    Vec3 position{0};    ///< In the neck's space, before the shift along the neck to the chord's core fret.
    Vec3 eulerAngles{0}; ///< Degrees, about z, then x, then y; each kept near 0 so that blends do not cross 360.
};

/// How far the chord's pressing fingers are from reaching comfortably from `pose`, how far the resting ones are from
/// hovering over the fretboard clear of them, and how deep the hand runs into the neck: 0 when nothing is wrong,
/// larger the worse.
float strain(const InstrumentMetrics& metrics, const ChordInfor& chord, const WristPose& pose);

/// The pose near `start` of least mean strain for the chords, found by a pattern search over the wrist's place and
/// turn; the search begins turned by `firstTurn` (a rotation vector in degrees about the neck's axes) from the start,
/// and a turn away from that costs a little, so that the hand keeps the shape that it starts from where it can.
WristPose fit(const InstrumentMetrics& metrics, std::span<const ChordInfor> chords, const WristPose& start,
              Vec3 firstTurn = Vec3(0));

} // namespace app::WristPoseFit
