// Fills the fields of a new record from lines of a key, "=" and a value.
#pragma once

#include "app/toolkit/config/FieldTable.h"
#include "app/toolkit/log/Log.h"
#include "base/Text.h"

#include <map>
#include <optional>

namespace app::tools {

struct ConfigTxtTool {
    static constexpr const char* tag = "ConfigTxtTool";

    /// Whole numbers, single-precision numbers and texts; other fields stay as they are. Text that is not such a
    /// number is the failure.
    template <class T>
    static Expected<void> SetValue(T& obj, const Field<T>& field, std::string_view value) {
        if (field.kind == FieldKind::Other)
            return {};
        return field.read(obj, value);
    }

    /// Lines part at line feeds.
    template <HasFields T>
    static std::optional<T> Deserialize(std::string_view text) {
        return Deserialize<T>(base::split(text, '\n'));
    }

    /// Keys and values part at "=", ";" or "；" and lose their surrounding blanks; the last line of a key wins. A field
    /// that cannot take its value is logged and keeps its default.
    template <HasFields T>
    static std::optional<T> Deserialize(std::span<const std::string> lines) {
        const std::map<std::string, std::string> values = keyValues(lines);
        T obj{};
        for (const Field<T>& field : T::S_Fields().fields) {
            const auto value = values.find(field.name);
            if (value == values.end())
                continue;
            if (const Expected<void> set = SetValue(obj, field, value->second); !set)
                CoreUtils::Log::E(tag, fmt::format("{}.{}: {}", T::S_Fields().typeName, field.name, set.error()));
        }
        return obj;
    }

private:
    static std::map<std::string, std::string> keyValues(std::span<const std::string> lines);
};

} // namespace app::tools
