/*
 * Forwards playback of one track to the audio engine while `isActive` holds; loading and clearing
 * ignore `enabled`.
 */
#include "app/score/practice/BackingTrack.h"

#include "app/core/PlatformUtil.h"
#include "app/native/audio/AudioProcess.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"

namespace app {

using com::brisolt::Audio::AudioProcess;

void BackingTrack::load(const std::string& audioPath, float scoreSeconds) {
    if (base::fileExists(audioPath)) {
        _hasFile = true;
        AudioProcess::enableAPTrackPlay(1);
        AudioProcess::addAudioTrackFileName(audioPath, base::truncateToInt(scoreSeconds),
                                            [](int, float) { base::logError("mp3 play over"); });
    }
    // Needed without a file too, since the engine's setting also depends on the platform.
    applyEchoSuppression();
}

void BackingTrack::clear() {
    _hasFile = false;
    AudioProcess::stopTrack(trackIndex);
    AudioProcess::clearAllTracks();
}

void BackingTrack::playFrom(float seconds) const {
    if (!isActive())
        return;
    AudioProcess::setTrackStartTime(trackIndex, seconds);
    AudioProcess::playTrack(trackIndex);
}

void BackingTrack::stop() const {
    if (isActive())
        AudioProcess::stopTrack(trackIndex);
}

void BackingTrack::setSpeed(float speed) const {
    if (isActive())
        AudioProcess::setTrackSpeed(trackIndex, speed);
}

// The result depends on `enabled`, which is a public field, so this has to be called again after
// changing it.
void BackingTrack::applyEchoSuppression() const {
    AudioProcess::setPlayType(isActive());
    // Off only on Android with no active track.
    AudioProcess::enableES(isActive() || !PlatformUtil::isAndroid());
}

} // namespace app
