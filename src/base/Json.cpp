/*
 * Implements a JSON node as a variant whose arrays and objects sit behind a shared pointer to one
 * `Container`, so copying a node copies the pointer and not the content. `container()` is null for
 * a plain value, and look-ups end in `at`, which answers a bad position with a missing node; that
 * is why they chain without checks. `set` and `add` first turn a node of the wrong kind into a
 * container. Writing, cloning and comparing walk the tree recursively.
 */
#include "base/Json.h"

#include "base/Numbers.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace base {

struct Json::Container {
    bool isObject = false;
    std::vector<std::string> keys; ///< One for each value of an object.
    std::vector<Json> values;

    /// Past the end of `values` when there is no such key.
    size_t indexOf(std::string_view key) const {
        // A linear search, so a look-up costs more the more keys an object has.
        return isObject ? std::ranges::find(keys, key) - keys.begin() : values.size();
    }
};

namespace {

constexpr int indentWidth = 4;

void writeQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : validUtf8(text)) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast matters where `char` is signed: the bytes of characters beyond ASCII are
            // negative there and would pass for control characters.
            if (static_cast<unsigned char>(c) < ' ')
                out += fmt::format("\\u{:04x}", static_cast<int>(c));
            else
                out += c;
        }
    }
    out += '"';
}

// Without a depth the output is compact and gets no break.
void breakLine(std::string& out, std::optional<int> depth) {
    if (depth)
        out.append("\n").append(*depth * indentWidth, ' ');
}

} // namespace

// Goes through the float's text, since widening 0.1f directly would give 0.10000000149011612.
Json::Json(float value) : _value(parseDouble(toText(value)).value_or(value)) {}

// `other` is taken by value, so `node = node["child"]` works: the child's content has a second
// owner before the old container is released.
Json& Json::operator=(Json other) & {
    _value = std::move(other._value);
    return *this;
}

Json Json::object(std::initializer_list<Member> members) {
    Json json;
    json._value = std::make_shared<Container>(Container{.isObject = true});
    for (const auto& [key, value] : members)
        json.set(key, value);
    return json;
}

Json Json::array(std::initializer_list<Json> items) {
    Json json;
    json._value = std::make_shared<Container>(Container{.values = items});
    return json;
}

Json::Container* Json::container() const {
    const auto* shared = std::get_if<std::shared_ptr<Container>>(&_value);
    return shared ? shared->get() : nullptr;
}

Json::Kind Json::kind() const {
    if (const Container* content = container())
        return content->isObject ? Kind::Object : Kind::Array;
    // In the variant's order. The last is a container that was moved from.
    constexpr Kind kinds[] = {Kind::Missing, Kind::Null, Kind::Bool,   Kind::Number,
                              Kind::Number,  Kind::Text, Kind::Missing};
    return kinds[_value.index()];
}

std::string Json::asText() const {
    if (const auto* text = std::get_if<std::string>(&_value))
        return *text;
    if (const auto* integer = std::get_if<int64_t>(&_value))
        return toText(*integer);
    if (const auto* number = std::get_if<double>(&_value))
        return toText(*number);
    if (const auto* flag = std::get_if<bool>(&_value))
        return *flag ? "true" : "false";
    return {};
}

std::optional<std::string> Json::asOptionalText() const {
    return isNull() ? std::nullopt : std::optional(asText());
}

