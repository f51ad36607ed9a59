// Where the sound font of both MIDI players is.
#pragma once

#include <string>

namespace app::com::brisolt::Midi {

/// On Android the launch's copy in the app data folder; elsewhere, and while there is no copy, the packaged one.
std::string soundFontPath();
/// Has the sound font read in the background, for a screen that is about to play.
void readSoundFontAhead();

} // namespace app::com::brisolt::Midi
