// A lenient JSON node: missing members chain, numbers and numeric text stand in for each other, keys keep their order.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace base {

/// Copies of an array or object share their content, so a change made through one shows in all; `clone` parts them.
///
///     Json reply = Json::object({{"error", 0}, {"data", Json::array({1, "two"})}});
///     reply["data"].add(3.5);
///     int total = reply["paging"]["total"].asInt(); // 0
class Json {
public:
    /// `Missing` is what a look-up gives when there is nothing there. It is written as null.
    enum class Kind { Missing, Null, Bool, Number, Text, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) : _value(nullptr) {}
    template <std::integral T>
    Json(T value) : _value(std::conditional_t<std::same_as<T, bool>, bool, int64_t>(value)) {}
    Json(double value) : _value(value) {}
    /// Keeps the float's shortest digits: 0.1f is written as 0.1.
    Json(float value);
    Json(std::string text) : _value(std::move(text)) {}
    Json(std::string_view text) : _value(std::string(text)) {}
    Json(const char* text) : _value(std::string(text)) {}
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json(nullptr)) {}
    template <class T>
    Json(const std::vector<T>& items) : Json(array()) {
        for (const T& item : items)
            add(item);
    }

    Json(const Json&) = default;
    Json(Json&&) = default;
    /// For variables only: `json["key"] = 1` would change nothing, so it does not compile. Use `set`.
    Json& operator=(Json other) &;

    static Json object(std::initializer_list<Member> members = {});
    static Json array(std::initializer_list<Json> items = {});
    /// A missing node when `text` is not JSON.
    static Json parse(std::string_view text);

    Kind kind() const;
    bool isMissing() const { return kind() == Kind::Missing; }
    /// True for a missing node too.
    bool isNull() const { return kind() <= Kind::Null; }
    bool isBool() const { return kind() == Kind::Bool; }
    bool isNumber() const { return kind() == Kind::Number; }
    bool isText() const { return kind() == Kind::Text; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    /// Text as it is, numbers and booleans as they are written, and "" for anything else.
    std::string asText() const;
    /// As `asText`, but none for a missing node or null.
    std::optional<std::string> asOptionalText() const;
    /// A number or numeric text, cut towards zero and held to the type's range; 0 for anything else.
    int asInt() const;
    int64_t asInt64() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    /// False for false, "false" and whatever reads as empty text. Everything else is true, the number 0 included.
    bool asBool() const;

    Json operator[](std::string_view key) const;
    /// An array's item, or an object's value by position.
    Json operator[](std::integral auto index) const { return at(static_cast<size_t>(index)); }
    bool has(std::string_view key) const;
    /// The count of items or members; 0 for anything else.
    int size() const { return static_cast<int>(end() - begin()); }
    bool empty() const { return size() == 0; }
    /// An array's items, or an object's values.
    const Json* begin() const;
    const Json* end() const;
    std::vector<std::string> keys() const;
    std::vector<Member> members() const;

    /// Replaces the member in its place, or appends it. A node that is no object becomes one first.
    Json& set(std::string_view key, Json value);
    /// Replaces an existing item; throws `std::out_of_range` when there is none.
    Json& setAt(size_t index, Json value);
    /// Appends an item. A node that is no array becomes one first.
    Json& add(Json item);
    void remove(std::string_view key);
    void removeAt(size_t index);

    Json clone() const;
    /// Compact, with characters beyond ASCII as they are.
    std::string dump() const;
    std::string dumpIndented() const;

    /// By content, whatever the order of keys. Nothing is converted: 1 differs from "1".
    bool operator==(const Json& other) const;

private:
    struct Container;

    Json at(size_t index) const;
    Container* container() const;
    void write(std::string& out, std::optional<int> depth) const;

    std::variant<std::monostate, std::nullptr_t, bool, int64_t, double, std::string, std::shared_ptr<Container>> _value;
};

} // namespace base
