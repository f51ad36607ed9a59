// Ties a function to the output or the microphone for as long as the connection lives.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>

namespace engine {

/// Once it is destroyed or reset, its function is not running and never runs again. So declare it as the last member
/// of its owner, and do not make or drop one from inside such a function or while holding a lock that one takes.
using AudioConnection = std::shared_ptr<void>;

/// The functions connected to one point of the signal path.
template <class Function>
class AudioPort {
public:
    AudioConnection connect(Function function) {
        const std::lock_guard lock(_mutex);
        const auto place = _functions.insert(_functions.end(), std::move(function));
        return AudioConnection(this, [place](AudioPort* port) {
            const std::lock_guard lock(port->_mutex);
            port->_functions.erase(place);
        });
    }

    template <class... Args>
    void call(const Args&... args) {
        const std::lock_guard lock(_mutex);
        for (const Function& function : _functions) {
            function(args...);
        }
    }

    /// Hands each function to `visit`, under the same lock as `call`.
    template <class Visit>
    void forEach(Visit&& visit) {
        const std::lock_guard lock(_mutex);
        for (const Function& function : _functions) {
            visit(function);
        }
    }

    bool empty() {
        const std::lock_guard lock(_mutex);
        return _functions.empty();
    }

    size_t size() {
        const std::lock_guard lock(_mutex);
        return _functions.size();
    }

private:
    std::mutex _mutex;
    std::list<Function> _functions;
};

} // namespace engine
