/*
 * Finds a sound's file, reads it whole and proves that it can be decoded before a clip exists.
 * `load` leads to `fromFile` and that to `fromBytes`, and each passes on a null result.
 */
#include "engine/audio/AudioClip.h"

#include "base/Paths.h"

namespace engine {

AudioClip::AudioClip(base::Bytes bytes, std::string name, float length)
    : _bytes(std::move(bytes)), _name(std::move(name)), _length(length) {}

AudioClipPtr AudioClip::load(std::string_view path) {
    for (const base::Path& folder : {base::contentFolder(), base::generatedFolder()}) {
        for (const char* extension : {"", ".wav", ".mp3", ".flac", ".ogg"}) {
            // `relative_path` drops a leading "/", since joining an absolute path would discard
            // the folder.
            const base::Path file = (folder / base::Path(path).relative_path()).concat(extension);
            if (base::fileExists(file)) {
                return fromFile(file);
            }
        }
    }
    return nullptr;
}

AudioClipPtr AudioClip::fromFile(const base::Path& path) {
    auto bytes = base::readBytes(path);
    return bytes ? fromBytes(std::move(*bytes), path.stem().string()) : nullptr;
}

AudioClipPtr AudioClip::fromBytes(base::Bytes bytes, std::string name) {
    const auto reader = SoundReader::open(bytes);
    if (!reader) {
        return nullptr;
    }
    return AudioClipPtr(new AudioClip(std::move(bytes), std::move(name), static_cast<float>(reader->seconds())));
}

SoundStream AudioClip::stream(double start) const {
    // `value()` relies on `fromBytes` having opened these same bytes; each stream gets a reader of
    // its own.
    return SoundStream(SoundReader::open(_bytes).value(), start);
}

} // namespace engine
