/*
 * Decodes sound from bytes held in memory and encodes it to disk, both through libsndfile. A
 * reader gives libsndfile callbacks over its bytes, and `read`, `readAll` and `seek` share one
 * position in the decoded sound. A writer encodes under an unfinished path: `write` adds samples,
 * `finish` closes the file and moves it to its name, and a writer destroyed before that removes
 * it. The first failure stays in `_written`, stops further writing and is what `finish` returns.
 */
#include "engine/audio/SoundFile.h"

#include "base/Log.h"

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace engine {
namespace {

/// What libsndfile met, which keeps the system's reason in `errno`.
base::Saved failure() {
    // libsndfile can fail without a failed system call, which leaves `errno` at 0. Callers clear
    // `errno` just before the call they check, or an older error would be reported here.
    return base::Saved(errno != 0 ? errno : EIO);
}

/// Bytes in memory, offered to the decoder as a file.
struct MemoryFile {
    base::Bytes bytes;
    sf_count_t position = 0;

    static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t size(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).position; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : size(self);
        // With 100 bytes and the position at 40, an offset of -50 from SEEK_CUR gives -10, which
        // becomes 0. The position thus stays within the bytes, as `read` needs.
        return of(self).position = std::clamp<sf_count_t>(origin + offset, 0, size(self));
    }

    static sf_count_t read(void* target, sf_count_t count, void* self) {
        // At position 90 of 100 bytes, a request for 16 gives 10, and the next one 0, which
        // libsndfile takes as the end.
        count = std::clamp<sf_count_t>(count, 0, size(self) - tell(self));
        std::copy_n(of(self).bytes.begin() + tell(self), count, static_cast<uint8_t*>(target));
        of(self).position += count;
        return count;
    }
};

// Later code divides by both values: `seconds` by the rate, `Sound::frames` by the channels.
bool isPlayable(const SF_INFO& info) {
    constexpr int LowestRate = 1000;
    constexpr int HighestRate = 768000;
    return info.channels > 0 && info.samplerate >= LowestRate && info.samplerate <= HighestRate;
}

int formatOf(const base::Path& path) {
    if (path.extension() == ".mp3") {
        return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    }
    // Both formats store 16-bit integers, so samples beyond -1 to 1 depend on the clipping set in
    // the writer's constructor.
    return (path.extension() == ".flac" ? SF_FORMAT_FLAC : SF_FORMAT_WAV) | SF_FORMAT_PCM_16;
}

} // namespace

// Lives on the heap so that the address of `memory`, which libsndfile keeps, survives a move of
// the reader. `handle` comes last and so is closed first, while the bytes are still there.
struct SoundReader::File {
    MemoryFile memory;
    SF_INFO info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> handle{nullptr, sf_close};
};

SoundReader::SoundReader(std::unique_ptr<File> file) : _file(std::move(file)) {}
// Defaulted here and not in the header, because deleting a `File` needs its full definition.
SoundReader::SoundReader(SoundReader&&) noexcept = default;
SoundReader& SoundReader::operator=(SoundReader&&) noexcept = default;
SoundReader::~SoundReader() = default;

std::optional<SoundReader> SoundReader::open(const base::Path& path) {
    auto bytes = base::readBytes(path);
    return bytes ? open(std::move(*bytes)) : std::nullopt;
}

std::optional<SoundReader> SoundReader::open(base::Bytes bytes) {
    auto file = std::make_unique<File>();
    file->memory.bytes = std::move(bytes);
    // The null entry is the write callback, which a file opened for reading does not need.
    SF_VIRTUAL_IO access{MemoryFile::size, MemoryFile::seek, MemoryFile::read, nullptr, MemoryFile::tell};
    // Opening already reads the header through the callbacks, so the bytes must be in place before
    // it.
    file->handle.reset(sf_open_virtual(&access, SFM_READ, &file->info, &file->memory));
    if (!file->handle || !isPlayable(file->info)) {
        return std::nullopt;
    }
    return SoundReader(std::move(file));
}

int SoundReader::rate() const {
    return _file->info.samplerate;
}

int SoundReader::channels() const {
    return _file->info.channels;
}

double SoundReader::seconds() const {
    return secondsOf(_file->info.frames, rate());
}

