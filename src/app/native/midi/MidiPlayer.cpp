/*
 * Hands each call to the platform's single score player, which is why the methods are static and
 * keep no state here. What it adds is small: log lines, and the turning of -1 into what the
 * library expects. A player is made from a laid-out score, then started and steered, and finally
 * freed.
 */
#include "app/native/midi/MidiPlayer.h"

#include "base/Log.h"
#include "platform/midi/MidiEntries.h"

namespace app::com::brisolt::Midi {

namespace MidiPlayer_Internal = platform::midi;

void MidiPlayer::createWithMSRender(const platform::score::raw::MusicScoreRender* msRenderPtr,
                                    const std::string& soundPath) {
    base::logInfo("Android createWithMSRender________________________________");
    MidiPlayer_Internal::setMuiscScoreRender(msRenderPtr, soundPath.c_str());
    base::logInfo("___MidiPlayer___ create()");
}

void MidiPlayer::free() {
    MidiPlayer_Internal::release();
    base::logInfo("___MidiPlayer___ free()");
}

void MidiPlayer::start() {
    MidiPlayer_Internal::start();
}

void MidiPlayer::startAtTime(float sec) {
    MidiPlayer_Internal::startAtTime(sec);
}

void MidiPlayer::stop() {
    MidiPlayer_Internal::stop();
}

void MidiPlayer::setEndTime(float sec) {
    MidiPlayer_Internal::setEndTime(sec);
}

float MidiPlayer::curTime() {
    return MidiPlayer_Internal::getCurrentPlayTime();
}

void MidiPlayer::setSpeed(float speed) {
    MidiPlayer_Internal::changeSpeed(speed);
}

void MidiPlayer::turnOffTrack(int trackIndex, int voiceIndex) {
    // The library takes the voice by pointer, and null means the whole track: voice 2 becomes a
    // pointer to 2, and -1 becomes null. The pointer is to the parameter, so it holds only during
    // the call.
    MidiPlayer_Internal::turnOffTrack(trackIndex, voiceIndex == -1 ? nullptr : &voiceIndex);
}

void MidiPlayer::turnOnTrack(int trackIndex, int voiceIndex) {
    MidiPlayer_Internal::turnOnTrack(trackIndex, voiceIndex == -1 ? nullptr : &voiceIndex);
}

void MidiPlayer::setTrackOn(int trackIndex, bool on) {
    if (on)
        turnOnTrack(trackIndex);
    else
        turnOffTrack(trackIndex);
}

void MidiPlayer::midi_changeTrackInstrument(int trackIndex, int instrument, int bank) {
    // Track -1 stands for no track and changes nothing, unlike voice -1 above, which stands for
    // all voices.
    if (trackIndex != -1) {
        MidiPlayer_Internal::setTrackInstrument(trackIndex, instrument, bank);
    }
}

} // namespace app::com::brisolt::Midi
