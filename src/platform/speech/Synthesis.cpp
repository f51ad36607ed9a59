#include "platform/speech/Synthesis.h"

#include "base/Log.h"
#include "engine/audio/SoundFile.h"
#include "platform/speech/Pronunciation.h"

#include <algorithm>
#include <espeak-ng/espeak_ng.h>

namespace platform::speech {
namespace {

/// The plain "cmn" voice reads many characters as English.
constexpr char Voice[] = "cmn-latn-pinyin";

/// The options' steps: the slowest rate and the rate that each step of speed adds, and the loudness of one step of
/// volume, as the root mean square of the voiced samples.
constexpr int SlowestWordsPerMinute = 105;
constexpr int WordsPerMinutePerStep = 15;
constexpr double LoudnessPerStep = 0.02;
constexpr int HighestStep = 15;

/// Below this a sample counts as silence.
constexpr float AudibleLevel = 0.002f;

std::mutex synthesiserMutex;

/// The events carry the samples' vector that the caller handed to the synthesiser.
int collectSamples(short* samples, int count, espeak_EVENT* events) {
    auto& collected = *static_cast<std::vector<float>*>(events->user_data);
    for (int i = 0; samples && i < count; ++i) {
        collected.push_back(samples[i] / 32768.0f);
    }
    return 0;
}

bool startSynthesiser() {
    espeak_ng_InitializePath(nullptr);
    const bool started = espeak_ng_Initialize(nullptr) == ENS_OK &&
                         espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) == ENS_OK &&
                         espeak_ng_SetVoiceByName(Voice) == ENS_OK;
    if (started) {
        espeak_SetSynthCallback(collectSamples);
    } else {
        base::logError("The voice \"{}\" is not installed", Voice);
    }
    return started;
}

bool hasVoice() {
    static const bool started = startSynthesiser();
    return started;
}

void trimSilence(std::vector<float>& samples) {
    const auto isAudible = [](float sample) { return std::abs(sample) > AudibleLevel; };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), isAudible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, isAudible));
}

/// The first and last few milliseconds rise from silence and fall back to it: cut at its first and last audible
/// sample, a clip would start and end with a click.
void softenEdges(std::vector<float>& samples, int rate) {
    const size_t frames = std::min<size_t>(rate / 200, samples.size() / 2);
    for (size_t i = 0; i < frames; ++i) {
        const float gain = static_cast<float>(i + 1) / static_cast<float>(frames + 1);
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

/// Pauses do not count towards the loudness, and no peak is cut.
void level(std::vector<float>& samples, double loudness) {
    constexpr double HighestPeak = 0.85;
    double energy = 0;
    double peak = 0;
    size_t voiced = 0;
    for (const float sample : samples) {
        energy += sample * sample;
        peak = std::max<double>(peak, std::abs(sample));
        voiced += sample != 0;
    }
    const double gain = std::min(loudness / std::sqrt(energy / static_cast<double>(voiced)), HighestPeak / peak);
    for (float& sample : samples) {
        sample *= static_cast<float>(gain);
    }
}

} // namespace

std::optional<engine::Sound> synthesize(std::string_view text, SpeechOptions options) {
    const std::lock_guard lock(synthesiserMutex);
    if (!hasVoice()) {
        return std::nullopt;
    }
    const int wordsPerMinute =
        SlowestWordsPerMinute + WordsPerMinutePerStep * std::clamp(options.speed, 0, HighestStep);
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    engine::Sound sound{espeak_ng_GetSampleRate(), 1};
    const std::string spoken = withPronunciation(text);
    if (espeak_Synth(spoken.c_str(), spoken.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &sound.samples) != EE_OK) {
        base::logError("The synthesiser failed on \"{}\"", text);
        return std::nullopt;
    }
    trimSilence(sound.samples);
    if (sound.samples.empty()) {
        base::logError("There is nothing to say in \"{}\"", text);
        return std::nullopt;
    }
    level(sound.samples, LoudnessPerStep * std::clamp(options.volume, 0, HighestStep));
    softenEdges(sound.samples, sound.rate);
    return sound;
}

std::optional<base::Bytes> synthesizeMp3(std::string_view text, SpeechOptions options) {
    const auto sound = synthesize(text, options);
    if (!sound) {
        return std::nullopt;
    }
    const base::TemporaryFolder folder;
    const base::Path file = folder.path() / "speech.mp3";
    return engine::writeSound(file, *sound) ? base::readBytes(file) : std::nullopt;
}

std::string phonemesOf(std::string_view text) {
    const std::lock_guard lock(synthesiserMutex);
    if (!hasVoice()) {
        return "";
    }
    const std::string spoken = withPronunciation(text);
    std::string phonemes;
    // Each call reads one clause and moves `rest` past it, to null at the end.
    for (const void* rest = spoken.c_str(); rest;) {
        phonemes += espeak_TextToPhonemes(&rest, espeakCHARS_UTF8, 0);
    }
    return phonemes;
}

} // namespace platform::speech
