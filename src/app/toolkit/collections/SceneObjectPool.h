// The object pools with a hidden holder node for what they pool, and the base of component singletons that live on a
// hidden node of their own.
#pragma once

#include "app/toolkit/collections/CObjectPool.h"
#include "engine/scene/Scenes.h"

namespace app::ToolkitUtils {

namespace pools {

/// Made when first asked for and again once destroyed; it survives scene loads.
class PoolHolder {
public:
    explicit PoolHolder(std::string name) : _name(std::move(name)) {}

    engine::Node& node() {
        if (!_node)
            _node = engine::Node::create(_name, engine::Scenes::lasting().holder(), engine::NodeKind::Plain);
        return *_node;
    }
    void destroy() {
        if (_node)
            _node->destroy();
        _node = {};
    }

private:
    std::string _name;
    engine::Ref<engine::Node> _node;
};

} // namespace pools

template <class TCategory, CoreUtils::Poolable TObj>
class SceneObjectPool : public CoreUtils::CObjectPool<TCategory, TObj> {
public:
    using CoreUtils::CObjectPool<TCategory, TObj>::Clear;

    /// The node under which pooled scene objects may wait.
    engine::Node& ObjectPoolFather() { return _holder.node(); }

    void Clear() override {
        CoreUtils::CObjectPool<TCategory, TObj>::Clear();
        _holder.destroy();
    }

private:
    pools::PoolHolder _holder{CoreUtils::pools::typeNameOf<TObj>() + "_SceneObjectPool"};
};

template <class TCategory, class TValue>
class SceneWeObjectPool : public CoreUtils::CWeObjectPool<TCategory, TValue> {
public:
    engine::Node& ObjectPoolFather() { return _holder.node(); }

    void Clear() override {
        CoreUtils::CWeObjectPool<TCategory, TValue>::Clear();
        _holder.destroy();
    }

private:
    pools::PoolHolder _holder{CoreUtils::pools::typeNameOf<TValue>() + "_SceneWeObjectPool"};
};

/// `class Music : public CHostSingleBase<Music>`: the one `Music`, on a hidden node named after the type that survives
/// scene loads, made anew once destroyed.
template <class T>
class CHostSingleBase : public engine::Component {
public:
    static T& Instance() {
        if (!_instance) {
            const std::string name = CoreUtils::pools::typeNameOf<T>();
            _instance = engine::Node::create(name, engine::Scenes::lasting().holder(), engine::NodeKind::Plain)
                            .template addComponent<T>();
            CoreUtils::Log::E(name, "单例初始化.____,,,");
        }
        return *_instance;
    }
    static T& GetInstance() { return Instance(); }

private:
    static inline engine::Ref<T> _instance;
};

} // namespace app::ToolkitUtils
