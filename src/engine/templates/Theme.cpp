/*
 * Rewrites a template until it holds nothing but node and scene elements. The theme's declarations
 * are read once; each expansion works on a copy of them, to which it adds what the template and
 * its includes declare. For each element, styles are merged first, then a tag or include is
 * replaced by its body with the arguments filled in, and the result is expanded again. Named
 * values are resolved last, once an element is plain, so they also work inside arguments, styles
 * and slot content.
 */
#include "engine/templates/Theme.h"

#include "base/Text.h"

#include <algorithm>

namespace engine {
namespace {

using Arguments = std::map<std::string, std::string>;

// From params="title; icon=icon:home".
Arguments defaultArguments(const Element& definition) {
    Arguments arguments;
    for (const std::string& parameter : split(definition.value("params"), ';', EmptyParts::Drop)) {
        // In "icon=icon:home" the first "=" is at 4, which gives the name "icon" and the value
        // "icon:home". Without "=" the position is the length of the text, so the whole is the
        // name and the default is empty.
        const size_t equals = std::min(parameter.find('='), parameter.size());
        arguments[trim(parameter.substr(0, equals))] = trim(parameter.substr(std::min(equals + 1, parameter.size())));
    }
    return arguments;
}

// An attribute that comes out empty is dropped, and so is an element whose "if" does.
bool substitute(Element& element, const Arguments& arguments) {
    // The result tells the caller whether to keep the element, and is acted on for children. For
    // the root of a template or body it is ignored, so an "if" there is removed without effect.
    bool kept = true;
    std::vector<Attribute> attributes;
    for (Attribute attribute : element.attributes) {
        // The text before substitution tells an attribute written empty, which stays, from one
        // such as icon="{icon}" that an empty argument has emptied, which goes.
        const std::string written = attribute.value;
        for (const auto& [name, value] : arguments)
            attribute.value = replaceAll(attribute.value, "{" + name + "}", value);
        if (attribute.name == "if")
            kept = !attribute.value.empty() && attribute.value != "false";
        else if (attribute.name != "params" && (!attribute.value.empty() || written.empty()))
            attributes.push_back(std::move(attribute));
    }
    element.attributes = std::move(attributes);

    std::vector<Element> children;
    for (Element& child : element.children)
        if (substitute(child, arguments))
            children.push_back(std::move(child));
    element.children = std::move(children);
    return kept;
}

bool fillSlot(Element& element, const std::vector<Element>& content) {
    auto& children = element.children;
    // The direct children are searched before their descendants, and the search ends at the first
    // slot, so the content is inserted once. Empty content just removes the slot.
    if (const auto slot = std::ranges::find(children, "slot", &Element::tag); slot != children.end()) {
        children.insert(children.erase(slot), content.begin(), content.end());
        return true;
    }
    return std::ranges::any_of(children, [&](Element& child) { return fillSlot(child, content); });
}

} // namespace

bool Theme::Declarations::add(const Element& declaration) {
    auto* table = declaration.tag == "value"    ? &values
                  : declaration.tag == "style"  ? &styles
                  : declaration.tag == "define" ? &tags
                                                : nullptr;
    // Returning false means that this is no declaration: a template then keeps the element as
    // content, while the theme reports an error.
    if (!table)
        return false;
    // Expansion::instantiate() takes the first child without checking, and relies on this.
    if (table == &tags && declaration.children.size() != 1)
        throw TemplateError(declaration.origin, "a definition holds exactly one element");
    // A file included twice declares the same things from the same origin, which is no conflict;
    // the first entry stays.
    const auto [existing, added] = table->emplace(declaration.value("name"), declaration);
    if (!added && existing->second.origin != declaration.origin)
        throw TemplateError(declaration.origin,
                            fmt::format("\"{}\" is also declared at {}", existing->first, existing->second.origin));
    return true;
}

// One template's expansion: it sees the theme and what the template and its includes declare for themselves.
struct Theme::Expansion {
    /// How far tags, includes and styles may nest before one is taken to contain itself.
    static constexpr int deepest = 100;

    // This starts as a copy of the theme's declarations, so what a template adds is not seen by
    // other templates.
    Declarations declared;

    static const Element& lookUp(const auto& table, std::string_view name, std::string_view kind,
                                 std::string_view origin) {
        const auto found = table.find(name);
        if (found == table.end())
            throw TemplateError(origin, fmt::format("unknown {} \"{}\"", kind, name));
        return found->second;
    }

