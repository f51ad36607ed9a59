// Conversions between the typed members of record classes and the tagged value of the formats.
#pragma once

#include "app/serialization/core/CInt4.h"
#include "app/serialization/core/WeData.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace app::CoreUtils::WeDataCore {

/// `to` gives a member's value; `from` sets it and is false, changing nothing, for a value of another kind.
template <class T, class = void>
struct FieldValue;

template <class T>
struct FieldValue<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static Value to(T value) { return value; }
    static bool from(const Value& value, T& member) {
        if (const T* held = value.as<T>()) {
            member = *held;
            return true;
        }
        return false;
    }
};

template <class T>
struct FieldValue<T, std::enable_if_t<std::is_enum_v<T>>> {
    static Value to(T value) { return int32_t(value); }
    static bool from(const Value& value, T& member) {
        if (const int32_t* held = value.as<int32_t>()) {
            member = T(*held);
            return true;
        }
        return false;
    }
};

template <>
struct FieldValue<std::optional<std::string>> {
    static Value to(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }
    static bool from(const Value& value, std::optional<std::string>& member) {
        if (value.isNone())
            member.reset();
        else if (const std::string* text = value.as<std::string>())
            member = *text;
        else
            return false;
        return true;
    }
};

template <>
struct FieldValue<const CInt4*> {
    static Value to(const CInt4* id) { return id ? Value(id) : Value(); }
    static bool from(const Value& value, const CInt4*& member) {
        if (value.isNone())
            member = nullptr;
        else if (const CInt4* const* id = value.as<const CInt4*>())
            member = *id;
        else
            return false;
        return true;
    }
};

template <class R>
struct FieldValue<R*, std::enable_if_t<std::is_base_of_v<WeData, R>>> {
    static Value to(R* record) { return record ? Value(static_cast<WeData*>(record)) : Value(); }
    static bool from(const Value& value, R*& member) {
        if (value.isNone())
            member = nullptr;
        else if (WeData* const* record = value.as<WeData*>())
            member = dynamic_cast<R*>(*record);
        else
            return false;
        return true;
    }
};

template <class V>
struct FieldValue<V, std::enable_if_t<std::is_same_v<V, base::Vec2> || std::is_same_v<V, base::Vec3>>> {
    static Value to(const V& vector) { return vector; }
    static bool from(const Value& value, V& member) {
        if (const V* held = value.as<V>()) {
            member = *held;
            return true;
        }
        return false;
    }
};

/// Arrays and arrays of arrays; a missing array is none, and an element of another kind fails the whole value.
template <class E>
struct FieldValue<std::optional<std::vector<E>>> {
    static Value to(const std::optional<std::vector<E>>& array) {
        if (!array)
            return {};
        ValueList list;
        list.reserve(array->size());
        for (const E& element : *array)
            list.push_back(FieldValue<E>::to(element));
        return list;
    }
    static bool from(const Value& value, std::optional<std::vector<E>>& member) {
        if (value.isNone()) {
            member.reset();
            return true;
        }
        const ValueList* list = value.as<ValueList>();
        if (!list)
            return false;
        std::vector<E> elements(list->size());
        for (std::size_t i = 0; i < list->size(); ++i)
            if (!(*list)[i].isNone() || !std::is_arithmetic_v<E>)
                if (!FieldValue<E>::from((*list)[i], elements[i]))
                    return false;
        member = std::move(elements);
        return true;
    }
};

} // namespace app::CoreUtils::WeDataCore

namespace app::CoreUtils::WeDataCore {

/// A member that holds the tagged value itself, for kinds that have no typed form (objects, dictionaries).
template <>
struct FieldValue<Value> {
    static Value to(const Value& value) { return value; }
    static bool from(const Value& value, Value& member) {
        member = value;
        return true;
    }
};

} // namespace app::CoreUtils::WeDataCore
