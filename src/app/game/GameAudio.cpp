/*
 * Drives the static MidiPlayer for one game, passing calls on only between create and free. The
 * metronome and play-along choices are kept here as well, since they decide whether a start makes
 * any sound at all. A metronome choice made before create is applied there.
 */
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
    // The click sounds only while the metronome is on, so that a played-along track is heard alone.
    _clickTrack = scoreTracks;
    MidiPlayer::setTrackOn(_clickTrack, _metronome);
    _created = true;
}

// Does nothing the second time, so the destructor may follow an explicit call.
void GameAudio::free() {
    if (!_created)
        return;
    MidiPlayer::stop();
    MidiPlayer::free();
    _created = false;
}

void GameAudio::setTrack(int track, bool on) {
    if (_created)
        MidiPlayer::setTrackOn(track, on);
}

void GameAudio::setScoreTracks(bool on) {
    // The click track's index equals the number of score tracks, so the loop ends just before it.
    for (int track = 0; track < _clickTrack; ++track)
        setTrack(track, on);
}

void GameAudio::playAlong(int track) {
    if (!_created || track < 0)
        return;
    _along = track;
    MidiPlayer::turnOnTrack(track);
}

void GameAudio::play(float seconds) {
    if (!_created || (!_metronome && _along < 0))
        return;
    MidiPlayer::startAtTime(seconds);
}

void GameAudio::stop() {
    if (_created)
        MidiPlayer::stop();
}

void GameAudio::setSpeed(float factor) {
    if (_created)
        MidiPlayer::setSpeed(factor);
}

void GameAudio::setMetronome(bool on) {
    _metronome = on;
    if (_created)
        MidiPlayer::setTrackOn(_clickTrack, on);
    // A track that plays along still needs the player running, so only the click falls silent
    // then.
    if (!on && _along < 0)
        stop();
}

} // namespace app