    void takeDeclarations(Element& root) {
        std::erase_if(root.children, [&](const Element& child) { return declared.add(child); });
    }

    // The element's own attributes over those of its styles, which may be based on styles in turn.
    Element styled(const Element& element, int depth = 0) const {
        if (depth > deepest)
            throw TemplateError(element.origin,
                                fmt::format("the style \"{}\" is based on itself", element.value("name")));
        // The attributes start out empty so that later ones win: with style="a b", b overrides a,
        // and the element's own come last.
        Element result{element.tag, element.origin, {}, element.children};
        for (const std::string& name : split(element.value("style"), ' ', EmptyParts::Drop))
            for (const Attribute& attribute :
                 styled(lookUp(declared.styles, name, "style", element.origin), depth + 1).attributes)
                if (attribute.name != "name")
                    result.set({attribute.name, attribute.value, element.origin});
        for (const Attribute& attribute : element.attributes)
            if (attribute.name != "style")
                result.set(attribute);
        return result;
    }

    // What a tag or an include stands for, with the attributes and children of its use.
    Element instantiate(const Element& use) {
        Element body;
        Arguments arguments;
        if (use.tag == "include") {
            body = readElement(use.value("src") + ".xml");
            takeDeclarations(body);
            arguments = defaultArguments(body);
        } else {
            const Element& definition = lookUp(declared.tags, use.tag, "tag", use.origin);
            body = definition.children.front();
            arguments = defaultArguments(definition);
        }

        // An attribute that matches a parameter becomes its argument; the others are put on the
        // body further down.
        for (const Attribute& attribute : use.attributes)
            if (arguments.contains(attribute.name))
                arguments[attribute.name] = attribute.value;
        // Arguments are filled in before the styles are looked up, so a body may say
        // style="{kind}". The attributes of the use are set after the styles, and so override
        // them.
        substitute(body, arguments);
        body = styled(body);
        body.origin = use.origin;
        for (const Attribute& attribute : use.attributes)
            if (!arguments.contains(attribute.name) && !(use.tag == "include" && attribute.name == "src"))
                body.set(attribute);
        if (!fillSlot(body, use.children))
            body.children.insert(body.children.end(), use.children.begin(), use.children.end());
        return body;
    }

    void resolveValues(Attribute& attribute) const {
        if (attribute.name == "text" || !contains(attribute.value, "@"))
            return;
        // With a value gap of "8", "@gap 0" becomes "8 0". Only a word that begins with "@" is
        // looked up, and the text found is not searched again.
        std::vector<std::string> words = split(attribute.value, ' ');
        for (std::string& word : words)
            if (word.starts_with('@'))
                word = lookUp(declared.values, word.substr(1), "value", attribute.origin).value("text");
        attribute.value = join(words, " ");
    }

    Element expand(const Element& written, int depth) {
        // The depth grows with each replaced tag or include and also with each level of children,
        // so deep plain nesting counts towards the limit too.
        if (depth > deepest)
            throw TemplateError(written.origin, "a tag or include contains itself");

        Element element = styled(written);
        if (element.tag != "node" && element.tag != "scene") {
            Element expanded = expand(instantiate(element), depth + 1);
            // When a tag is defined by another tag, the inner expansion returns first, and its tag
            // gives the name.
            if (!expanded.find("name"))
                expanded.set({"name", element.tag, element.origin});
            return expanded;
        }
        for (Attribute& attribute : element.attributes)
            resolveValues(attribute);
        for (Element& child : element.children)
            child = expand(child, depth + 1);
        return element;
    }
};

Theme::Theme() {
    for (const Path& file : listFiles(templateFolder() / "theme"))
        for (const Element& declaration : readElement("theme" / file.filename()).children)
            if (!_declarations.add(declaration))
                throw TemplateError(declaration.origin, "a theme holds only value, style and define elements");
}

Element Theme::expand(const Element& element) const {
    Expansion expansion{_declarations};
    Element root = element;
    expansion.takeDeclarations(root);
    // Nobody passes arguments to the root of a template, so its parameters take their defaults.
    substitute(root, defaultArguments(root));
    return expansion.expand(root, 0);
}

std::string Theme::value(std::string_view name) const {
    return Expansion::lookUp(_declarations.values, name, "value", "theme").value("text");
}

} // namespace engine
