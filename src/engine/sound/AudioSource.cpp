#include "engine/sound/AudioSource.h"

#include "base/Log.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::describe(Schema<AudioSource> schema) {
    schema.property("clip", &AudioSource::_clipPath, &AudioSource::loadClip)
        .property("loop", &AudioSource::loop, &AudioSource::setLoop)
        .property("volume", &AudioSource::volume, &AudioSource::setVolume);
}

void AudioSource::loadClip(std::string path) {
    _clipPath = std::move(path);
    setClip(_clipPath.empty() ? nullptr : AudioClip::load(_clipPath));
    if (!_clipPath.empty() && !clip()) {
        logWarning("There is no sound \"{}\"", _clipPath);
    }
}

} // namespace engine
