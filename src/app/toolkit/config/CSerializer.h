// Whole records as bytes or XML text and back, through each type's field table. The XML is an element named after the
// type, holding one element a field. The bytes are big-endian: the type's name, the number of fields, and for each its
// name, its kind and its value as text; texts are UTF-8 behind their byte count, 16 bits for names, 32 for values.
#pragma once

#include "app/toolkit/config/FieldTable.h"
#include "base/Files.h"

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

    /// None for no object.
    template <tools::HasFields T>
    static std::optional<base::Bytes> S_BytesSerialize(const T* obj) {
        if (!obj)
            return std::nullopt;
        return S_BytesSerialize(*obj);
    }

    template <tools::HasFields T>
    static base::Bytes S_BytesSerialize(const T& obj) {
        const tools::FieldTable<T>& table = T::S_Fields();
        std::vector<FieldBytes> values;
        for (const tools::Field<T>& field : table.fields)
            values.push_back({field.name, field.kind, field.write(obj)});
        return bytesOf(table.typeName, values);
    }

    /// Throws `std::invalid_argument` for bytes that hold another type, are cut short or run on, or whose values do not
    /// fit their fields. Fields that the bytes lack keep their defaults; fields that the type lacks are passed over.
    template <tools::HasFields T>
    static T S_BytesDeserialize(std::span<const uint8_t> bytes) {
        const tools::FieldTable<T>& table = T::S_Fields();
        T obj{};
        for (const FieldBytes& value : valuesOf(table.typeName, bytes)) {
            const tools::Field<T>* field = table.find(value.name);
            if (!field)
                continue;
            if (field->kind != value.kind)
                throw std::invalid_argument(table.typeName + "." + value.name + " has another kind in the bytes");
            if (const ToolkitUtils::Expected<void> read = field->read(obj, value.text); !read)
                throw std::invalid_argument(table.typeName + "." + value.name + ": " + read.error());
        }
        return obj;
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
    struct FieldBytes {
        std::string name;
        tools::FieldKind kind;
        std::string text;
    };

    static base::Bytes bytesOf(const std::string& typeName, const std::vector<FieldBytes>& values);
    static std::vector<FieldBytes> valuesOf(const std::string& typeName, std::span<const uint8_t> bytes);
    static std::string xmlOf(const std::string& typeName,
                             const std::vector<std::pair<std::string, std::string>>& values);
    static ToolkitUtils::Expected<std::vector<std::pair<std::string, std::string>>>
    valuesOf(const std::string& typeName, std::string_view text);
    static std::nullopt_t failed(const std::string& message);
};

} // namespace app::CoreUtils
