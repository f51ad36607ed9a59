#include "app/toolkit/convert/CUtilConvert.h"

#include "app/toolkit/log/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace app::ToolkitUtils {

using CoreUtils::Log;

namespace {

constexpr std::string_view kindNames[] = {"none",    "text",       "bool",  "byte",  "int16",   "uint16",
                                          "int32",   "int64",      "float", "Color", "Color32", "Vector3",
                                          "Vector4", "Quaternion", "Rect",  "enum"};

bool isNumber(Kind kind) {
    return kind >= Kind::Byte && kind <= Kind::Float;
}

/// The range of each integral kind, for the checked conversions.
struct Range {
    double min, max;
};
template <class T>
constexpr Range rangeOf() {
    return {static_cast<double>(std::numeric_limits<T>::min()), static_cast<double>(std::numeric_limits<T>::max())};
}
std::optional<Range> integralRange(Kind kind) {
    switch (kind) {
    case Kind::Byte: return rangeOf<uint8_t>();
    case Kind::Int16: return rangeOf<int16_t>();
    case Kind::UInt16: return rangeOf<uint16_t>();
    case Kind::Int32: return rangeOf<int32_t>();
    case Kind::Int64: return rangeOf<int64_t>();
    default: return std::nullopt;
    }
}

/// A whole number as an integral kind, which keeps its low bits: the checked conversions look at the range first, and
/// the narrowing rows of the table want the wrap.
Value integral(Kind kind, int64_t number) {
    switch (kind) {
    case Kind::Byte: return static_cast<uint8_t>(number);
    case Kind::Int16: return static_cast<int16_t>(number);
    case Kind::UInt16: return static_cast<uint16_t>(number);
    case Kind::Int32: return static_cast<int32_t>(number);
    default: return number;
    }
}

std::optional<double> numberOf(const Value& value) {
    return std::visit(
        [](const auto& alternative) -> std::optional<double> {
            using T = std::remove_cvref_t<decltype(alternative)>;
            if constexpr (std::is_arithmetic_v<T>)
                return static_cast<double>(alternative);
            else
                return std::nullopt;
        },
        value);
}

std::optional<int64_t> int64Of(const Value& value) {
    if (const auto* wide = std::get_if<int64_t>(&value))
        return *wide;
    if (kindOf(value) == Kind::Float || !numberOf(value))
        return std::nullopt;
    return static_cast<int64_t>(*numberOf(value));
}

/// A number of any kind as the wanted numeric kind, or none when it is out of its range.
std::optional<Value> numberAs(const Value& value, Kind target) {
    if (target == Kind::Float)
        return Value(static_cast<float>(*numberOf(value)));
    if (target == Kind::Bool)
        return Value(*numberOf(value) != 0);
    const std::optional<Range> range = integralRange(target);
    if (const std::optional<int64_t> whole = int64Of(value))
        return *whole >= range->min && *whole <= range->max ? std::optional(integral(target, *whole)) : std::nullopt;
    const double rounded = base::roundHalfToEven(*numberOf(value));
    // The top of the 64-bit range is not exact as a double, so it is left out.
    if (!std::isfinite(rounded) || rounded < range->min || rounded >= range->max + (target == Kind::Int64 ? 0 : 1))
        return std::nullopt;
    return integral(target, static_cast<int64_t>(rounded));
}

std::optional<Value> parsedAs(const std::string& text, Kind target) {
    if (target == Kind::Float) {
        const std::optional<float> number = base::parseFloat(text);
        return number ? std::optional<Value>(*number) : std::nullopt;
    }
    const std::optional<int64_t> number = base::parseInt64(text);
    if (!number)
        return std::nullopt;
    return numberAs(Value(*number), target);
}

/// The standard conversions between text, bool and the numbers.
std::optional<Value> primitive(const Value& value, Kind target) {
    const Kind source = kindOf(value);
    if (target == Kind::Text) {
        if (source == Kind::Bool || isNumber(source))
            return Value(valueText(value));
        return std::nullopt;
    }
    if (source == Kind::Text) {
        const std::string& text = std::get<std::string>(value);
        if (target == Kind::Bool) {
            for (const bool answer : {true, false})
                if (base::equalsIgnoringCase(text, answer ? "true" : "false"))
                    return Value(answer);
            return std::nullopt;
        }
        return isNumber(target) ? parsedAs(text, target) : std::nullopt;
    }
    if ((source == Kind::Bool || isNumber(source)) && (target == Kind::Bool || isNumber(target)))
        return numberAs(value, target);
    return std::nullopt;
}

using Row = std::optional<Value> (*)(const Value&, Kind);

struct TableRow {
    Kind source;
    std::initializer_list<Kind> targets;
    Row convert;
};

const TableRow table[] = {
    {Kind::Text,
     {Kind::Int32, Kind::Byte, Kind::Int16, Kind::UInt16, Kind::Float, Kind::Int64},
     [](const Value& value, Kind target) { return parsedAs(std::get<std::string>(value), target); }},
    {Kind::Text,
     {Kind::Bool},
     [](const Value& value, Kind) -> std::optional<Value> {
         return base::toLower(std::get<std::string>(value)) == "true";
     }},
    {Kind::Int32,
     {Kind::Byte, Kind::Int16, Kind::UInt16, Kind::Int64},
     [](const Value& value, Kind target) -> std::optional<Value> {
         return integral(target, std::get<int32_t>(value));
     }},
    {Kind::Int32,
     {Kind::Float},
     [](const Value& value, Kind) -> std::optional<Value> { return static_cast<float>(std::get<int32_t>(value)); }},
    {Kind::Float,
     {Kind::Byte, Kind::Int16, Kind::UInt16, Kind::Int32},
     [](const Value& value, Kind target) -> std::optional<Value> {
         const double shifted = std::trunc(static_cast<double>(std::get<float>(value)) + 0.5);
         if (!std::isfinite(shifted) || shifted < INT32_MIN || shifted > INT32_MAX)
             return std::nullopt;
         return integral(target, static_cast<int32_t>(shifted));
     }},
    {Kind::Int64,
     {Kind::Int32},
     [](const Value& value, Kind) -> std::optional<Value> { return static_cast<int32_t>(std::get<int64_t>(value)); }},
    {Kind::Color32,
     {Kind::Color},
     [](const Value& value, Kind) -> std::optional<Value> {
         const Color32 c = std::get<Color32>(value);
         return base::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
     }},
    {Kind::Vector3,
     {Kind::Color},
     [](const Value& value, Kind) -> std::optional<Value> {
         const base::Vec3 v = std::get<base::Vec3>(value);
         return base::Color{v.x, v.y, v.z, 1};
     }},
    {Kind::Vector3,
     {Kind::Quaternion},
     [](const Value& value, Kind) -> std::optional<Value> {
         return base::fromEulerAngles(std::get<base::Vec3>(value));
     }},
    {Kind::Color,
     {Kind::Quaternion},
     [](const Value& value, Kind) -> std::optional<Value> {
         const base::Color c = std::get<base::Color>(value);
         return base::Quat(c.a, c.r, c.g, c.b);
     }},
    {Kind::Color,
     {Kind::Rect},
     [](const Value& value, Kind) -> std::optional<Value> {
         const base::Color c = std::get<base::Color>(value);
         return base::Rect{{c.r, c.g}, {c.r + c.b, c.g + c.a}};
     }},
    {Kind::Color,
     {Kind::Vector4},
     [](const Value& value, Kind) -> std::optional<Value> {
         const base::Color c = std::get<base::Color>(value);
         return base::Vec4(c.r, c.g, c.b, c.a);
     }},
};

std::optional<Value> enumeration(const Value& value, const Enumeration& type) {
    if (const auto* number = std::get_if<int32_t>(&value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value)) {
        const auto member = std::ranges::find(type.members, *text, &std::pair<std::string, int>::first);
        return member == type.members.end() ? Value(int32_t(0)) : Value(EnumValue{&type, member->second});
    }
    return std::nullopt;
}

} // namespace

