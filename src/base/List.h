// A list of fixed length whose copies share their items, and which may be absent as well as empty.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ext/atomicity.h>
#include <initializer_list>
#include <memory>
#include <new>
#include <ranges>
#include <utility>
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

    List(const List& other) noexcept : _block(other._block), _first(other._first), _size(other._size) {
        if (_block)
            __gnu_cxx::__atomic_add_dispatch(&_block->owners, 1);
    }
    List(List&& other) noexcept
        : _block(std::exchange(other._block, nullptr)), _first(other._first), _size(std::exchange(other._size, 0)) {}
    List& operator=(List other) noexcept {
        std::swap(_block, other._block);
        std::swap(_first, other._first);
        std::swap(_size, other._size);
        return *this;
    }
    ~List() { release(_block); }

    static List ofSize(int size) {
        List list;
        list._size = std::max(size, 0);
        list._block = allocate(list._size);
        std::uninitialized_value_construct_n(itemsOf(list._block), list._size);
        list._block->count = list._size;
        return list;
    }

    /// A present list whose items are made one by one: each starts as `T{}` and `fill(item, index)` completes it at
    /// once, so that a long list is written in one pass rather than cleared whole and then written again.
    template <class Fill>
    static List made(int size, Fill fill) {
        List list;
        list._size = std::max(size, 0);
        list._block = allocate(list._size);
        T* items = itemsOf(list._block);
        // Should an item throw, the list goes with those made so far.
        for (int index = 0; index < list._size; ++index) {
            T& item = *std::construct_at(items + index);
            ++list._block->count;
            fill(item, index);
        }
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

    explicit operator bool() const { return _block != nullptr; }
    int size() const { return _size; }
    bool empty() const { return size() == 0; }
    bool hasIndex(int index) const { return index >= 0 && index < size(); }
    bool contains(const T& item) const { return std::ranges::find(*this, item) != end(); }

    T& operator[](int index) { return data()[checked(index)]; }
    const T& operator[](int index) const { return data()[checked(index)]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[size() - 1]; }
    const T& back() const { return (*this)[size() - 1]; }

    /// The item at `index`, or null when there is none.
    T* find(int index) { return hasIndex(index) ? data() + index : nullptr; }
    const T* find(int index) const { return hasIndex(index) ? data() + index : nullptr; }

    T* data() { return _block ? itemsOf(_block) + _first : nullptr; }
    const T* data() const { return _block ? itemsOf(_block) + _first : nullptr; }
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
        List part = *this;
        part._first = _first + first;
        part._size = std::clamp(count, 0, _size - first);
        return part;
    }
    std::vector<T> toVector() const { return {begin(), end()}; }

    /// Compares the items. An absent list equals only an absent one.
    bool operator==(const List& other) const { return bool(*this) == bool(other) && std::ranges::equal(*this, other); }

private:
    /// The items lie right after this, in the same allocation, so that a list is a pointer and two numbers: records
    /// made by the thousand hold many lists.
    struct Block {
        /// Counted as `std::shared_ptr` counts, without locking the bus while the program has one thread.
        _Atomic_word owners = 1;
        int count = 0; ///< The items made so far, which go with the block.
    };

    static constexpr bool isOverAligned() { return alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__; }
    static constexpr size_t itemsOffset() { return (sizeof(Block) + alignof(T) - 1) / alignof(T) * alignof(T); }
    static T* itemsOf(Block* block) {
        return std::launder(reinterpret_cast<T*>(reinterpret_cast<std::byte*>(block) + itemsOffset()));
    }

    static Block* allocate(int size) {
        const size_t bytes = itemsOffset() + sizeof(T) * static_cast<size_t>(size);
        void* memory = isOverAligned() ? ::operator new(bytes, std::align_val_t(alignof(T))) : ::operator new(bytes);
        return std::construct_at(static_cast<Block*>(memory));
    }

    static void release(Block* block) {
        if (!block || __gnu_cxx::__exchange_and_add_dispatch(&block->owners, -1) != 1)
            return;
        // Last first, as an array's items go. A long list's last items were made last and are the likeliest to be
        // still in the cache; going through them first reads them there before the walk itself pushes them out.
        T* items = itemsOf(block);
        for (int index = block->count; index-- > 0;)
            std::destroy_at(items + index);
        std::destroy_at(block);
        if constexpr (isOverAligned())
            ::operator delete(block, std::align_val_t(alignof(T)));
        else
            ::operator delete(block);
    }

    int checked(int index) const {
        if (!hasIndex(index))
            detail::throwBadListIndex(index, size());
        return index;
    }

    Block* _block = nullptr;
    int _first = 0;
    int _size = 0;
};

} // namespace base
