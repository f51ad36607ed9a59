// A map of maps: values found by two keys, the inner maps created as values are stored.
#pragma once

#include "app/toolkit/log/Log.h"

#include <map>
#include <vector>

namespace app::CoreUtils {

template <class TKey1, class TKey2, class TValue>
class Dictionary2 {
public:
    using Inner = std::map<TKey2, TValue>;
    static constexpr const char* tag = "Dictionary2";

    /// A missing key is logged, and gives a default value or an empty map.
    const TValue& Get(const TKey1& key1, const TKey2& key2) const {
        static const TValue none{};
        const Inner* inner = find(key1);
        if (!inner)
            return none;
        const auto value = inner->find(key2);
        if (value == inner->end()) {
            Log::E(tag, "k2不存在");
            return none;
        }
        return value->second;
    }
    const Inner& Get(const TKey1& key1) const {
        static const Inner none;
        const Inner* inner = find(key1);
        return inner ? *inner : none;
    }

    void Set(const TKey1& key1, const TKey2& key2, TValue value) { dic[key1][key2] = std::move(value); }
    void Set(const TKey1& key1, Inner inner) { dic[key1] = std::move(inner); }

    bool ContainsKey(const TKey1& key1) const { return dic.contains(key1); }
    bool ContainsKey(const TKey1& key1, const TKey2& key2) const {
        const auto inner = dic.find(key1);
        return inner != dic.end() && inner->second.contains(key2);
    }

    std::vector<TKey1> Keys() const {
        std::vector<TKey1> keys;
        for (const auto& entry : dic)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<Inner> Values() const {
        std::vector<Inner> values;
        for (const auto& entry : dic)
            values.push_back(entry.second);
        return values;
    }

    /// False when there was nothing to remove. Removing the last value of a key keeps the key's empty map.
    bool Remove(const TKey1& key1) { return dic.erase(key1) > 0; }
    bool Remove(const TKey1& key1, const TKey2& key2) {
        const auto inner = dic.find(key1);
        return inner != dic.end() && inner->second.erase(key2) > 0;
    }

    std::map<TKey1, Inner> dic;

private:
    const Inner* find(const TKey1& key1) const {
        const auto inner = dic.find(key1);
        if (inner != dic.end())
            return &inner->second;
        Log::E(tag, "k1不存在");
        return nullptr;
    }
};

namespace Kit {

/// Kept for its name; it holds nothing.
class Dictionary3 {
public:
    Dictionary3() = default;
};

} // namespace Kit

} // namespace app::CoreUtils
