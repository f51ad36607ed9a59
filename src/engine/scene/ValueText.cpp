#include "engine/scene/ValueText.h"

#include "base/Numbers.h"
#include "base/Text.h"

namespace engine {
namespace {

template <class T>
T required(const std::optional<T>& value, std::string_view text, std::string_view expected) {
    if (!value)
        throwBadValue(text, expected);
    return *value;
}

} // namespace

void throwBadValue(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

std::vector<std::string> listItems(std::string_view text) {
    std::vector<std::string> items = split(text, contains(text, "|") ? '|' : ' ', EmptyParts::Drop);
    for (std::string& item : items)
        item = trim(item);
    return items;
}

void parseValue(std::string_view text, bool& value) {
    if (text != "true" && text != "false")
        throwBadValue(text, "true or false");
    value = text == "true";
}

void parseValue(std::string_view text, int& value) {
    value = required(parseInt(text), text, "a whole number");
}

void parseValue(std::string_view text, float& value) {
    value = required(parseFloat(text), text, "a number");
}

void parseValue(std::string_view text, double& value) {
    value = required(parseDouble(text), text, "a number");
}

void parseValue(std::string_view text, std::string& value) {
    value = text;
}

void parseValue(std::string_view text, Vec2& value) {
    const auto n = parsed<std::vector<float>>(text);
    if (n.size() != 1 && n.size() != 2)
        throwBadValue(text, "one or two numbers");
    value = {n.front(), n.back()};
}

void parseValue(std::string_view text, Vec3& value) {
    const auto n = parsed<std::vector<float>>(text);
    if (n.size() != 1 && n.size() != 3)
        throwBadValue(text, "one or three numbers");
    value = {n.front(), n[n.size() / 2], n.back()};
}

void parseValue(std::string_view text, Vec4& value) {
    const auto n = parsed<std::vector<float>>(text);
    if (n.size() != 1 && n.size() != 2 && n.size() != 4)
        throwBadValue(text, "one, two or four numbers");
    for (int i = 0; i < 4; ++i)
        value[i] = n[i % n.size()];
}

void parseValue(std::string_view text, Rect& value) {
    const auto n = parsed<std::vector<float>>(text);
    if (n.size() != 4)
        throwBadValue(text, "four numbers");
    value = {{n[0], n[1]}, {n[2], n[3]}};
}

void parseValue(std::string_view text, Color& value) {
    value = required(Color::parse(text), text, "a colour");
}

} // namespace engine
