// Function objects that lapse with their owner and can be told apart.
#pragma once

#include "engine/core/Lifeline.h"

#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

/// Names one method of one object. All zero for a function that has no such name.
struct MethodId {
    const void* object = nullptr;
    std::array<uintptr_t, 2> method{};

    bool operator==(const MethodId&) const = default;
};

/// What `Object::bind` returns. It converts to a `Callback` or a `std::function` of any signature that the function
/// fits; a function without parameters fits them all.
template <class Function>
struct Bound {
    Lifeline owner;
    MethodId id;
    mutable Function function;

    template <class... Args>
    requires std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>
    auto operator()(Args&&... args) const {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            using Result = std::invoke_result_t<Function&, Args...>;
            return *owner ? function(std::forward<Args>(args)...) : Result();
        } else {
            return (*this)();
        }
    }
};

template <class T>
constexpr bool isBound = false;
template <class Function>
constexpr bool isBound<Bound<Function>> = true;

template <class Signature>
class Callback;

/// Calling an empty or lapsed callback does nothing and returns the default value. A callback may replace or clear
/// itself while it runs. Two are equal when one is a copy of the other or both bind one method of one object.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires std::is_invocable_r_v<Result, Bound<Function>, Args...> Callback(Bound<Function> bound)
        : _owner(bound.owner), _id(bound.id), _function(share(std::move(bound))) {}

    /// Without an owner: for functions that capture nothing that can die.
    template <class Function>
    requires(!std::is_same_v<Function, Callback> && !isBound<Function> &&
             std::is_invocable_r_v<Result, Function&, Args...>) Callback(Function function)
        : _function(share(std::move(function))) {}

    explicit operator bool() const { return _function && (!_owner || *_owner); }

    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        const auto running = _function;
        return (*running)(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        return _function == other._function || (_id.object && _id == other._id && _owner == other._owner);
    }

private:
    using Shared = std::shared_ptr<const std::function<Result(Args...)>>;

    static Shared share(std::function<Result(Args...)> function) {
        return function ? std::make_shared<std::function<Result(Args...)>>(std::move(function)) : nullptr;
    }

    Lifeline _owner;
    MethodId _id;
    Shared _function;
};

using Action = Callback<void()>;

} // namespace engine
