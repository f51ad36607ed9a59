// Plays single notes, arpeggios and strokes through the MIDI library, on tracks that each carry one instrument.
#pragma once

#include "base/List.h"

#include <cstdint>
#include <string>

namespace app::com::brisolt::Midi {

/// Any thread may call it. Until `create` has succeeded, and for an absent list, a call does nothing.
/// Times are seconds: -1 is the default interval or duration, and duration 0 rings on.
class MidiToolbox {
public:
    using Numbers = base::List<int>;

    /// Makes the note player with track 0; if there is one, only changes that track. Mind the order: bank first.
    static void create(const std::string& soundPath, int bankId, int presetId);
    static void midiToolbox_free();

    /// The track gets the lowest free number. Removing one leaves the others their numbers.
    static void addTrack(int presetId, int bankId);
    static void midiToolbox_removeTrack(int trackIndex);
    static int midiToolbox_getTrackCount();
    static void midiToolbox_changeTrackPreset(int trackIndex, int presetId, int bankId);
    /// Has no effect on this platform.
    static void midiToolbox_setTrackVolume(int /*trackIndex*/, int /*volume*/) {}

    /// A pitch without a dynamic is left out.
    static void midiToolbox_playNode(const Numbers& pitchArr, const Numbers& dynamicArr, int trackIndex,
                                     float duration);
    static void midiToolbox_playArpeggio(const Numbers& pitchArr, const Numbers& dynamicArr, int trackIndex,
                                         float interval, float duration);
    static void midiToolbox_stopNode(const Numbers& pitchArr, const Numbers& dynamicArr, int trackIndex);
    /// Silences the track at once, the notes of an arpeggio still to come too.
    static void midiToolbox_dampTrack(int trackIndex);
    /// Pitches from string 1. Orientation 1 is the tablature's arrow down, 0 its arrow up (thick strings first).
    static void midiToolbox_playStroke(const Numbers& pitchArr, int strokeOrientation, int trackIndex,
                                       int cutTrackIndex, int instrument);

    static base::List<uint8_t> intToByte(const Numbers& data) { return base::List<uint8_t>::of(data); }
};

} // namespace app::com::brisolt::Midi
