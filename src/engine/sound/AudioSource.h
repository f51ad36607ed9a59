// Lets a node play clips.
#pragma once

#include "engine/audio/ClipPlayer.h"
#include "engine/scene/Component.h"

namespace engine {

/// It falls silent when it is hidden or destroyed. A template gives `clip` (a packaged path), `loop` and `volume`.
class AudioSource : public Component, public ClipPlayer {
public:
    static void describe(Schema<AudioSource> schema);

    void onDisable() override { stop(); }

private:
    void loadClip(std::string path);

    std::string _clipPath;
};

} // namespace engine
