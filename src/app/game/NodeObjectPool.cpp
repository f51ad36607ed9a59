/*
 * Lends out clones of template nodes and takes them back. createPool() and a take() from an empty
 * stack both go through makeCopy(), which also records the copy's parts by address. give() either
 * stacks the object again or destroys it, with the pool's size as the limit. The recorded parts
 * stay valid while an object is lent out, so parts() can be asked at any time between the two
 * calls.
 */
#include "app/game/NodeObjectPool.h"

#include "base/Log.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

#include <fmt/format.h>

namespace app {

namespace {

// "ccNode3" and "ccNode12" both come back to "ccNode". Only give() maps names this way; take() and
// the counters need the exact pool name.
std::string poolKey(const std::string& name) {
    return name.starts_with("ccNode") ? "ccNode" : name;
}

/// Child `index` of `node` when it has that name.
Node* namedChild(Node& node, int index, std::string_view name) {
    if (index >= node.childCount() || node.child(index).name() != name)
        return nullptr;
    return &node.child(index);
}

// Tweens can be bound to a node or to one of its components, so both are stopped, down the whole
// subtree. One left running would go on changing the object after it has been lent out again.
void stopTweens(Node& object) {
    object.visit([](Node& node) {
        engine::killTweens(node);
        for (engine::Component* component : node.components())
            engine::killTweens(*component);
    });
}

} // namespace

void NodeObjectPool::createPool(const std::string& name, int size, Node& original, const Ref<Node>& parent) {
    // A negative size becomes 0; such a pool starts empty and grows with its first take().
    Pool& pool = _pools[name] = Pool{.original = &original, .parent = parent, .size = std::max(size, 0)};
    pool.stack.reserve(pool.size);
    for (int i = 0; i < pool.size; ++i)
        pool.stack.push_back(makeCopy(name, pool));
}

// Needs a living template, which take() checks before it calls this. The copy stays inactive until
// take() shows it.
Ref<Node> NodeObjectPool::makeCopy(const std::string& name, Pool& pool) {
    Node& copy = pool.original->clone(pool.parent);
    copy.setName(name);
    copy.setActive(false);
    // A beat object only groups its notes; it draws nothing itself.
    if (name == "beatRenderPrefab") {
        if (auto* sprite = copy.findComponent<engine::SpriteRenderer>())
            sprite->setEnabled(false);
    }
    cacheParts(name, copy);
    return &copy;
}

// Which parts are looked up depends on the pool's name; other names get just the owner. A child
// that is missing or misnamed leaves its entry null, so users must test a part before they use it.
void NodeObjectPool::cacheParts(const std::string& name, Node& copy) {
    Parts parts{.owner = &copy};
    if (name == "nodeRenderPrefab") {
        if (Ref<Node> block = copy.find(nodeSkinnedMeshRendererName))
            parts.mesh = block->component<engine::MeshRenderer>();
        parts.digit = copy.componentInChildren<engine::SpriteRenderer>();
        if (parts.digit && parts.digit->node().childCount() > 0)
            parts.secondDigit = parts.digit->node().child(0).component<engine::SpriteRenderer>();
        parts.perfect = copy.find("perfect");
        parts.early = copy.find("early");
        parts.later = copy.find("later");
    } else if (name == "nodeEffectParticlePrefab") {
        parts.particles = copy.componentInChildren<engine::ParticleSystem>();
    } else if (name == "chordRenderPrefab") {
        if (Node* background = namedChild(copy, 0, "BackGround"))
            parts.chord[0] = background->component<engine::SpriteRenderer>();
        // Children 8 to 13, named circle_0 to circle_5, fill chord[1] to chord[6]; chord[0] is the
        // background.
        for (int j = 0; j < 6; ++j) {
            if (Node* circle = namedChild(copy, 8 + j, fmt::format("circle_{}", j)))
                parts.chord[1 + j] = circle->component<engine::SpriteRenderer>();
        }
        Node* leftText = namedChild(copy, 7, "leftText");
        Node* markName = namedChild(copy, 14, "markName");
        // The two texts are cached together or not at all.
        if (leftText && markName) {
            parts.leftText = leftText->component<engine::TextMesh>();
            parts.markName = markName->component<engine::TextMesh>();
        }
    }
    // Assigning replaces any entry that a destroyed node left under the same address.
    _parts[&copy] = parts;
}

Ref<Node> NodeObjectPool::take(const std::string& name) {
    const auto found = _pools.find(name);
    if (found == _pools.end())
        return {};
    Pool& pool = found->second;
    // Entries whose node no longer exists are dropped on the way to the first usable one.
    while (!pool.stack.empty()) {
        Ref<Node> object = pool.stack.back();
        pool.stack.pop_back();
        if (object) {
            object->setActive(true);
            return object;
        }
    }
    if (!pool.original) {
        base::logError("the pool {} has lost its template", name);
        return {};
    }
    // Handing out the template itself would put one object in two places; a copy more keeps them apart.
    if (!pool.warned) {
        base::logWarning("the pool {} of {} ran dry and grows", name, pool.size);
        pool.warned = true;
    }
    // The size grows with the copy so that give() has room for it later: a pool of 80 that lent
    // out 81 objects keeps all 81 when they return.
    ++pool.size;
    Ref<Node> object = makeCopy(name, pool);
    object->setActive(true);
    return object;
}

// Give an object back once per take(): a second time could put it on the stack twice, and two
// later callers would then share it.
void NodeObjectPool::give(const std::string& name, Node& object) {
    stopTweens(object);
    const auto found = _pools.find(poolKey(name));
    if (found == _pools.end() || static_cast<int>(found->second.stack.size()) >= found->second.size) {
        // The entry is erased while the object still exists, since its address is the key.
        _parts.erase(&object);
        object.destroy();
        return;
    }
    object.setActive(false);
    found->second.stack.push_back(&object);
}

void NodeObjectPool::clear() {
    // Objects that are lent out are not touched here. When one is given back later, its pool is
    // gone, so give() erases its parts and destroys it. The templates are destroyed too, so
    // createPool() needs new ones afterwards.
    for (auto& [name, pool] : _pools) {
        for (Ref<Node>& object : pool.stack) {
            if (object) {
                _parts.erase(object.get());
                object->destroy();
            }
        }
        if (pool.original)
            pool.original->destroy();
    }
    _pools.clear();
}

const NodeObjectPool::Parts* NodeObjectPool::parts(const Node& object) const {
    const auto found = _parts.find(&object);
    // A destroyed object's place may hold a new one by now; its parts are then not this one's.
    if (found == _parts.end() || found->second.owner.get() != &object)
        return nullptr;
    return &found->second;
}

int NodeObjectPool::freeCount(const std::string& name) const {
    const auto found = _pools.find(name);
    return found == _pools.end() ? 0 : static_cast<int>(found->second.stack.size());
}

int NodeObjectPool::capacity(const std::string& name) const {
    const auto found = _pools.find(name);
    return found == _pools.end() ? 0 : found->second.size;
}

} // namespace app
