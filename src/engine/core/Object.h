// The base of everything that others hold weakly, and `Ref`, the weak handle.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Error.h"

#include <concepts>
#include <cstring>

namespace engine {

/// Any class may derive from it to hand out `Ref`s and callbacks that are safe to outlive it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { expire(); }

    Lifeline lifeline() const { return _alive; }
    bool alive() const { return *_alive; }

    /// A method of this object as a callback: `bind(&MinePanel::onProfile)`.
    template <class T, class Result, class... Args>
    auto bind(Result (T::*method)(Args...)) {
        return bindMethod<T, Args...>(method);
    }
    template <class T, class Result, class... Args>
    auto bind(Result (T::*method)(Args...) const) {
        return bindMethod<T, Args...>(method);
    }

    /// A lambda that is never called once this object is gone, and so may capture `this`.
    template <class Function>
    requires std::is_class_v<Function> Bound<Function> bind(Function function)
    const { return {_alive, {}, std::move(function)}; }

protected:
    /// From here on every `Ref` to this object tests false and its callbacks lapse.
    void expire() { *_alive = false; }

private:
    template <class T, class... Args, class Method>
    auto bindMethod(Method method) {
        MethodId id{this};
        static_assert(sizeof method == sizeof id.method);
        std::memcpy(id.method.data(), &method, sizeof method);
        auto call = [self = static_cast<T*>(this), method](Args... args) {
            return (self->*method)(std::forward<Args>(args)...);
        };
        return Bound<decltype(call)>{_alive, id, call};
    }

    std::shared_ptr<std::atomic<bool>> _alive = std::make_shared<std::atomic<bool>>(true);
};

/// Tests false once its target is destroyed; using it then raises an error (see `guarded`).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target)
        : _target(target), _alive(target ? target->lifeline() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target)
            throwDeadReference();
        return *target;
    }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* _target = nullptr;
    Lifeline _alive;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace engine
