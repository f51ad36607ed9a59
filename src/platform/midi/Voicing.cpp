#include "platform/midi/Voicing.h"

#include "platform/score/Codes.h"

namespace platform::midi {
namespace {

constexpr Patch NylonGuitar{24};
constexpr Patch MutedGuitar{28};
constexpr Patch GuitarHarmonics{31}; // the last guitar of General MIDI
constexpr Patch DrumKit{0, FontSound::PercussionBank};
constexpr int SideStick = 37;

bool isGuitar(Patch patch) {
    return patch.preset >= NylonGuitar.preset && patch.preset <= GuitarHarmonics.preset;
}

} // namespace

std::vector<FontSound> voicingOf(Patch patch, Touch touch, int pitch) {
    if (patch.bank == Patch::DrumBank || patch.bank == FontSound::PercussionBank) {
        return {{{patch.preset, FontSound::PercussionBank}, pitch}};
    }
    if (patch.bank == Patch::SlapBank || touch == Touch::Slapped) {
        // Every string of the slap adds its own knock, so each is soft.
        return {{MutedGuitar, pitch, true}, {DrumKit, SideStick, false, 0.6f}};
    }
    if (patch.bank == Patch::DeadNoteBank || touch == Touch::Dead) {
        return {{MutedGuitar, pitch, true}};
    }
    // General MIDI has no ukulele.
    if (patch.preset == score::instruments::ukulele) {
        patch = NylonGuitar;
    }
    // The font's own harmonics sound a third below or two octaves above their keys, so a harmonic is the plain
    // instrument at the pitch of its overtone.
    if (isGuitar(patch) && touch != Touch::Plain && touch != Touch::Harmonic) {
        patch = MutedGuitar;
    }
    return {{patch, pitch}};
}

} // namespace platform::midi
