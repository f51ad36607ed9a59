/*
 * Lets a person drive the audio engine's track player through handlers that pass straight to
 * `AudioProcess`. The engine is created and started in `onCreate` and released in `onDestroy`, so
 * it lives as long as the screen does. The chosen speed is held in `_speedValue` and reaches the
 * player only through `applySpeed`, for track 0 alone.
 */
#include "app/native/audio/pages/AudioDemo.h"

#include "app/native/audio/AudioProcess.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "engine/graphics/Text.h"

namespace app {
namespace {

using namespace engine;
using com::brisolt::Audio::AudioProcess;

// The key "strings2" stands for the packaged file "/mp3/strings2.mp3".
std::string clipPath(std::string_view key) {
    return packagedFile(fmt::format("/mp3/{}.mp3", key));
}

void logPlayOver(int index, float time) {
    logError("play over index={}  time={}", index, time);
}

} // namespace

REGISTER_COMPONENT(AudioDemo);

void AudioDemo::describe(Schema<AudioDemo> schema) {
    schema.field("speedLabel", &AudioDemo::_speedLabel)
        .handler("clearAllTracks", &AudioDemo::clearAllTracks)
        .handler("addAudioFile", &AudioDemo::addAudioFile)
        .handler("addAudioFileArr", &AudioDemo::addAudioFileArr)
        .handler("chooseSpeed", &AudioDemo::chooseSpeed)
        .handler("applySpeed", &AudioDemo::applySpeed)
        .handler("playTrack", &AudioDemo::playTrack)
        .handler("stopTrack", &AudioDemo::stopTrack);
}

void AudioDemo::onCreate() {
    AudioProcess::create(32000, 19, 0);
    AudioProcess::enableChordCal(0);
    AudioProcess::enableTuneCal(0);
    AudioProcess::enableCal(1);
    AudioProcess::start();
}

void AudioDemo::onStart() {
    AudioProcess::enableAPTrackPlay(1);
    // Shows the starting speed on the label before anyone has chosen one.
    chooseSpeed(_speedValue);
}

void AudioDemo::onDestroy() {
    // Recognition and calculation are switched off first and `free` comes last, since the other
    // calls still need the engine.
    AudioProcess::enableRecognize(0);
    AudioProcess::enableCal(0);
    AudioProcess::pause();
    AudioProcess::free();
}

void AudioDemo::clearAllTracks() {
    AudioProcess::clearAllTracks();
}

void AudioDemo::addAudioFile() {
    AudioProcess::addAudioTrackFileName(clipPath("chord_try_alternate_practise"), 10, logPlayOver);
}

void AudioDemo::addAudioFileArr() {
    AudioProcess::addAudioTrackAppendFileNameArr({clipPath("fingerIndex"), clipPath("strings2"), clipPath("frets11")},
                                                 logPlayOver);
}

void AudioDemo::chooseSpeed(float speed) {
    _speedValue = speed;
    _speedLabel->setText(fmt::format("设置速度={:.3g}", speed));
}

void AudioDemo::applySpeed() {
    // Track 0 is stopped before its speed changes, and nothing here starts it again.
    AudioProcess::stopTrack(0);
    AudioProcess::setTrackSpeed(0, _speedValue);
}

void AudioDemo::playTrack(int index) {
    // Back to the beginning, so that a track stopped halfway plays from its start.
    AudioProcess::setTrackStartTime(index, 0);
    AudioProcess::playTrack(index);
}

void AudioDemo::stopTrack(int index) {
    AudioProcess::stopTrack(index);
}

} // namespace app
