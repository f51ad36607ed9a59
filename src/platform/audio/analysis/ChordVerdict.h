// Whether a strike holds a given chord: the one judgement of a chord that every listener shares.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/audio/analysis/NoteMatch.h"

namespace platform::audio {

/// The bounds of a right chord. Each is a ratio of amplitudes or of powers, or a pitch distance, so that neither the
/// level nor the timbre of a guitar enters; the reason each holds for any guitar is beside it.
struct ChordRules {
    /// A tone this much weaker than the strongest partial is still heard: 28 dB down, where the quietest string of a
    /// strum lies when it is struck at all.
    float audibleTone = 0.04f;
    /// When one tone is lacking, the others must stand 20 dB clear, and no partial that near the lacking tone may: a
    /// string fretted wrong sounds there, one left out does not.
    float solidTone = 0.1f;
    /// A lacking tone is forgiven only when more than one string sounds.
    float minPolyphony = 0.1f;
    /// A stranger weaker than this (42 dB down) is the room or the body, not a string.
    float harmlessStranger = 0.008f;
    /// No stranger may come within this share of the strongest partial, whatever the chord's weakest tone.
    float maxStranger = 0.4f;
    /// Most of what rings must be the chord's harmonics, and most of the new power must ring at all.
    float minExplained = 0.8f;
    float minTonality = 0.5f;
    /// A string starts a few cents sharp and settles within its first tenth of a second, which the first look at a
    /// strum still spans; beyond that it holds. Voices and whistles wander by tens of cents.
    float maxDriftCents = 12;
    /// A struck string rings on: what is left late in the stretch against what was there early.
    float minGrowth = 0.55f;
};

/// Whether the measures of a strike against a chord's pitches say that the chord sounds.
bool holdsChord(const NoteMatch& match, const ChordRules& rules = {});

/// Whether the last of the looks at one strum, in the order they were taken, holds the chord, given what the earlier
/// ones heard. A string keeps its fret for the whole strum: one that sounded a fret beside a tone that the strum lacked
/// was fretted wrong, however faint it has become since, as a string damped by accident soon is.
bool holdsChord(std::span<const NoteMatch> strumLooks, const ChordRules& rules = {});

/// The bounds by name, for measuring how the judgement depends on each.
struct ChordBound {
    std::string_view name;
    float ChordRules::*value;
};

inline constexpr std::array ChordBounds{
    ChordBound{"audible tone", &ChordRules::audibleTone},
    ChordBound{"solid tone", &ChordRules::solidTone},
    ChordBound{"polyphony", &ChordRules::minPolyphony},
    ChordBound{"harmless stranger", &ChordRules::harmlessStranger},
    ChordBound{"strongest stranger", &ChordRules::maxStranger},
    ChordBound{"explained", &ChordRules::minExplained},
    ChordBound{"tonality", &ChordRules::minTonality},
    ChordBound{"drift", &ChordRules::maxDriftCents},
    ChordBound{"growth", &ChordRules::minGrowth},
};

} // namespace platform::audio
