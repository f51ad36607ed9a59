// A list that socket threads add to and the UI thread works off.
#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace app::Core_Module::Socket {

template <class T>
class SharedList {
public:
    void add(T item) {
        const std::scoped_lock lock(_mutex);
        _items.push_back(std::move(item));
    }

    void remove(const T& item) {
        const std::scoped_lock lock(_mutex);
        std::erase(_items, item);
    }

    std::vector<T> copy() const {
        const std::scoped_lock lock(_mutex);
        return _items;
    }

    std::vector<T> takeAll() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_items, {});
    }

private:
    mutable std::mutex _mutex;
    std::vector<T> _items;
};

} // namespace app::Core_Module::Socket
