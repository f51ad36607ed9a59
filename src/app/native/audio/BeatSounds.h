// What the player makes heard of a beat, in the terms the audio engine listens for: shared by every screen that
// grades a track beat by beat, so that they all hear the same notes.
#pragma once

#include "app/native/audio/AudioTypes.h"
#include "app/native/score/MusicScoreRender.h"

#include <vector>

namespace app::BeatSounds {

using AudioEvent = com::brisolt::Audio::AudioEvent;

/// A beat that is a rest, or only holds tied notes, gives the player nothing to do.
bool isStruck(const BeatRender& beat);

/// Adds the beat's (string, fret) pairs and its true pitches. A harmonic sounds at its overtone, and a dead note at no
/// pitch at all, so that a strum of dead strings is known by its attack alone. So is a note whose pitch the player
/// moves as it is struck (bent, dipped with the bar, slid into, swung or trilled): the other notes of its beat still
/// count.
void addSoundsOf(const BeatRender& beat, std::vector<int>& pairs, std::vector<int>& pitches);

/// A strum short enough to blur into the next one.
bool isQuickStroke(const BeatRender& beat);

/// The (string, fret) pairs that ring on from earlier beats, on the strings that this beat leaves alone. Beat 0 is
/// never looked at: it is the lead-in.
List<int> ringingStrings(const TrackRender& track, int beatIndex);

/// Fills in what earlier beats change about beat `beatIndex`'s event: the quick-repeat rule, which lets only every
/// second one of a run of quick identical strums need an attack of its own (carried in `lastDetect`), the strings
/// still ringing, and the open strings that may sound with the chord. `event.soundArr`, `sfft_referFreArr` and
/// `sfft_isBeforeSame` must be set. Beat 0 has no earlier beat and only gets its valid frequencies.
void addEarlierBeats(AudioEvent& event, const TrackRender& track, int beatIndex, bool& lastDetect);

} // namespace app::BeatSounds
