// Particles simulated on the CPU and drawn as soft round billboards that face the camera.
#pragma once

#include "base/Random.h"
#include "engine/world/WorldVisual.h"

namespace engine {

/// Runs on the engine's scaled clock, times `simulationSpeed`, so that `drive` runs it frame by frame. Particles fly
/// from the node in directions within `spread` degrees of its +y axis, and fade out over the last part of their life.
class ParticleSystem : public WorldVisual {
public:
    static void describe(Schema<ParticleSystem> schema);

    Color startColor = Color::white();
    /// In world units.
    float startSize = 0.1f;
    float startSpeed = 1;
    float startLifetime = 1;
    /// Particles given at once by `play`.
    int burst = 20;
    /// Particles a second while playing.
    float rate = 0;
    /// How long a playing system keeps its rate going; it then stops by itself. 0 for as long as it plays.
    float duration = 0;
    /// From 0, a thin jet along +y, to 180, every way.
    float spread = 180;
    /// World units a second squared, along the world's -y.
    float gravity = 0;
    float simulationSpeed = 1;
    int maxParticles = 1000;
    bool playOnStart = true;
    BlendMode blend = BlendMode::Alpha;

    void play();
    /// Gives no new particles; those in flight live out their lives.
    void stop();
    bool isPlaying() const { return _playing; }
    /// Not playing and with no particle left.
    bool isStopped() const { return !_playing && _particles.empty(); }
    int particleCount() const { return int(_particles.size()); }
    DVec3 particlePosition(int index) const { return _particles.at(size_t(index)).position; }
    /// Moves the system on by so many seconds of its own clock, as each frame does.
    void simulate(float seconds);

    void onStart() override;
    void update() override;
    void paint(WorldCanvas& canvas) override;

private:
    struct Particle {
        DVec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
    };

    void emit(int count);

    std::vector<Particle> _particles;
    bool _playing = false;
    float _played = 0;
    float _owed = 0;
    base::Random _random{1};
    CameraMeshes _meshes;
};

} // namespace engine
