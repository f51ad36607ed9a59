// Whole records as XML text and back, through each type's field table: an element named after the type, holding one
// element a field.
#pragma once

#include "app/toolkit/config/FieldTable.h"

#include <optional>

namespace app::CoreUtils {

struct CSerializer {
    static constexpr const char* tag = "C_Serializer";

    template <tools::HasFields T>
    static std::string S_XmlSerializer(const T& obj) {
        const tools::FieldTable<T>& table = T::S_Fields();
        std::vector<std::pair<std::string, std::string>> values;
        for (const tools::Field<T>& field : table.fields)
            values.emplace_back(field.name, field.write(obj));
        return xmlOf(table.typeName, values);
    }

    /// None, and one error line, for text that is no XML of this type or whose values do not fit their fields.
    template <tools::HasFields T>
    static std::optional<T> S_XmlDeserialize(std::string_view text) {
        const tools::FieldTable<T>& table = T::S_Fields();
        const ToolkitUtils::Expected<std::vector<std::pair<std::string, std::string>>> values =
            valuesOf(table.typeName, text);
        if (!values)
            return failed(values.error());
        T obj{};
        for (const auto& [name, value] : *values)
            if (const tools::Field<T>* field = table.find(name))
                if (const ToolkitUtils::Expected<void> read = field->read(obj, value); !read)
                    return failed(name + ": " + read.error());
        return obj;
    }

private:
    static std::string xmlOf(const std::string& typeName,
                             const std::vector<std::pair<std::string, std::string>>& values);
    static ToolkitUtils::Expected<std::vector<std::pair<std::string, std::string>>>
    valuesOf(const std::string& typeName, std::string_view text);
    static std::nullopt_t failed(const std::string& message);
};

} // namespace app::CoreUtils
