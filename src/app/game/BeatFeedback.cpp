#include "app/game/BeatFeedback.h"

#include "app/game/NoteLook.h"
#include "engine/graphics/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

namespace app {

using base::Color;
using engine::Ease;

namespace {

constexpr const char* effectPool = "nodeEffectParticlePrefab";
constexpr std::string_view techniqueLabel = "HpsPrefab";

/// A technique label shows or hides by its parts: the board itself shows and hides the label as it scrolls.
void showLabel(Node& label, bool shown) {
    for (int i = 0; i < label.childCount(); ++i)
        label.child(i).setActive(shown);
}

bool same(Color a, Color b) {
    constexpr float near = 1.5f / 255;
    return std::abs(a.r - b.r) < near && std::abs(a.g - b.g) < near && std::abs(a.b - b.b) < near;
}

void fadeMesh(const Ref<engine::MeshRenderer>& mesh, float alpha, float seconds) {
    tween(*mesh).number(mesh->material().color().a, alpha, seconds, [mesh](float value) {
        if (!mesh)
            return;
        Color colour = mesh->material().color();
        colour.a = value;
        mesh->material().setColor(colour);
    });
}

/// Shows or hides a block's fret digit and strum sign; the digits that a strum grew are hidden either way, for the
/// next strum that takes the block shows its own.
void showDigits(Node& block, bool shown) {
    if (block.childCount() > 0)
        block.child(0).setActive(shown);
    if (Ref<Node> number = block.find("num"))
        number->setActive(shown);
    for (int i = BeatFeedback::chordDigitsFrom; i < block.childCount(); ++i)
        block.child(i).setActive(false);
}

/// The label rises over the block and fades on the way.
void raise(Node& label) {
    label.setActive(true);
    label.setLocalPosition({0, 2, 1});
    engine::killTweens(label);
    tween(label).localPosition({0, 2.5f, 1}, 0.8f).ease(Ease::OutCubic).onComplete([ref = Ref<Node>(&label)] {
        if (ref)
            ref->setLocalPosition({0, 2, 1});
    });
    if (auto* text = label.findComponent<engine::TextMesh>()) {
        engine::killTweens(*text);
        text->setAlpha(1);
        tween(*text).alpha(0, 0.6f).delay(0.2f).ease(Ease::OutCubic);
    }
}

} // namespace

bool BeatFeedback::judged(Color colour) {
    return same(colour, NoteLook::rightColour) || same(colour, NoteLook::wrongColour);
}

void BeatFeedback::succeed(std::span<const Ref<Node>> blocks, int status) {
    for (size_t position = 0; position < blocks.size(); ++position) {
        const Ref<Node>& block = blocks[position];
        // The label marks the move out of this beat's note, which has been heard; it would stay over an empty lane.
        if (block && block->name() == techniqueLabel) {
            showLabel(*block, false);
            continue;
        }
        const NodeObjectPool::Parts* parts = block ? _pool.parts(*block) : nullptr;
        if (!parts || !parts->mesh)
            continue;
        showDigits(*block, false);
        if (judged(parts->mesh->material().color()))
            continue;
        parts->mesh->material().setColor(NoteLook::rightColour);
        fadeMesh(parts->mesh, 0, 1);
        // One label a beat is enough to read; a strum has one block, a chord of notes a few.
        if (position > 1)
            continue;
        const Ref<Node>& label = status == late ? parts->later : status == early ? parts->early : parts->perfect;
        if (label)
            raise(*label);
    }
}

void BeatFeedback::error(std::span<const Ref<Node>> blocks) {
    for (const Ref<Node>& block : blocks) {
        const NodeObjectPool::Parts* parts = block ? _pool.parts(*block) : nullptr;
        if (parts && parts->mesh && !judged(parts->mesh->material().color()))
            parts->mesh->material().setColor(NoteLook::wrongColour);
    }
}

void BeatFeedback::fresh(Node& block) {
    if (block.name() == techniqueLabel)
        return showLabel(block, true);
    showDigits(block, true);
    const NodeObjectPool::Parts* parts = _pool.parts(block);
    if (!parts)
        return;
    for (const Ref<Node>& label : {parts->perfect, parts->early, parts->later}) {
        if (!label)
            continue;
        label->setActive(false);
        if (auto* text = label->findComponent<engine::TextMesh>())
            text->setAlpha(1);
    }
}

void BeatFeedback::sparks(glm::vec3 position, Color colour) {
    // Effects that have died out go back before another is taken, so that the pool's few go round.
    std::erase_if(_effects, [this](const Ref<Node>& effect) {
        const NodeObjectPool::Parts* parts = effect ? _pool.parts(*effect) : nullptr;
        if (parts && parts->particles && !parts->particles->isStopped())
            return false;
        if (effect)
            _pool.give(effectPool, *effect);
        return true;
    });
    Ref<Node> effect = _pool.take(effectPool);
    const NodeObjectPool::Parts* parts = effect ? _pool.parts(*effect) : nullptr;
    if (!parts || !parts->particles) {
        if (effect)
            _pool.give(effectPool, *effect);
        return;
    }
    effect->setParent(_effectRoot);
    effect->setWorldPosition(position);
    colour.a = 1;
    parts->particles->startColor = colour;
    parts->particles->play();
    _effects.push_back(effect);
}

void BeatFeedback::clear() {
    for (const Ref<Node>& effect : _effects) {
        if (effect)
            _pool.give(effectPool, *effect);
    }
    _effects.clear();
}

} // namespace app
