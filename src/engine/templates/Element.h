// The elements of a template file, each knowing where it was written.
#pragma once

#include "base/Files.h"
#include "engine/core/Error.h"

#include <string>
#include <vector>

namespace engine {

struct Attribute {
    std::string name;
    std::string value;
    std::string origin; ///< "file:line"
};

struct Element {
    std::string tag;
    std::string origin;
    std::vector<Attribute> attributes; ///< Text between the tags is the attribute "text".
    std::vector<Element> children;

    const Attribute* find(std::string_view name) const;
    /// Empty when absent.
    std::string value(std::string_view name) const;
    /// Replaces an attribute of that name, but adds to the lists of components and references.
    void set(const Attribute& attribute);
};

struct TemplateError : std::runtime_error {
    TemplateError(std::string_view origin, std::string_view problem)
        : runtime_error(fmt::format("{}: {}", origin, problem)) {}
};

Path templateFolder();

/// The root element of a file under the template folder.
Element readElement(const Path& file);
/// The root element of a template's text that came from elsewhere, such as a bundle; `origin` names it in errors.
Element parseElement(const std::string& origin, const std::string& text);

} // namespace engine