// Clamps rather than wraps: 3000000000 becomes 2147483647.
int Json::asInt() const {
    return std::clamp<int64_t>(asInt64(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int64_t Json::asInt64() const {
    if (const auto* integer = std::get_if<int64_t>(&_value))
        return *integer;
    // Text is tried as an integer first because a double is inexact beyond 2^53:
    // "9007199254740993" would come out ending in 2.
    if (const auto* text = std::get_if<std::string>(&_value))
        if (const auto integer = parseInt64(*text))
            return *integer;
    return truncateToInt64(asDouble());
}

double Json::asDouble() const {
    if (const auto* number = std::get_if<double>(&_value))
        return *number;
    if (const auto* integer = std::get_if<int64_t>(&_value))
        return static_cast<double>(*integer);
    if (const auto* text = std::get_if<std::string>(&_value))
        return parseDouble(*text).value_or(0);
    // Booleans end here as well, so `true` reads as 0.
    return 0;
}

// Arrays and objects have no text, so they are false even when they hold items.
bool Json::asBool() const {
    const std::string text = asText();
    return !text.empty() && !equalsIgnoringCase(text, "false");
}

// Returns a copy. That of a container shares its content, so adding to it changes this tree;
// changing the copy of a plain value does not.
Json Json::operator[](std::string_view key) const {
    return isObject() ? at(container()->indexOf(key)) : Json();
}

Json Json::at(size_t index) const {
    // A negative index arrives as a huge `size_t` and fails this check too.
    return index < static_cast<size_t>(size()) ? begin()[index] : Json();
}

bool Json::has(std::string_view key) const {
    return isObject() && container()->indexOf(key) < container()->values.size();
}

const Json* Json::begin() const {
    return container() ? container()->values.data() : nullptr;
}

const Json* Json::end() const {
    return container() ? begin() + container()->values.size() : nullptr;
}

std::vector<std::string> Json::keys() const {
    return container() ? container()->keys : std::vector<std::string>();
}

std::vector<Json::Member> Json::members() const {
    std::vector<Member> members;
    // One member is added per round, so `members.size()` is the position of the current key.
    // `keys()` returns a copy, which may be moved from.
    for (std::string& key : keys())
        members.emplace_back(std::move(key), at(members.size()));
    return members;
}

// A node that is no object lets go of its old value here; copies that share an old array keep it.
Json& Json::set(std::string_view key, Json value) {
    if (!isObject())
        *this = object();
    Container& content = *container();
    const size_t index = content.indexOf(key);
    // A new key gets an empty slot first, so that `keys` and `values` stay in step and `setAt`
    // serves both cases.
    if (index == content.values.size()) {
        content.keys.emplace_back(key);
        content.values.emplace_back();
    }
    return setAt(index, std::move(value));
}

Json& Json::setAt(size_t index, Json value) {
    if (index >= static_cast<size_t>(size()))
        throw std::out_of_range(fmt::format("JSON node has no item {}", index));
    container()->values[index] = std::move(value);
    return *this;
}

Json& Json::add(Json item) {
    if (!isArray())
        *this = array();
    container()->values.push_back(std::move(item));
    return *this;
}

void Json::remove(std::string_view key) {
    // An absent key gives the position past the end, which `removeAt` ignores.
    if (isObject())
        removeAt(container()->indexOf(key));
}

void Json::removeAt(size_t index) {
    if (index >= static_cast<size_t>(size()))
        return;
    Container& content = *container();
    content.values.erase(content.values.begin() + index);
    if (content.isObject)
        content.keys.erase(content.keys.begin() + index);
}

Json Json::clone() const {
    if (!container())
        return *this;
    Json copy;
    copy._value = std::make_shared<Container>(*container());
    // The copied values still share their nested containers until each is cloned in turn.
    for (Json& value : copy.container()->values)
        value = value.clone();
    return copy;
}

std::string Json::dump() const {
    std::string out;
    write(out, std::nullopt);
    return out;
}

std::string Json::dumpIndented() const {
    std::string out;
    write(out, 0);
    return out;
}

// `depth` is the level of the line this node starts on: items go one level deeper and the closing
// bracket returns to it. From depth 0, the object {"a": [1]} has "a" after 4 spaces and 1 after 8.
void Json::write(std::string& out, std::optional<int> depth) const {
    const Container* content = container();
    if (!content) {
        if (isText())
            writeQuoted(out, std::get<std::string>(_value));
        else
            out += isNull() || !std::isfinite(asDouble()) ? "null" : asText();
        return;
    }

    const std::optional<int> inner = depth ? std::optional(*depth + 1) : std::nullopt;
    out += content->isObject ? '{' : '[';
    for (size_t i = 0; i < content->values.size(); ++i) {
        if (i > 0)
            out += ',';
        breakLine(out, inner);
        if (content->isObject) {
            writeQuoted(out, content->keys[i]);
            out += depth ? ": " : ":";
        }
        content->values[i].write(out, inner);
    }
    // An empty container stays on one line, as {} or [].
    if (!empty())
        breakLine(out, depth);
    out += content->isObject ? '}' : ']';
}

bool Json::operator==(const Json& other) const {
    if (kind() != other.kind() || size() != other.size())
        return false;
    switch (kind()) {
    case Kind::Array: return std::equal(begin(), end(), other.begin());
    case Kind::Object:
        // The sizes match and `set` keeps keys unique, so looking from one side is enough.
        return std::ranges::all_of(
            container()->keys, [&](const std::string& key) { return other.has(key) && (*this)[key] == other[key]; });
    // Both tests are needed: 1 and 1.5 agree once cut to integers, while 9007199254740992 and
    // 9007199254740993 agree as doubles.
    case Kind::Number: return asInt64() == other.asInt64() && asDouble() == other.asDouble();
    default: return asText() == other.asText();
    }
}

} // namespace base
