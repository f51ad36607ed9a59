// Reading the values of properties from the text of a template.
#pragma once

#include "base/Math.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Each raises an error on text that is no such value. Vectors are numbers between blanks; one number fills a `Vec2`
/// or `Vec3`, and a `Vec4` is read as top, right, bottom, left from one, two or four numbers. A `Rect` is its corners
/// as "minX minY maxX maxY". Another type joins with an overload of its own, or with a static `load(text)`.
void parseValue(std::string_view text, bool& value);
void parseValue(std::string_view text, int& value);
void parseValue(std::string_view text, float& value);
void parseValue(std::string_view text, double& value);
void parseValue(std::string_view text, std::string& value);
void parseValue(std::string_view text, Vec2& value);
void parseValue(std::string_view text, Vec3& value);
void parseValue(std::string_view text, Vec4& value);
void parseValue(std::string_view text, Rect& value);
void parseValue(std::string_view text, Color& value);

[[noreturn]] void throwBadValue(std::string_view text, std::string_view expected);

/// The items of a list lie between "|" or, where there is none, between blanks.
std::vector<std::string> listItems(std::string_view text);

/// For an enumeration whose values `names` lists in their order.
template <class T, size_t N>
void parseName(std::string_view text, T& value, const std::array<std::string_view, N>& names,
               std::string_view expected) {
    const auto found = std::ranges::find(names, text);
    if (found == names.end())
        throwBadValue(text, expected);
    value = static_cast<T>(found - names.begin());
}

template <class T>
requires requires(std::string text, T value) {
    value = T::load(text);
}
void parseValue(std::string_view text, T& value) {
    value = T::load(std::string(text));
}

template <class T>
void parseValue(std::string_view text, std::optional<T>& value) {
    parseValue(text, value.emplace());
}

template <class T>
void parseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string& item : listItems(text))
        parseValue(item, values.emplace_back());
}

template <class T>
T parsed(std::string_view text) {
    T value{};
    parseValue(text, value);
    return value;
}

} // namespace engine
