// A list of fixed length whose copies share their items, and which may be absent as well as empty.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <vector>

namespace base {

namespace detail {
[[noreturn]] void throwBadListIndex(int index, int size);
}

/// Records that hold lists are cheap to copy, and a write through the copy reaches the original; `clone` breaks the
/// tie. An absent list reads like an empty one but tests false. A bad index throws `std::out_of_range`.
template <class T>
class List {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    /// The absent list.
    List() = default;
    List(std::initializer_list<T> items) : List(of(items)) {}
    List(const std::vector<T>& items) : List(of(items)) {}

    static List ofSize(int size) {
        List list;
        list._size = std::max(size, 0);
        list._items = std::make_shared<T[]>(list._size);
        return list;
    }

    /// A present list whose items are made one by one: each starts as `T{}` and `fill(item, index)` completes it at
    /// once, so that a long list is written in one pass rather than cleared whole and then written again.
    template <class Fill>
    static List made(int size, Fill fill) {
        List list;
        list._size = std::max(size, 0);
        std::allocator<T> allocator;
        T* items = allocator.allocate(std::max(list._size, 1));
        int made = 0;
        try {
            for (; made < list._size; ++made)
                fill(*std::construct_at(items + made), made);
        } catch (...) {
            std::destroy_n(items, made);
            allocator.deallocate(items, std::max(list._size, 1));
            throw;
        }
        list._items = std::shared_ptr<T[]>(items, [count = list._size](T* items) {
            std::destroy_n(items, count);
            std::allocator<T>().deallocate(items, std::max(count, 1));
        });
        return list;
    }

    static List filled(int size, const T& value) {
        List list = ofSize(size);
        std::ranges::fill(list, value);
        return list;
    }

    /// A present list of the items of `range`, each cast to `T`.
    template <class Range>
    static List of(Range&& range) {
        List list = ofSize(static_cast<int>(std::ranges::distance(range)));
        std::ranges::transform(range, list.begin(), [](const auto& item) { return static_cast<T>(item); });
        return list;
    }

    explicit operator bool() const { return _items != nullptr; }
    int size() const { return _items ? _size : 0; }
    bool empty() const { return size() == 0; }
    bool hasIndex(int index) const { return index >= 0 && index < size(); }
    bool contains(const T& item) const { return std::ranges::find(*this, item) != end(); }

    T& operator[](int index) { return _items[checked(index)]; }
    const T& operator[](int index) const { return _items[checked(index)]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[size() - 1]; }
    const T& back() const { return (*this)[size() - 1]; }

    /// The item at `index`, or null when there is none.
    T* find(int index) { return hasIndex(index) ? data() + index : nullptr; }
    const T* find(int index) const { return hasIndex(index) ? data() + index : nullptr; }

    T* data() { return _items.get(); }
    const T* data() const { return _items.get(); }
    T* begin() { return data(); }
    T* end() { return data() + size(); }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size(); }

    /// A list with items of its own; lists inside those items are still shared.
    List clone() const { return *this ? of(*this) : List(); }

    /// The `count` items from `first` on, shared like a copy's: a write through either list reaches the other, and
    /// the whole block lives while either does. Absent for an absent list; cut to the items there are.
    List slice(int first, int count) const {
        if (!*this)
            return {};
        first = std::clamp(first, 0, _size);
        List part;
        part._size = std::clamp(count, 0, _size - first);
        part._items = std::shared_ptr<T[]>(_items, _items.get() + first);
        return part;
    }
    std::vector<T> toVector() const { return {begin(), end()}; }

    /// Compares the items. An absent list equals only an absent one.
    bool operator==(const List& other) const { return bool(*this) == bool(other) && std::ranges::equal(*this, other); }

private:
    int checked(int index) const {
        if (!hasIndex(index))
            detail::throwBadListIndex(index, size());
        return index;
    }

    std::shared_ptr<T[]> _items;
    int _size = 0;
};

} // namespace base
