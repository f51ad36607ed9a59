// Writes a clip for every voice prompt, and the sound effects.
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "base/Digest.h"
#include "base/Log.h"
#include "devtools/clips/Chimes.h"
#include "engine/audio/SoundFile.h"
#include "platform/speech/Pronunciation.h"
#include "platform/speech/Synthesis.h"

#include <algorithm>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Prompts = app::AITLocalizationConfig;

/// Raise it when the same text is to sound different, so that stored clips are made again.
constexpr int VoiceVersion = 2;

struct Clip {
    std::string text;
    platform::speech::SpeechOptions options;
    base::Path stored;
    base::Path target;
};

Clip clipOf(const Prompts::AITFileInfo& prompt, const base::Path& folder, const base::Path& store) {
    // A count is cut off by the next one, which may come a quarter of a second later.
    constexpr int CountingSpeed = 11;
    Clip clip{.text = prompt.text, .target = folder / fmt::format("{}.mp3", prompt.key)};
    if (prompt.family == Prompts::Family::Numbers) {
        clip.options.speed = CountingSpeed;
    }
    const std::string recipe =
        fmt::format("{} {} {}", VoiceVersion, clip.options.speed, platform::speech::withPronunciation(clip.text));
    clip.stored = store / (base::md5(recipe) + ".mp3");
    return clip;
}

bool speak(const Clip& clip) {
    const auto bytes = platform::speech::synthesizeMp3(clip.text, clip.options);
    return bytes && base::writeFile(clip.stored, *bytes);
}

/// The synthesiser has one state for the whole process, so the work is shared among processes.
bool speakAll(std::span<const Clip> clips) {
    const size_t workers = std::min<size_t>(std::max(std::thread::hardware_concurrency(), 1U), clips.size());
    bool succeeded = true;
    for (size_t worker = 0; worker < workers; ++worker) {
        const pid_t child = fork();
        if (child == 0) {
            for (size_t i = worker; i < clips.size(); i += workers) {
                if (!speak(clips[i])) {
                    _exit(1);
                }
            }
            _exit(0);
        }
        succeeded &= child > 0;
    }
    for (int status = 0; wait(&status) > 0;) {
        succeeded &= status == 0;
    }
    return succeeded;
}

bool writeSpokenClips(const base::Path& folder, const base::Path& store) {
    std::vector<Clip> clips;
    for (const Prompts::AITFileInfo& prompt : Prompts::fileList()) {
        if (prompt.family != Prompts::Family::Pause) {
            clips.push_back(clipOf(prompt, folder, store));
        }
    }
    std::vector<Clip> missing = clips;
    std::erase_if(missing, [](const Clip& clip) { return base::fileExists(clip.stored); });
    return speakAll(missing) &&
           std::ranges::all_of(clips, [](const Clip& clip) { return bool(base::copyFile(clip.stored, clip.target)); });
}

bool writePauses(const base::Path& folder) {
    return std::ranges::all_of(Prompts::pauses, [&](const Prompts::Pause& pause) {
        // A file without a single sample is no sound to a decoder.
        engine::Sound silence;
        silence.samples.resize(std::max<size_t>(engine::framesIn(pause.milliseconds / 1000.0), 1));
        return bool(engine::writeSound(folder / fmt::format("{}.mp3", pause.key), silence));
    });
}

bool writeEffects(const base::Path& folder) {
    return std::ranges::all_of(makeChimes(), [&](const auto& chime) {
        return bool(engine::writeSound(folder / (chime.first + ".mp3"), chime.second));
    });
}

} // namespace

int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print(stderr, "usage: make-voice-clips CLIP_FOLDER STORE_FOLDER\n");
        return 1;
    }
    base::setLogEcho(base::LogLevel::Warning);
    const base::Path folder = arguments[1];
    // Each of the two players looks for the effects in a folder of its own.
    const bool hasEffects = writeEffects(folder / "effect") && writeEffects(folder);
    return hasEffects && writeSpokenClips(folder, arguments[2]) && writePauses(folder) ? 0 : 1;
}
