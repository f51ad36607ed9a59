// The memory behind a tree of raw records, which goes all at once.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <memory_resource>
#include <ranges>
#include <string_view>

namespace platform::score {

class Arena {
public:
    /// `count` zeroed records; null for none.
    template <class T>
    T* make(size_t count = 1) {
        static_assert(std::is_trivially_destructible_v<T>);
        T* items = room<T>(count);
        std::uninitialized_value_construct_n(items, count);
        return items;
    }

    /// Room for `count` records that the caller constructs itself, where it fills them; null for none. For a long
    /// list that is filled piece by piece, which `make` would clear whole first.
    template <class T>
    T* room(size_t count) {
        static_assert(std::is_trivially_destructible_v<T>);
        return count == 0 ? nullptr : static_cast<T*>(_memory.allocate(count * sizeof(T), alignof(T)));
    }

    /// The items, or what `projection` makes of them, as an array of `T`; null for none.
    template <class T, std::ranges::sized_range Range, class Projection = std::identity>
    T* copy(const Range& items, Projection projection = {}) {
        T* copies = make<T>(std::ranges::size(items));
        std::ranges::transform(items, copies,
                               [&](const auto& item) { return static_cast<T>(std::invoke(projection, item)); });
        return copies;
    }

    /// Null for an empty text.
    const char* text(std::string_view text) {
        if (text.empty())
            return nullptr;
        char* characters = make<char>(text.size() + 1);
        std::ranges::copy(text, characters);
        return characters;
    }

private:
    std::pmr::monotonic_buffer_resource _memory;
};

} // namespace platform::score
