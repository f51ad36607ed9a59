// Speaks Mandarin text into a sound, offline.
#pragma once

#include "base/Files.h"
#include "engine/audio/Sound.h"

namespace platform::speech {

/// Both run from 0 to 15.
struct SpeechOptions {
    int speed = 7;
    int volume = 7;
};

/// The sound has no silence at either end, and the same loudness whatever the text. None, with a line in the log, when
/// the voice is not installed, the synthesiser fails or the text holds nothing to say. Any thread may ask; they are
/// served one at a time.
std::optional<engine::Sound> synthesize(std::string_view text, SpeechOptions options = {});
/// The same as the bytes of an MP3 file.
std::optional<base::Bytes> synthesizeMp3(std::string_view text, SpeechOptions options = {});

/// What the synthesiser will say, in its own phonetic spelling.
std::string phonemesOf(std::string_view text);

} // namespace platform::speech
