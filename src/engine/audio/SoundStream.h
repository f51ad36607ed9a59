// A sound file that is decoded as it plays, in the mixer's format.
#pragma once

#include "engine/audio/SoundFile.h"

namespace engine {

class SoundStream {
public:
    /// Plays from `start` seconds into the file.
    explicit SoundStream(SoundReader reader, double start = 0);

    /// Interleaved; fewer frames than asked for only at the end.
    std::vector<float> read(size_t frames);

private:
    SoundReader _reader;
    Resampler _resampler;
    std::vector<float> _decoded;
    bool _drained;
};

} // namespace engine
