// Which beats of a voice belong together: under one beam, in one tuplet, or by having the same rhythm.
#pragma once

#include "platform/score/model/Beat.h"

#include <span>

namespace platform::score {

struct BeatGroup {
    int first, count;

    int end() const { return first + count; }
    bool operator==(const BeatGroup&) const = default;
};

/// The pulses of a time signature, in its own units: 1 1 1 for 3/4, 3 3 for 6/8, 2 2 3 for 7/8.
std::vector<int> usualBeamUnits(TimeSignature time);

/// Those of a pickup of length `time`, the end of a bar of `nominal`, in units of `time`: the pulses it holds, the
/// first of them cut short.
std::vector<int> pickupBeamUnits(TimeSignature time, TimeSignature nominal);

/// Covers every beat, in order. Eighths and shorter that start within one of `units` share a group; others stand alone.
std::vector<BeatGroup> beamGroups(const Voice& voice, TimeSignature time, std::span<const int> units);

/// A group without the rests at its edges, which no beam reaches; empty when it is all rests.
BeatGroup withoutOuterRests(const Voice& voice, BeatGroup group);

std::vector<BeatGroup> tupletGroups(const Voice& voice);

/// For each distinct rhythm among `groups`, in order of first appearance, the indexes of those that have it.
std::vector<std::vector<int>> rhythmClasses(const Voice& voice, std::span<const BeatGroup> groups);

} // namespace platform::score
