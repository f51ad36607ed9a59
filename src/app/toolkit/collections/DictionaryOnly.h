// A one-to-one map, read from either side: every key has one value and every value one key.
#pragma once

#include "app/toolkit/log/Log.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>

namespace app::CoreUtils {

namespace detail {

/// The name of a type in the error lines.
template <class T>
std::string typeName() {
    if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "long";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else
        return typeid(T).name();
}

/// Null pointers and empty optionals stand for a missing argument; other values are always there.
template <class T>
bool isMissing(const T& value) {
    if constexpr (requires { value == nullptr; })
        return value == nullptr;
    else if constexpr (requires { value == std::nullopt; })
        return value == std::nullopt;
    else
        return false;
}

} // namespace detail

/// Reading goes through `getValue` and `getKey`, which stay apart even when the two types are the same.
template <class TKey, class TValue>
class DictionaryOnly {
public:
    static constexpr const char* tag = "DictionaryOnly";

    /// A missing key or value is logged and gives the default.
    TValue getValue(const TKey& key) const { return lookUp(keyDic, key); }
    TKey getKey(const TValue& value) const { return lookUp(valueDic, value); }

    /// The forced forms of `Set`, from either side.
    void setValue(const TKey& key, const TValue& value) { Set(key, value, true); }
    void setKey(const TValue& value, const TKey& key) { Set(key, value, true); }

    bool Add(const TKey& key, const TValue& value, bool isForceAdd = false) { return Set(key, value, isForceAdd); }

    /// A key or value that is already paired is refused, or with `isForceAdd` loses its old pair. A refusal is logged
    /// and gives false.
    bool Set(const TKey& key, const TValue& value, bool isForceAdd = false) {
        if (detail::isMissing(key))
            return refuse("DictionaryOnly字典.添加失败.key==null...[{0},{1}]...isForceAdd={2}", isForceAdd);
        if (detail::isMissing(value))
            return refuse("DictionaryOnly字典.添加失败.value==null....[{0},{1}]...isForceAdd={2}", isForceAdd);
        if ((ContainsKey(key) || ContainsValue(value)) && !isForceAdd)
            return refuse("DictionaryOnly字典.重复添加失败....[{0},{1}]...isForceAdd={2}", isForceAdd);
        RemoveKey(key);
        RemoveValue(value);
        keyDic.emplace(key, value);
        valueDic.emplace(value, key);
        return true;
    }

    /// Both take the whole pair away; false when there was none.
    bool RemoveKey(const TKey& key) { return removePair(keyDic, valueDic, key); }
    bool RemoveValue(const TValue& value) { return removePair(valueDic, keyDic, value); }

    bool ContainsKey(const TKey& key) const { return !detail::isMissing(key) && keyDic.contains(key); }
    bool ContainsValue(const TValue& value) const { return !detail::isMissing(value) && valueDic.contains(value); }

    void Clear() {
        keyDic.clear();
        valueDic.clear();
    }

    /// Read them freely; change them only through the members above, which keep them mirror images.
    std::map<TKey, TValue> keyDic;
    std::map<TValue, TKey> valueDic;

private:
    template <class Map, class Mirror>
    static bool removePair(Map& map, Mirror& mirror, const typename Map::key_type& key) {
        const auto pair = map.find(key);
        if (pair == map.end())
            return false;
        mirror.erase(pair->second);
        map.erase(pair);
        return true;
    }

    template <class Map>
    static typename Map::mapped_type lookUp(const Map& map, const typename Map::key_type& key) {
        const auto entry = map.find(key);
        if (entry != map.end())
            return entry->second;
        Log::E(tag, "DictionaryOnly字典.不存在");
        return {};
    }

    static bool refuse(std::string_view format, bool isForceAdd) {
        Log::EF(tag, format, detail::typeName<TKey>(), detail::typeName<TValue>(), isForceAdd);
        return false;
    }
};

} // namespace app::CoreUtils
