#include "app/toolkit/config/CSerializer.h"

#include "app/toolkit/log/Log.h"

#include <pugixml.hpp>

#include <sstream>

namespace app::CoreUtils {

std::string CSerializer::xmlOf(const std::string& typeName,
                               const std::vector<std::pair<std::string, std::string>>& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(typeName.c_str());
    for (const auto& [name, value] : values)
        root.append_child(name.c_str()).text().set(value.c_str());
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

ToolkitUtils::Expected<std::vector<std::pair<std::string, std::string>>>
CSerializer::valuesOf(const std::string& typeName, std::string_view text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size()); !parsed)
        return ToolkitUtils::unexpected(fmt::format("no XML at {}: {}", parsed.offset, parsed.description()));
    const pugi::xml_node root = document.document_element();
    if (typeName != root.name())
        return ToolkitUtils::unexpected(fmt::format("<{}> is no {}", root.name(), typeName));
    std::vector<std::pair<std::string, std::string>> values;
    for (const pugi::xml_node& child : root.children())
        if (child.type() == pugi::node_element)
            values.emplace_back(child.name(), child.text().get());
    return values;
}

std::nullopt_t CSerializer::failed(const std::string& message) {
    Log::E(tag, "S_XmlDeserialize出错__" + message);
    return std::nullopt;
}

} // namespace app::CoreUtils
