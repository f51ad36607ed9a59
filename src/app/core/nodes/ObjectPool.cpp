#include "app/core/nodes/ObjectPool.h"

#include <ranges>

using namespace engine;

namespace app {

namespace {

void destroyAll(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes | std::views::reverse) {
        if (node)
            node->destroy();
    }
}

} // namespace

Node& ObjectPool::getPoolRootObject() {
    if (!rootObject)
        rootObject = Node::create("ObjectPoolRoot", {}, NodeKind::Plain);
    return *rootObject;
}

void ObjectPool::createPool(const std::string& name, int size, const Ref<Node>& obj) {
    // The pool keeps its prototype under its root; one that a new prototype replaces would stay there for good.
    if (const auto found = _pools.find(name);
        found != _pools.end() && found->second.prototype && found->second.prototype != obj)
        found->second.prototype->destroy();
    clearPool(name);
    if (!obj)
        return logError("The pool {} has no prototype", name);

    obj->setActive(false);
    obj->setParent(getPoolRootObject());
    Pool pool{.prototype = obj, .madeCount = size};
    for (int i = 0; i < size; ++i)
        pool.parked.emplace_back(obj->clone(rootObject))->setName(name);
    _pools[name] = std::move(pool);
}

bool ObjectPool::hasPool(std::string_view name) const {
    const auto found = _pools.find(name);
    return found != _pools.end() && found->second.prototype;
}

Ref<Node> ObjectPool::getItem(std::string_view name) {
    const auto found = _pools.find(name);
    if (found == _pools.end())
        return {};
    Pool& pool = found->second;

    Ref<Node> node;
    for (; !node && !pool.parked.empty(); pool.parked.pop_back())
        node = pool.parked.back();
    if (!node && pool.prototype) {
        logInfo("ObjectPool get [{}] left count 0 / {}", name, ++pool.madeCount);
        node = pool.prototype->clone();
        node->setName(std::string(name));
    }
    if (node)
        node->setActive(true);
    return node;
}

void ObjectPool::setItem(std::string_view name, const Ref<Node>& value) {
    if (!value)
        return;
    const auto found = _pools.find(name);
    if (found == _pools.end())
        return value->destroy();
    found->second.parked.push_back(value);
    value->setActive(false);
}

void ObjectPool::recycle(Node& node) {
    node.setActive(false);
    node.setParent(getPoolRootObject());
    setItem(node.name(), node);
}

void ObjectPool::clearPool(std::string_view name) {
    if (const auto found = _pools.find(name); found != _pools.end())
        destroyAll(_pools.extract(found).mapped().parked);
}

void ObjectPool::clear() {
    for (const auto& [name, pool] : std::exchange(_pools, {})) {
        destroyAll(pool.parked);
        destroyAll({pool.prototype});
    }
}

} // namespace app
