/*
 * Chooses the sound font, on Android a copy in the data folder if one exists and otherwise the
 * packaged file; reading ahead makes the same choice.
 */
#include "app/native/midi/SoundFont.h"

#include "base/Paths.h"
#include "engine/device/Device.h"
#include "platform/midi/Synth.h"

namespace app::com::brisolt::Midi {

std::string soundFontPath() {
    const base::Path copy = base::dataFolder() / "default.sf2";
    const bool usesCopy = engine::Device::platform() == engine::Platform::Android && base::fileExists(copy);
    return usesCopy ? copy : base::packagedFile("MIDI/default.sf2");
}

void readSoundFontAhead() {
    platform::midi::Synth::readAhead(soundFontPath());
}

} // namespace app::com::brisolt::Midi
