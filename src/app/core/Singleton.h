// The bases of shared services that are made at first use.
#pragma once

#include "engine/scene/Scenes.h"

namespace app {

/// What all plain singletons share; derive from `Singleton`.
class SingletonBase : public engine::Object {
public:
    virtual void Init() {}
    /// Ends this instance, so that the next `Instance` makes a new one. Its callbacks lapse at once, and its memory
    /// goes at the end of the frame. An override frees what it holds and then calls this.
    virtual void Release();

    /// Releases every plain singleton, the youngest first, as the app ends.
    static void releaseAll();

protected:
    static void keep(std::unique_ptr<SingletonBase> instance);
};

/// `class UserHelper : public Singleton<UserHelper>`, with a public default constructor. It lives until `Release`.
template <class T>
class Singleton : public SingletonBase {
public:
    static T& Instance() {
        static engine::Ref<T> instance;
        if (!instance) {
            auto made = std::make_unique<T>();
            instance = made.get();
            keep(std::move(made));
        }
        return *instance;
    }
};

namespace detail {

/// An empty root node of the active scene, named after the type: "Utils.CopyFileUtil".
engine::Node& createHolder(const std::type_info& type);

template <class T>
T& findOrCreateComponent() {
    const engine::Ref<T> found = engine::Scenes::findComponent<T>();
    return found ? *found : createHolder(typeid(T)).addComponent<T>();
}

} // namespace detail

/// A component that is found in the scenes or made on a node of its own, and from then on survives scene loads.
template <class T>
class SceneSingleton : public engine::Component {
public:
    static T& Instance() {
        if (!_instance) {
            _instance = detail::findOrCreateComponent<T>();
            engine::Scenes::keepAcrossLoads(_instance->node());
        }
        return *_instance;
    }

    /// For destroy hooks, which should not bring a service to life only to stop it.
    static engine::Ref<T> existing() { return _instance; }

private:
    static inline engine::Ref<T> _instance;
};

/// The same, but it dies with its scene.
template <class T>
class SceneNormalSingleton : public engine::Component {
public:
    static T& Instance() {
        if (!_instance)
            _instance = detail::findOrCreateComponent<T>();
        return *_instance;
    }

    static engine::Ref<T> existing() { return _instance; }

    /// The newest scene's own one takes over at once: the scene it replaces is only destroyed after the new one has
    /// woken, and the new scene's set-up must reach its own view, not the one on its way out.
    void onCreate() override { _instance = static_cast<T&>(*this); }

    /// Destroys the component; its node stays.
    virtual void Release() {
        if (_instance)
            _instance->destroy();
    }

private:
    static inline engine::Ref<T> _instance;
};

namespace com::brisolt::common {
using app::SceneNormalSingleton;
using app::SceneSingleton;
} // namespace com::brisolt::common

} // namespace app
