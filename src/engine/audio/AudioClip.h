// A named sound that an audio source can play.
#pragma once

#include "engine/audio/SoundStream.h"

namespace engine {

/// It keeps the file's bytes and is decoded as it plays, so even a long one loads at once.
class AudioClip {
public:
    /// A packaged clip, by its path under content/ or generated/, with or without its extension.
    /// All three give null when there is no such sound.
    static std::shared_ptr<AudioClip> load(std::string_view path);
    static std::shared_ptr<AudioClip> fromFile(const base::Path& path);
    static std::shared_ptr<AudioClip> fromBytes(base::Bytes bytes, std::string name = {});

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    /// In seconds.
    float length() const { return _length; }

    SoundStream stream(double start = 0) const;

private:
    AudioClip(base::Bytes bytes, std::string name, float length);

    base::Bytes _bytes;
    std::string _name;
    float _length;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

} // namespace engine
