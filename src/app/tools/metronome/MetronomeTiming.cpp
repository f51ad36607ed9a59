// How the metronome keeps time.
#include "app/native/host/NativeBridgeHelper.h"
#include "app/tools/metronome/Metronome.h"
#include "engine/audio/AudioSystem.h"

using namespace engine;

namespace app {
namespace {

constexpr std::string_view loopName = "playMetronome";
// The display steps of the run, each waiting for its click to sound; they end with the run.
constexpr std::string_view stepsName = "metronomeSteps";

// Each click is handed to the mixer this long before it sounds, so that it falls on its sample whenever the frame
// comes.
constexpr double lead = 0.1;

} // namespace

void Metronome::setPlaying(bool playing) {
    if (std::exchange(isPlaying, playing) == playing)
        return;
    for (const Ref<Node>& image : _playImages)
        image->setActive(!playing);
    for (const Ref<Node>& image : _pauseImages)
        image->setActive(playing);
    restartPlay();
}

void Metronome::restartPlay() {
    stopTask(loopName);
    stopTask(stepsName);
    audiosource->stop();
    if (isPlaying)
        startTask(playMetronome(), std::string(loopName));
}

Task Metronome::playMetronome() {
    const double audioOffset = audioSystem().now() - Time::now() + lead;
    double due = Time::now();
    for (;;) {
        const BarSteps bar = getSyncopationRule(_beats->accents(), syncopationMode);
        for (int step = 0; step < std::ssize(bar.levels); ++step) {
            if (const int level = static_cast<int>(bar.levels[step]); level > 0)
                audiosource->playScheduled(audioListArr[_settings.tone][std::min(level - 1, 2)], due + audioOffset);
            const double beat = _settings.beatSeconds();
            startTask(showStep(static_cast<float>(due + lead - Time::now()), step, bar.size, beat),
                      std::string(stepsName));

            // Steps count from when they were due, so that lateness never adds up; only a stall is not made up for.
            due += beat / bar.size;
            if (!Time::reached(due))
                co_await seconds(due - Time::now());
            if (Time::now() - due > 2 * lead)
                due = Time::now();
        }
    }
}

Task Metronome::showStep(float delay, int step, int stepsPerBeat, float beatSeconds) {
    co_await seconds(delay);
    playMetronomeUI(step, stepsPerBeat, beatSeconds);
}

void Metronome::playMetronomeUI(int step, int stepsPerBeat, float beatSeconds) {
    if (!isPlaying)
        return;
    if (needOpenFlashLight)
        startTask(flash(beatSeconds / stepsPerBeat));
    if (step % stepsPerBeat == 0)
        _beats->highlight(step / stepsPerBeat, beatSeconds, _settings.blinking);
}

Task Metronome::flash(float period) {
    NativeBridgeHelper::startFlash();
    co_await seconds(period / 2);
    NativeBridgeHelper::stopFlash();
}

void Metronome::onDestroy() {
    NativeBridgeHelper::stopFlash();
    NativeBridgeHelper::releaseAndroidCamera();
}

} // namespace app
