// Named pools of hidden copies of a node, for the screens that draw thousands of small ones.
#pragma once

#include "app/core/Singleton.h"

#include <map>

namespace app {

class ObjectPool : public Singleton<ObjectPool> {
public:
    static ObjectPool& getInstance() { return Instance(); }
    static ObjectPool& getInstance1() { return Instance(); }

    /// The node "ObjectPoolRoot", under which the parked nodes and the prototypes lie.
    engine::Node& getPoolRootObject();

    /// Takes `obj` as the prototype and parks `size` copies of it. It replaces a pool of that name, and destroys that
    /// pool's prototype unless it is `obj`.
    void createPool(const std::string& name, int size, const engine::Ref<engine::Node>& obj);
    /// A pool whose prototype was destroyed with its scene is none.
    bool hasPool(std::string_view name) const;

    /// An active node named after the pool, to be attached by the caller; nothing when there is no such pool.
    engine::Ref<engine::Node> getItem(std::string_view name);
    /// Hides a node and parks it where it lies, or destroys it when there is no such pool.
    void setItem(std::string_view name, const engine::Ref<engine::Node>& value);
    /// What a removal hook does to take a node: moves it under the holder and parks it in the pool of its name.
    void recycle(engine::Node& node);

    /// Destroys the parked nodes, but not the prototype.
    void clearPool(std::string_view name);
    /// Destroys all parked nodes and all prototypes.
    void clear();

private:
    struct Pool {
        engine::Ref<engine::Node> prototype;
        std::vector<engine::Ref<engine::Node>> parked;
        int madeCount = 0;
    };

    std::map<std::string, Pool, std::less<>> _pools;
    engine::Ref<engine::Node> rootObject;
};

} // namespace app
