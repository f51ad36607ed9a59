/*
 * Moves particles on the CPU and turns them into quads that face whichever camera is painting.
 * Each frame update scales the clock's step and hands it to simulate, which moves, ages and
 * removes the particles in flight and then, while playing, emits those that the rate owes. play
 * sends its burst through the same emit. Positions are kept in world space, so particles in flight
 * do not follow the node.
 */
#include "engine/world/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Picture.h"
#include "engine/world/MeshRenderer.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// A white dot that fades to clear at its rim, shared by every system.
const Texture& softDot() {
    static const Texture dot = [] {
        constexpr int side = 32;
        Picture picture({side, side});
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                // Pixel centres map to -1 to 1, so those in the corners lie further than 1 from
                // the middle. The clamp below makes them clear and keeps pow from a negative base,
                // which would give NaN.
                const float distance = glm::length(Vec2(x + 0.5f, y + 0.5f) / float(side) * 2.0f - 1.0f);
                const float alpha = glm::clamp(1.0f - distance, 0.0f, 1.0f);
                picture.row(y)[x] = Pixel(255, 255, 255, uint8_t(std::round(std::pow(alpha, 0.7f) * 255)));
            }
        return Texture(std::move(picture));
    }();
    return dot;
}

/// The part of its life over which a particle fades out.
constexpr float fading = 0.3f;

} // namespace

void ParticleSystem::describe(Schema<ParticleSystem> schema) {
    WorldVisual::describe(schema);
    schema.field("start-color", &ParticleSystem::startColor)
        .field("start-size", &ParticleSystem::startSize)
        .field("start-speed", &ParticleSystem::startSpeed)
        .field("start-lifetime", &ParticleSystem::startLifetime)
        .field("burst", &ParticleSystem::burst)
        .field("rate", &ParticleSystem::rate)
        .field("duration", &ParticleSystem::duration)
        .field("spread", &ParticleSystem::spread)
        .field("gravity", &ParticleSystem::gravity)
        .field("simulation-speed", &ParticleSystem::simulationSpeed)
        .field("max-particles", &ParticleSystem::maxParticles)
        .field("play-on-start", &ParticleSystem::playOnStart)
        .field("blend", &ParticleSystem::blend);
}
REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::onStart() {
    if (playOnStart)
        play();
}

// Restarts the clock and the owed fraction but keeps the particles in flight, which still count
// towards maxParticles when the burst is emitted.
void ParticleSystem::play() {
    _playing = true;
    _played = 0;
    _owed = 0;
    emit(burst);
}

void ParticleSystem::stop() {
    _playing = false;
}

void ParticleSystem::emit(int count) {
    const DMat4 place = node().preciseWorldMatrix();
    const Vec3 up = glm::normalize(Vec3(place[1]));
    // An up close to the x axis is crossed with z instead, since the cross product of parallel
    // vectors is zero and cannot be normalised.
    const Vec3 side =
        glm::normalize(std::abs(up.x) < 0.9f ? glm::cross(up, Vec3(1, 0, 0)) : glm::cross(up, Vec3(0, 0, 1)));
    const Vec3 other = glm::cross(up, side);
    const float most = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    // With a spread of 90 the cosine is 0, so a random value of 0.25 gives a height of 0.75 and a
    // ring of about 0.66.
    for (int i = 0; i < count && int(_particles.size()) < maxParticles; ++i) {
        // Evenly over the cap of the sphere within `spread` of +y.
        const float height = 1 - _random.value() * (1 - std::cos(most));
        const float around = _random.value() * 2 * glm::pi<float>();
        const float ring = std::sqrt(std::max(0.0f, 1 - height * height));
        const Vec3 direction = up * height + (side * std::cos(around) + other * std::sin(around)) * ring;
        _particles.push_back({DVec3(place[3]), direction * startSpeed, 0, startLifetime});
    }
}

void ParticleSystem::update() {
    simulate(Time::delta() * simulationSpeed);
}

void ParticleSystem::simulate(float seconds) {
    if (seconds <= 0)
        return;
    for (Particle& particle : _particles) {
        particle.velocity.y -= gravity * seconds;
        particle.position += DVec3(particle.velocity * seconds);
        particle.age += seconds;
    }
    // The dead go before the new are counted in, so their places are free at once. Those emitted
    // below first move in the next step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_playing)
        return;
    _played += seconds;
    if (duration > 0 && _played >= duration) {
        _playing = false;
        return;
    }
    // A rate of 25 over 0.1 seconds owes 2.5: two come out and 0.5 is carried into the next step.
    _owed += rate * seconds;
    // No more come out than there is room for, and those owed beyond it are dropped: the count that a rate far above
    // the most particles owes is larger than any whole number holds.
    const float room = float(std::max(maxParticles - particleCount(), 0));
    const float due = _owed >= room ? room : _owed >= 1 ? std::floor(_owed) : 0;
    // Infinity minus itself is NaN, which would stay in the sum for good, so an infinite debt is
    // cleared.
    _owed = std::isfinite(_owed) ? _owed - std::trunc(_owed) : 0;
    emit(int(due));
}

void ParticleSystem::paint(WorldCanvas& canvas) {
    if (_particles.empty())
        return;
    // Vertices are floats measured from the first particle, and the double matrix in the draw
    // carries the large offset, so detail survives far from the world's origin.
    const DVec3 origin = _particles.front().position;
    const Vec3 right = canvas.right() * (startSize / 2), up = canvas.up() * (startSize / 2);
    Mesh mesh;
    for (const Particle& particle : _particles) {
        const Vec3 centre(particle.position - origin);
        // The share of life left, 1 at birth. Alpha stays full down to 0.3 and is halved at 0.15.
        const float left = (particle.lifetime - particle.age) / std::max(particle.lifetime, 1e-6f);
        const Color color = startColor.withAlpha(startColor.a * std::min(1.0f, left / fading));
        const uint32_t first = uint32_t(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(),
                              {centre - right - up, centre + right - up, centre + right + up, centre - right + up});
        mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh.colors.insert(mesh.colors.end(), 4, color);
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    mesh.normals.assign(mesh.positions.size(), -canvas.forward());
    Material material(MaterialKind::Unlit, Color::white(), blend);
    material.texture = softDot();
    material.doubleSided = true;
    // Each camera gets a mesh of its own, because quads turned towards one camera would not face
    // another.
    canvas.draw(_meshes.take(canvas, std::move(mesh)), material, glm::translate(DMat4(1), origin));
}

} // namespace engine
