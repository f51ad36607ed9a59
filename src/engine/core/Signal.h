// An event with any number of listeners.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <vector>

namespace engine {

/// Listeners are called in the order in which they were added. One that is removed during an emit is not called any
/// more; one that is added waits for the next.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    /// False, and nothing changes, when an equal listener is there already.
    bool add(Listener listener) {
        std::erase_if(_listeners, [](const Listener& other) { return !other; });
        if (contains(listener))
            return false;
        _listeners.push_back(std::move(listener));
        return true;
    }
    /// Makes `listener` the only one, as a recycled cell needs.
    void set(Listener listener) { _listeners = {std::move(listener)}; }
    void remove(const Listener& listener) { std::erase(_listeners, listener); }
    void clear() { _listeners.clear(); }

    bool contains(const Listener& listener) const {
        return std::ranges::find(_listeners, listener) != _listeners.end();
    }
    bool empty() const {
        return std::ranges::none_of(_listeners, [](const Listener& listener) { return bool(listener); });
    }

    void emit(Args... args) const {
        for (const Listener& listener : std::vector(_listeners))
            if (contains(listener))
                guarded([&] { listener(args...); });
    }

private:
    std::vector<Listener> _listeners;
};

} // namespace engine