Type typeOf(const Value& value) {
    const auto* member = std::get_if<EnumValue>(&value);
    return {kindOf(value), member ? member->type : nullptr};
}

std::string typeName(Type type) {
    if (type.kind == Kind::Enum && type.enumeration)
        return type.enumeration->name;
    return std::string(kindNames[static_cast<size_t>(type.kind)]);
}

std::string valueText(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::remove_cvref_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_arithmetic_v<T>)
                return base::toText(v);
            else if constexpr (std::is_same_v<T, base::Color> || std::is_same_v<T, Color32>)
                return fmt::format("RGBA({}, {}, {}, {})", v.r, v.g, v.b, v.a);
            else if constexpr (std::is_same_v<T, base::Vec3>)
                return fmt::format("({}, {}, {})", v.x, v.y, v.z);
            else if constexpr (std::is_same_v<T, base::Vec4> || std::is_same_v<T, base::Quat>)
                return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w);
            else if constexpr (std::is_same_v<T, base::Rect>)
                return fmt::format("(x:{}, y:{}, width:{}, height:{})", v.min.x, v.min.y, v.width(), v.height());
            else {
                if (v.type)
                    for (const auto& [name, number] : v.type->members)
                        if (number == v.value)
                            return name;
                return base::toText(v.value);
            }
        },
        value);
}

Value CUtilConvert::toValue(const Value& value, Type type) {
    if (kindOf(value) == Kind::None || typeOf(value) == type)
        return value;
    if (std::optional<Value> converted = primitive(value, type.kind))
        return *std::move(converted);
    Log::i(tag,
           fmt::format("Convert({}->{}) default(T):{}", typeName(typeOf(value)), typeName(type), valueText(value)));
    return {};
}

std::optional<Value> CUtilConvert::S_ConvertValue(const Value& value, Type desiredType) {
    if (kindOf(value) == Kind::None)
        return std::nullopt;
    if (typeOf(value) == desiredType)
        return value;
    for (const TableRow& row : table)
        if (row.source == kindOf(value) && std::ranges::find(row.targets, desiredType.kind) != row.targets.end()) {
            if (std::optional<Value> converted = row.convert(value, desiredType.kind))
                return converted;
            break;
        }
    if (desiredType.kind == Kind::Enum && desiredType.enumeration)
        if (std::optional<Value> member = enumeration(value, *desiredType.enumeration))
            return member;
    Log::E(tag, fmt::format("Unable to convert {} ({}) to {}", typeName(typeOf(value)), valueText(value),
                            typeName(desiredType)));
    return std::nullopt;
}

int CUtilConvert::S_Round(float val) {
    return static_cast<int>(std::trunc(val + 0.5f));
}

const Enumeration& CUtilConvert::S_RegisterEnum(Enumeration enumeration) {
    // A deque keeps earlier enumerations in place as more are added.
    static std::deque<Enumeration> registered;
    for (const Enumeration& known : registered)
        if (known.name == enumeration.name)
            return known;
    return registered.emplace_back(std::move(enumeration));
}

} // namespace app::ToolkitUtils
