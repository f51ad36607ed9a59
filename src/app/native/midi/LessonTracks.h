// The tracks that lessons give the note player, and their click.
#pragma once

#include "app/native/midi/MidiToolbox.h"
#include "app/native/midi/SoundFont.h"

namespace app::com::brisolt::Midi {

struct LessonTracks {
    enum Track { Guitar, Click, Dead, Muted, Slap };

    /// On a note player that exists, it adds the last four once more; the first five keep their meaning.
    static void create() {
        MidiToolbox::create(soundFontPath(), 0, 25);
        MidiToolbox::addTrack(115, 0);
        MidiToolbox::addTrack(120, 1);
        MidiToolbox::addTrack(28, 0);
        MidiToolbox::addTrack(120, 2);
    }

    static void playClick(bool isFirstBeat) {
        MidiToolbox::midiToolbox_playNode({isFirstBeat ? 76 : 71}, {127}, Click, -1);
    }
};

} // namespace app::com::brisolt::Midi
