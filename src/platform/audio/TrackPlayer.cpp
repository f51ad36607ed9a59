/*
 * Mixes the tracks into the block of a single voice, and passes changes on to them by index, which
 * follows the order of adding. One mutex stands between the mixer's callback and those changes.
 * While paused, no track is read, so each goes on from where it was.
 */
#include "platform/audio/TrackPlayer.h"

#include "base/Log.h"
#include "engine/audio/AudioSystem.h"

namespace platform::audio {

TrackPlayer::TrackPlayer()
    : _voice(engine::audioSystem().addVoice([this](std::span<float> block, double) { mix(block); })) {}

void TrackPlayer::add(std::span<const base::Path> files) {
    // Built before locking, as opening the files could hold up the mixer.
    auto track = std::make_unique<Track>(files);
    const std::lock_guard lock(_mutex);
    _tracks.push_back(std::move(track));
}

void TrackPlayer::clear() {
    const std::lock_guard lock(_mutex);
    _tracks.clear();
}

void TrackPlayer::change(int index, const std::function<void(Track&)>& action) {
    if (index < 0 || index >= std::ssize(_tracks)) {
        base::logInfo("There is no track {}", index);
        return;
    }
    const std::lock_guard lock(_mutex);
    // Runs under the lock, so `action` must not call this player's methods.
    action(*_tracks[index]);
}

void TrackPlayer::setPaused(bool paused) {
    const std::lock_guard lock(_mutex);
    _paused = paused;
}

std::optional<TrackPlayer::End> TrackPlayer::takeEnd() {
    const std::lock_guard lock(_mutex);
    for (int index = 0; index < std::ssize(_tracks); ++index) {
        // One end a call, lowest index first; taking it stops the track, so asking again finds the
        // next.
        if (const auto seconds = _tracks[index]->takeEnd()) {
            return End{index, *seconds};
        }
    }
    return std::nullopt;
}

void TrackPlayer::mix(std::span<float> block) {
    const std::lock_guard lock(_mutex);
    if (_paused) {
        return;
    }
    for (const auto& track : _tracks) {
        track->mix(block);
    }
}

} // namespace platform::audio
