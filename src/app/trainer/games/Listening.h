// The switches of the audio engine's recognitions that the chord games share. Results reach one listener of one
// kind at a time, so a game installs its own each time it starts or resumes.
#pragma once

#include "app/native/audio/AudioProcess.h"

namespace app::listening {

using com::brisolt::Audio::AudioProcess;

/// The tuner's pitch readings on, the chord recognition off.
inline void tunerOn() {
    AudioProcess::enableChordCal(false);
    AudioProcess::enableTuneCal(true);
    AudioProcess::enableCal(true);
}

/// The chord recognition on, the tuner off.
inline void chordOn() {
    AudioProcess::enableTuneCal(false);
    AudioProcess::enableChordCal(true);
    AudioProcess::enableCal(true);
}

inline void installTuner(com::brisolt::Audio::TuneCallBackDelegate listener) {
    AudioProcess::audioCallBackWith(std::move(listener), AudioProcess::TunerRecognizer);
}

inline void installChord(com::brisolt::Audio::ChordCallBackDelegateLocal listener) {
    AudioProcess::audioCallBackWith(std::move(listener), AudioProcess::ChordRecognizer);
}

/// The grades of expected beats, as the stave recognition gives them, with the recognition on.
inline void installStave(com::brisolt::Audio::CallBackDelegate listener) {
    AudioProcess::audioCallBackWith(std::move(listener), AudioProcess::StaveRecognizer);
    AudioProcess::enableRecognize(1);
}

} // namespace app::listening
