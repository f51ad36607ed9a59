// The fields of a record type by name, each with a way to read it from text and to write it as text, for the readers
// of configuration text and XML. A type takes part with `static const FieldTable<T>& S_Fields();`.
#pragma once

#include "app/toolkit/Expected.h"

#include <functional>
#include <string>
#include <vector>

namespace app::tools {

using ToolkitUtils::Expected;

/// The kinds that `ConfigTxtTool::SetValue` fills; the others are only read and written as XML.
enum class FieldKind { Int32, Float, Text, Other };

template <class T>
struct Field {
    std::string name;
    FieldKind kind;
    std::function<Expected<void>(T&, std::string_view)> read;
    std::function<std::string(const T&)> write;
};

template <class T>
class FieldTable {
public:
    /// Each entry is `field("name", &T::name)`; members may be whole numbers, floating point, bools or texts.
    FieldTable(std::string typeName, std::vector<Field<T>> fields)
        : typeName(std::move(typeName)), fields(std::move(fields)) {}

    const Field<T>* find(std::string_view name) const {
        for (const Field<T>& field : fields)
            if (field.name == name)
                return &field;
        return nullptr;
    }

    std::string typeName;
    std::vector<Field<T>> fields;
};

/// Reading and writing one member kind.
Expected<void> readText(std::string_view text, int32_t& value);
Expected<void> readText(std::string_view text, int64_t& value);
Expected<void> readText(std::string_view text, float& value);
Expected<void> readText(std::string_view text, double& value);
Expected<void> readText(std::string_view text, bool& value);
Expected<void> readText(std::string_view text, std::string& value);
std::string writeText(int32_t value);
std::string writeText(int64_t value);
std::string writeText(float value);
std::string writeText(double value);
std::string writeText(bool value);
std::string writeText(const std::string& value);

template <class Owner, class Value>
Field<Owner> field(std::string name, Value Owner::*member) {
    constexpr FieldKind kind = std::is_same_v<Value, int32_t>       ? FieldKind::Int32
                               : std::is_same_v<Value, float>       ? FieldKind::Float
                               : std::is_same_v<Value, std::string> ? FieldKind::Text
                                                                    : FieldKind::Other;
    return {std::move(name), kind,
            [member](Owner& owner, std::string_view text) { return readText(text, owner.*member); },
            [member](const Owner& owner) { return writeText(owner.*member); }};
}

template <class T>
concept HasFields = requires {
    T::S_Fields();
};

} // namespace app::tools
