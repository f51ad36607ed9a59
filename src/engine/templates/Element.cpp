#include "engine/templates/Element.h"

#include "base/Paths.h"
#include "base/Text.h"

#include <pugixml.hpp>

#include <algorithm>

namespace engine {
namespace {

struct SourceFile {
    std::string name;
    std::string text;

    std::string origin(ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
        return fmt::format("{}:{}", name, 1 + std::count(text.begin(), end, '\n'));
    }

    Element convert(const pugi::xml_node& xml) const {
        Element element{xml.name(), origin(xml.offset_debug())};
        for (const pugi::xml_attribute& attribute : xml.attributes())
            element.set({attribute.name(), attribute.value(), element.origin});
        for (const pugi::xml_node& child : xml.children()) {
            if (child.type() == pugi::node_element)
                element.children.push_back(convert(child));
            else
                element.set({"text", trim(child.value()), element.origin});
        }
        return element;
    }
};

} // namespace

const Attribute* Element::find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string Element::value(std::string_view name) const {
    const Attribute* attribute = find(name);
    return attribute ? attribute->value : std::string();
}

void Element::set(const Attribute& attribute) {
    const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
    if (found == attributes.end())
        attributes.push_back(attribute);
    else if (attribute.name == "with" || attribute.name == "script" || attribute.name == "ref")
        *found = {attribute.name, found->value + " " + attribute.value, attribute.origin};
    else
        *found = attribute;
}

Path templateFolder() {
    return contentFolder() / "ui";
}

Element readElement(const Path& file) {
    const std::optional<std::string> text = readFile(templateFolder() / file);
    if (!text)
        throw TemplateError(file.string(), "there is no such template");
    return parseElement(file.string(), *text);
}

Element parseElement(const std::string& origin, const std::string& text) {
    const SourceFile source{origin, text};
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result)
        throw TemplateError(source.origin(result.offset), result.description());
    return source.convert(document.document_element());
}

} // namespace engine
