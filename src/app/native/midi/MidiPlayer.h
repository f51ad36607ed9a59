// Plays a whole laid-out score through the MIDI library.
#pragma once

#include <string>

namespace platform::score::raw {
struct MusicScoreRender;
}

namespace app::com::brisolt::Midi {

/// There is one player, for the UI thread; with none, every call does nothing. The track after the score's last is the
/// metronome, which is off at first.
class MidiPlayer {
public:
    /// The player copies what it needs, so the render may be freed at any time.
    static void createWithMSRender(const platform::score::raw::MusicScoreRender* msRenderPtr,
                                   const std::string& soundPath);
    static void free();

    static void start();
    static void startAtTime(float sec);
    static void stop();
    /// Notes from this time on are not struck until the player starts again; a negative time lifts the end.
    static void setEndTime(float sec);
    /// Seconds of the score, whatever the speed.
    static float curTime();
    /// 1 is the score's own tempo.
    static void setSpeed(float speed);

    /// Voice -1 is the whole track.
    static void turnOffTrack(int trackIndex, int voiceIndex = -1);
    static void turnOnTrack(int trackIndex, int voiceIndex = -1);
    /// Turns the whole track on or off.
    static void setTrackOn(int trackIndex, bool on);
    static void midi_changeTrackInstrument(int trackIndex, int instrument, int bank);

    // The library has no reverb or mixer controls on this platform.

    static void midi_changeReverbDryWetMix(float) {}
    static void midi_changeReverbGain(float) {}
    static void midi_changeReverbMinDelayTime(float) {}
    static void midi_changeReverbMaxDelayTime(float) {}
    static void midi_changeReverbDecayTimeAt0Hz(float) {}
    static void midi_changeReverbDecayTimeAtNyquist(float) {}
    static void midi_changeReverbRandomizeReflections(int) {}
    static void midi_resetReverb() {}
    static void midi_setMixerAzimuth(int, float) {}
    static void midi_setMixerElevation(int, float) {}
    static void midi_setMixerDistance(int, float) {}
    static void midi_setMixerGain(int, float) {}
    static void midi_setMixerPlaybackRate(int, float) {}
    static void midi_setMixerReverbBlend(int, float) {}
    static void midi_reset3D() {}
};

} // namespace app::com::brisolt::Midi
