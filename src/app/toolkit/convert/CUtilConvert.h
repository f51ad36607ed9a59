// Loose conversion of a dynamically typed value to the type that a caller wants.
#pragma once

#include "base/Math.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app::ToolkitUtils {

/// Four bytes, r the lowest.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

/// An enumeration known by its member names, registered once with `CUtilConvert::S_RegisterEnum`.
struct Enumeration {
    std::string name;
    std::vector<std::pair<std::string, int>> members;
};

struct EnumValue {
    const Enumeration* type = nullptr;
    int value = 0;
    bool operator==(const EnumValue&) const = default;
};

/// The kinds in the order of `Value`'s alternatives; `None` is a missing value.
enum class Kind : uint8_t {
    None,
    Text,
    Bool,
    Byte,
    Int16,
    UInt16,
    Int32,
    Int64,
    Float,
    Color,
    Color32,
    Vector3,
    Vector4,
    Quaternion,
    Rect,
    Enum
};

using Value = std::variant<std::monostate, std::string, bool, uint8_t, int16_t, uint16_t, int32_t, int64_t, float,
                           base::Color, Color32, base::Vec3, base::Vec4, base::Quat, base::Rect, EnumValue>;

/// A wanted type: a kind, and for `Kind::Enum` the enumeration.
struct Type {
    Kind kind = Kind::None;
    const Enumeration* enumeration = nullptr;
    bool operator==(const Type&) const = default;
};

inline Kind kindOf(const Value& value) {
    return static_cast<Kind>(value.index());
}
Type typeOf(const Value& value);
std::string typeName(Type type);
/// The value's own text, for log lines.
std::string valueText(const Value& value);

class CUtilConvert {
public:
    static constexpr const char* tag = "C_UtilConvert";

    /// The standard conversion between the primitive kinds; a value that does not convert is logged and gives T's
    /// default. T is one of `Value`'s alternatives.
    template <class T>
    static T S_ToValue(const Value& value) {
        const Value converted = toValue(value, typeOf(Value(T{})));
        const T* result = std::get_if<T>(&converted);
        return result ? *result : T{};
    }

    /// The conversions of the toolkit's table; none, logged as an error, where there is none.
    static std::optional<Value> S_ConvertValue(const Value& value, Type desiredType);

    /// Plus a half, truncated towards zero.
    static int S_Round(float val);

    /// Gives the member names of an enumeration to `S_ConvertValue`. The enumeration must outlive its values.
    static const Enumeration& S_RegisterEnum(Enumeration enumeration);

private:
    static Value toValue(const Value& value, Type type);
};

} // namespace app::ToolkitUtils
