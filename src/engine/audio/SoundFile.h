// Reading and writing sound files: WAV, FLAC, Ogg and MP3.
#pragma once

#include "base/Files.h"
#include "engine/audio/Sound.h"

struct sf_private_tag;

namespace engine {

/// Reads a file piece by piece. The format is told by the content, not by the name.
class SoundReader {
public:
    /// None when the file is missing or holds no sound.
    static std::optional<SoundReader> open(const base::Path& path);
    static std::optional<SoundReader> open(base::Bytes bytes);

    SoundReader(SoundReader&&) noexcept;
    SoundReader& operator=(SoundReader&&) noexcept;
    ~SoundReader();

    int rate() const;
    int channels() const;
    /// As the file's header has it.
    double seconds() const;

    bool seek(double seconds);
    /// Interleaved; fewer frames than asked for only at the end.
    std::vector<float> read(size_t frames);
    Sound readAll();

private:
    struct File;
    explicit SoundReader(std::unique_ptr<File> file);

    std::unique_ptr<File> _file;
};

/// Writes a file piece by piece under a temporary name. ".mp3" and ".flac" choose those formats; all else is WAV.
class SoundWriter {
public:
    /// Creates missing folders. A failure is logged, and `finish` then reports it.
    SoundWriter(base::Path path, int rate, int channels);
    /// Drops an unfinished file.
    ~SoundWriter();
    SoundWriter(const SoundWriter&) = delete;
    SoundWriter& operator=(const SoundWriter&) = delete;

    void write(std::span<const float> samples);
    /// Gives the file its name, synced as `base::writeFile` does; the first failure of all that was written.
    base::Saved finish();

private:
    base::Path _path;
    base::Path _unfinishedPath;
    sf_private_tag* _file = nullptr;
    base::Saved _written;
};

std::optional<Sound> readSound(const base::Path& path);
std::optional<Sound> readSound(const base::Path& path, int rate, int channels);
base::Saved writeSound(const base::Path& path, const Sound& sound);

} // namespace engine
