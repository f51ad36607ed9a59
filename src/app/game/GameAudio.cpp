#include "app/game/GameAudio.h"

#include "app/native/midi/MidiPlayer.h"
#include "app/native/midi/SoundFont.h"
#include "base/Log.h"

namespace app {

using com::brisolt::Midi::MidiPlayer;

void GameAudio::create(com::brisolt::BGT::MSRenderPtr render, int scoreTracks) {
    free();
    if (!render) {
        base::logError("the game has no render to play");
        return;
    }
    MidiPlayer::createWithMSRender(render, com::brisolt::Midi::soundFontPath());
    for (int track = 0; track < scoreTracks; ++track)
        MidiPlayer::turnOffTrack(track);
    MidiPlayer::turnOnTrack(scoreTracks);
    _created = true;
}

void GameAudio::free() {
    if (!_created)
        return;
    MidiPlayer::stop();
    MidiPlayer::free();
    _created = _playing = false;
}

void GameAudio::play(float seconds) {
    if (!_created || !_metronome)
        return;
    MidiPlayer::startAtTime(seconds);
    _playing = true;
}

void GameAudio::stop() {
    if (_created)
        MidiPlayer::stop();
    _playing = false;
}

void GameAudio::setSpeed(float factor) {
    if (_created)
        MidiPlayer::setSpeed(factor);
}

void GameAudio::setMetronome(bool on) {
    _metronome = on;
    if (!on)
        stop();
}

} // namespace app
