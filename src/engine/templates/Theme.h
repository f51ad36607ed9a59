// The named values, styles and tags of content/ui/theme/, and the expansion of templates that use them.
#pragma once

#include "engine/templates/Element.h"

#include <map>

namespace engine {

class Theme {
public:
    /// Reads every file of the theme folder.
    Theme();

    /// The element in terms of plain nodes: no styles, named values, includes or defined tags are left.
    Element expand(const Element& element) const;

    std::string value(std::string_view name) const;

private:
    /// Values, styles and tags by name.
    struct Declarations {
        std::map<std::string, Element, std::less<>> values, styles, tags;

        bool add(const Element& declaration);
    };
    struct Expansion;

    Declarations _declarations;
};

} // namespace engine
