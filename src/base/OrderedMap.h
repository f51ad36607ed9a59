// A small map from text that keeps its entries in the order they were added.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

/// Look-ups are linear, which suits parameters and headers. Adding or erasing an entry moves the others.
template <class Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries)
            set(key, value);
    }

    /// Appends a default value when the key is new.
    Value& operator[](std::string_view key) {
        Value* value = find(key);
        return value ? *value : _entries.emplace_back(std::string(key), Value()).second;
    }

    /// A key that is already there keeps its place.
    void set(std::string_view key, Value value) { (*this)[key] = std::move(value); }

    const Value* find(std::string_view key) const {
        const auto entry = std::ranges::find(_entries, key, &Entry::first);
        return entry == _entries.end() ? nullptr : &entry->second;
    }
    Value* find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    Value get(std::string_view key, Value fallback = {}) const {
        const Value* value = find(key);
        return value ? *value : std::move(fallback);
    }

    bool contains(std::string_view key) const { return find(key) != nullptr; }

    bool erase(std::string_view key) {
        const auto entry = std::ranges::find(_entries, key, &Entry::first);
        if (entry == _entries.end())
            return false;
        _entries.erase(entry);
        return true;
    }

    void clear() { _entries.clear(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

using StringMap = OrderedMap<std::string>;

} // namespace base
