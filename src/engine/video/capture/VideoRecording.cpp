/*
 * Passes sound and pictures to an encoding thread through two queues under one mutex. Heard
 * samples advance the clock, and `show` numbers each picture by it. The thread wakes for a picture
 * or the end, empties both queues and writes what they held. Its result comes back through the
 * future that `outcome` asks.
 */
#include "engine/video/capture/VideoRecording.h"

#include "base/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"

#include <cerrno>
#include <utility>

namespace engine {
namespace {

constexpr int framesPerSecond = 25;
/// An encoder that falls behind costs pictures, not memory.
constexpr size_t mostWaitingShots = 12;

} // namespace

// These two start last, when the queues, the mutex and the condition that they use exist.
VideoRecording::VideoRecording(Path file, PixelSize size)
    : _encoding(std::async(std::launch::async, &VideoRecording::encode, this, std::move(file), size)),
      _microphone(audioSystem().listen([this](std::span<const float> block, double) { hear(block); })) {}

void VideoRecording::hear(std::span<const float> block) {
    if (_isPaused)
        return;
    const std::scoped_lock lock(_mutex);
    _samples.insert(_samples.end(), block.begin(), block.end());
    // A paused take counts nothing, so its clock stands still. Sound alone does not wake the
    // encoder; it waits for the next picture or the end.
    _heardFrames += block.size();
}

double VideoRecording::seconds() const {
    return secondsOf(_heardFrames);
}

void VideoRecording::show(std::shared_ptr<const Picture> picture) {
    const auto index = static_cast<int64_t>(seconds() * framesPerSecond);
    const std::scoped_lock lock(_mutex);
    // At 1.5 seconds the index is 37; another picture within the same 25th of a second is dropped.
    if (!picture || index <= _lastIndex || _shots.size() >= mostWaitingShots)
        return;
    // The first picture goes to 0, whenever it came, so the video does not begin without one.
    _shots.push_back({std::move(picture), _lastIndex < 0 ? 0 : index});
    _lastIndex = index;
    _changed.notify_one();
}

void VideoRecording::end() {
    _microphone.reset();
    const std::scoped_lock lock(_mutex);
    _hasEnded = true;
    _changed.notify_one();
}

std::optional<Saved> VideoRecording::outcome() const {
    // The virtual clock would race ahead of the encoder.
    const bool isReady =
        _hasEnded && (Time::isVirtual() || _encoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    // In virtual time `get` waits here for the encoder.
    return isReady ? std::optional(_encoding.get()) : std::nullopt;
}

Saved VideoRecording::encode(const Path& file, PixelSize size) {
    try {
        Mp4Writer writer(file, size, framesPerSecond);
        bool hasPicture = false;
        for (bool isLast = false; !isLast;) {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return _hasEnded || !_shots.empty(); });
            // Read under the same lock that empties the queues, so the last round misses nothing
            // queued before the end.
            isLast = _hasEnded;
            const std::vector<Shot> shots = std::exchange(_shots, {});
            const std::vector<float> samples = std::exchange(_samples, {});
            lock.unlock();

            writer.addSound(samples);
            for (const Shot& shot : shots)
                writer.addPicture(*shot.picture, shot.index);
            hasPicture |= !shots.empty();
        }
        // Leaving without `finish` lets the writer remove its file.
        if (!hasPicture)
            return Saved(ENODATA);
        writer.finish();
        return {};
    } catch (const std::system_error& error) {
        logError("Recording {} failed. {}", file.string(), error.what());
        return Saved(error.code().value());
    } catch (const std::exception& error) {
        logError("Recording {} failed. {}", file.string(), error.what());
        return Saved(EIO);
    }
}

} // namespace engine
