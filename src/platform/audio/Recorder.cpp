/*
 * Writes microphone blocks to a file as they come in `Recorder`, or gathers them in memory in
 * `RecordFile` until they are saved. Encodings run on threads of their own, and their results are
 * collected by polling `takeOutcome`. In each class a mutex keeps blocks out while a recording is
 * started, stopped or cleared.
 */
#include "platform/audio/Recorder.h"

#include "base/Log.h"
#include "engine/audio/AudioSystem.h"

#include <cerrno>
#include <utility>

namespace platform::audio {
namespace {

base::Saved transcode(const base::Path& from, const base::Path& to) {
    const auto sound = engine::readSound(from);
    if (!sound) {
        base::logWarning("Cannot read the recording {}", from.string());
        return base::Saved(EIO);
    }
    return engine::writeSound(to, *sound);
}

} // namespace

void Recorder::start(const base::Path& wavPath) {
    // Finishes any recording under way. It locks `_mutex` itself, so it must come before the lock
    // here.
    stop();
    const std::lock_guard lock(_mutex);
    _writer.emplace(wavPath, engine::MixRate, 1);
    _paused = false;
}

void Recorder::setPaused(bool paused) {
    const std::lock_guard lock(_mutex);
    _paused = paused;
}

void Recorder::stop() {
    const std::lock_guard lock(_mutex);
    if (_writer) {
        // Only a failure is queued; a recording that was kept is not reported.
        if (const base::Saved saved = _writer->finish(); !saved) {
            _lostRecordings.push_back(saved);
        }
        _writer.reset();
    }
}

void Recorder::hear(std::span<const float> block) {
    const std::lock_guard lock(_mutex);
    // Blocks heard while paused are dropped, so the file runs on without a gap.
    if (_writer && !_paused) {
        _writer->write(block);
    }
}

void Recorder::encode(base::Path wavPath, base::Path mp3Path) {
    _encodings.push_back(std::async(std::launch::async, transcode, std::move(wavPath), std::move(mp3Path)));
    if (!engine::audioSystem().usesDevices()) {
        _encodings.back().wait(); // On the virtual clock, work takes no time.
    }
}

std::optional<base::Saved> Recorder::takeOutcome() {
    {
        const std::lock_guard lock(_mutex);
        if (!_lostRecordings.empty()) {
            const base::Saved lost = _lostRecordings.front();
            _lostRecordings.pop_front();
            return lost;
        }
    }
    // Only the oldest encoding is looked at: one that finishes early waits for those begun before
    // it.
    if (_encodings.empty() || _encodings.front().wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return std::nullopt;
    }
    const base::Saved encoded = _encodings.front().get();
    _encodings.pop_front();
    return encoded;
}

void RecordFile::resume() {
    const std::lock_guard lock(_mutex);
    _recording = true;
}

void RecordFile::pauseAndSave(const base::Path& path) {
    std::unique_lock lock(_mutex);
    // A second call without `resume` between writes nothing. The sound stays in memory: 2 s saved,
    // then 3 s more, make a second file of 5 s unless `reset` comes between.
    if (std::exchange(_recording, false)) {
        lock.unlock(); // Nothing is added while paused.
        engine::writeSound(path, _sound);
    }
}

void RecordFile::reset() {
    const std::lock_guard lock(_mutex);
    _sound.samples.clear();
}

void RecordFile::hear(std::span<const float> block) {
    const std::lock_guard lock(_mutex);
    if (_recording) {
        _sound.samples.insert(_sound.samples.end(), block.begin(), block.end());
    }
}

} // namespace platform::audio