bool SoundReader::seek(double seconds) {
    // A time past the end goes to the end, where `read` gives nothing. In a file of 100000 frames
    // at 44100 Hz, 2.5 seconds is frame 110250 and becomes 100000.
    const auto frame = std::min<sf_count_t>(framesIn(seconds, rate()), _file->info.frames);
    return sf_seek(_file->handle.get(), frame, SEEK_SET) >= 0;
}

std::vector<float> SoundReader::read(size_t frames) {
    std::vector<float> samples(frames * channels());
    const sf_count_t got = sf_readf_float(_file->handle.get(), samples.data(), static_cast<sf_count_t>(frames));
    samples.resize(std::max<sf_count_t>(got, 0) * channels());
    // Files of float samples can hold NaN or infinity, which would spread to other samples once
    // they are filtered or summed.
    std::ranges::replace_if(
        samples, [](float sample) { return !std::isfinite(sample); }, 0.0f);
    return samples;
}

// Starts at the current position, so after a `seek` or `read` it gives the rest. It goes on until
// a piece is empty and does not rely on the header's length.
Sound SoundReader::readAll() {
    constexpr size_t StepFrames = 16384;
    Sound sound{rate(), channels(), {}};
    for (auto piece = read(StepFrames); !piece.empty(); piece = read(StepFrames)) {
        sound.samples.insert(sound.samples.end(), piece.begin(), piece.end());
    }
    return sound;
}

// `_unfinishedPath` is made from the member `_path`, since the parameter has been moved from by
// then. This needs `_path` to be declared first.
SoundWriter::SoundWriter(base::Path path, int rate, int channels)
    : _path(std::move(path)), _unfinishedPath(base::unfinishedPath(_path)) {
    if (_path.has_parent_path()) {
        base::createFolder(_path.parent_path());
    }
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = formatOf(_path);
    errno = 0;
    _file = sf_open(_unfinishedPath.c_str(), SFM_WRITE, &info);
    if (!_file) {
        // Taken before logging and removing, which may change `errno`.
        _written = failure();
        base::logWarning("Cannot write {}: {}", _path.string(), sf_strerror(nullptr));
        base::removePath(_unfinishedPath);
        return;
    }
    // Without clipping, a sample such as 1.2 could wrap round to a negative integer instead of
    // stopping at the loudest value.
    sf_command(_file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

SoundWriter::~SoundWriter() {
    if (_file) {
        sf_close(_file);
        base::removePath(_unfinishedPath);
    }
}

void SoundWriter::write(std::span<const float> samples) {
    errno = 0;
    // The count is in samples, not frames, and libsndfile wants whole frames: an even number for
    // stereo.
    if (_file && _written && !samples.empty() &&
        sf_write_float(_file, samples.data(), std::ssize(samples)) != std::ssize(samples)) {
        _written = failure();
    }
}

base::Saved SoundWriter::finish() {
    if (!_file) {
        // Without a file, either an earlier failure is given again, or a `finish` that had
        // succeeded is being repeated, which is EBADF.
        return _written ? base::Saved(EBADF) : _written;
    }
    errno = 0;
    // Closing comes first in the condition so that it happens even after a failed write. It writes
    // what is still buffered, so it can fail itself and must come before the move. The exchange
    // keeps the destructor from closing again.
    if (sf_close(std::exchange(_file, nullptr)) != 0 && _written) {
        _written = failure();
    }
    if (_written) {
        _written = base::moveFile(_unfinishedPath, _path);
    }
    if (!_written) {
        base::logWarning("Cannot write {}", _path.string());
        base::removePath(_unfinishedPath);
    }
    return _written;
}

std::optional<Sound> readSound(const base::Path& path) {
    auto reader = SoundReader::open(path);
    return reader ? std::optional(reader->readAll()) : std::nullopt;
}

std::optional<Sound> readSound(const base::Path& path, int rate, int channels) {
    auto sound = readSound(path);
    return sound ? std::optional(converted(std::move(*sound), rate, channels)) : std::nullopt;
}

base::Saved writeSound(const base::Path& path, const Sound& sound) {
    // A failed opening needs no check here: `write` then does nothing and `finish` returns the
    // failure.
    SoundWriter writer(path, sound.rate, sound.channels);
    writer.write(sound.samples);
    return writer.finish();
}

} // namespace engine
