// The ball game's stock of ready-made node objects, one stack a template, so that nothing is made or destroyed while
// the track scrolls. Each game scene owns its own pool, which holds its objects by `Ref`: they go with the scene.
#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
} // namespace engine

namespace app {

using engine::Node;
using engine::Ref;

class NodeObjectPool {
public:
    /// What the node code touches on a pooled object every frame, found once when the object is made.
    struct Parts {
        Ref<Node> owner;
        Ref<engine::MeshRenderer> mesh;                   ///< A note's block.
        Ref<engine::SpriteRenderer> digit, secondDigit;   ///< A note's fret, in one or two digits.
        Ref<Node> perfect, early, later;                  ///< A note's judgement labels.
        Ref<engine::ParticleSystem> particles;            ///< An effect's.
        std::array<Ref<engine::SpriteRenderer>, 7> chord; ///< A chord's background, then its six finger circles.
        Ref<engine::TextMesh> leftText, markName;         ///< A chord's base fret and name.
    };

    /// The path of a note's block inside a note object.
    static constexpr std::string_view nodeSkinnedMeshRendererName = "Block";

    /// Makes `size` copies of `original` under `parent`, hidden and named `name`. A pool of the same name is replaced.
    void createPool(const std::string& name, int size, Node& original, const Ref<Node>& parent);
    /// A free object, shown. An empty pool grows by a copy, and says so once; a name without a pool gives nothing.
    Ref<Node> take(const std::string& name);
    /// Takes an object back, hidden and with its tweens stopped; a full pool, or one that is not there, destroys it.
    /// Every name that starts with "ccNode" shares the pool "ccNode".
    void give(const std::string& name, Node& object);
    /// Destroys the free objects and the pools.
    void clear();

    /// The cached parts of a pooled object; null for any other.
    const Parts* parts(const Node& object) const;
    int freeCount(const std::string& name) const;
    int capacity(const std::string& name) const;

private:
    struct Pool {
        std::vector<Ref<Node>> stack;
        Ref<Node> original, parent;
        int size = 0;
        bool warned = false;
    };

    Ref<Node> makeCopy(const std::string& name, Pool& pool);
    void cacheParts(const std::string& name, Node& copy);

    std::map<std::string, Pool> _pools;
    std::unordered_map<const Node*, Parts> _parts;
};

} // namespace app
