/*
 * Builds nodes from an expanded template in two passes. The first creates the nodes with their
 * placement and components and records each one together with its element and the scripts around
 * it. The second goes through these records and applies the remaining attributes: component
 * properties, references to nodes, event handlers and the active and disabled states. The records
 * refer to the elements and nodes without owning them, so both must stay in place until
 * configure() has run.
 */
#include "engine/templates/TreeBuilder.h"

#include "engine/scene/Component.h"
#include "engine/templates/Placement.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

// Bad values surface as std::logic_error or a class derived from it, such as the
// std::invalid_argument of findMember(). They are turned into an error that names the attribute
// and where it was written.
template <class Step>
void blaming(const Attribute& attribute, Step step) {
    try {
        step();
    } catch (const std::logic_error& error) {
        throw TemplateError(attribute.origin, fmt::format("{}: {}", attribute.name, error.what()));
    }
}

// The first of the components that has the member; "Type.member" picks the component.
template <class Member>
std::pair<Component&, const Member&> findMember(std::span<Component* const> components, std::string_view name,
                                                const Member* (ComponentType::*lookUp)(std::string_view) const,
                                                std::string_view where) {
    // For "Image.color" the dot is at 5, so the type is looked up as "Image" and the member as
    // "color". If no type has the name before the dot, the whole text is looked up as a member of
    // any component.
    const size_t dot = name.find('.');
    const ComponentType* type = dot == std::string_view::npos ? nullptr : findComponentType(name.substr(0, dot));
    for (Component* component : components)
        if (!type || type->includes(*component))
            if (const Member* member = (component->type().*lookUp)(type ? name.substr(dot + 1) : name))
                return {*component, *member};
    throw std::invalid_argument(fmt::format("no {} has \"{}\"", where, name));
}

class TreeBuilder {
public:
    // All nodes and components exist before the first value is set, since a value may name any of them.
    std::unique_ptr<Node> create(const Element& element, std::vector<Component*> scripts = {}) {
        auto node = std::make_unique<Node>(element.value("name"),
                                           element.value("plain") == "true" ? NodeKind::Plain : NodeKind::Ui);
        place(*node, element);
        addComponents(*node, element.find("with"));
        const std::vector<Component*> own = addComponents(*node, element.find("script"));
        // A node's own scripts go in front of those around it, so findMember() reaches the nearest
        // script first. Components from "with" are left out and cannot receive references or
        // handlers.
        scripts.insert(scripts.begin(), own.begin(), own.end());
        // The record is made before the children are created, so configure() handles a parent
        // before its children.
        _created.push_back({element, *node, scripts});
        for (const Element& child : element.children)
            Node::adopt(create(child, scripts), *node);
        return node;
    }

    void configure() const {
        for (const Created& created : _created)
            for (const Attribute& attribute : created.element.attributes)
                blaming(attribute, [&] { apply(created, attribute.name, attribute.value); });
    }

private:
    struct Created {
        const Element& element;
        Node& node;
        std::vector<Component*> scripts; ///< Those that enclose the node, nearest first.
    };

    // A class takes the place of its base: with="CustomScrollRect" on a scroll view leaves one scroll component.
    static std::vector<Component*> addComponents(Node& node, const Attribute* names) {
        std::vector<Component*> added;
        if (!names)
            return added;
        for (const std::string& name : listItems(names->value)) {
            const ComponentType* type = findComponentType(name);
            if (!type)
                throw TemplateError(names->origin, fmt::format("unknown component \"{}\"", name));
            Component& component = node.addComponent(*type);
            // The loop runs over a copy without the last entry, which is the new component, so it
            // does not depend on what destroy() does to the node's own list.
            for (Component* earlier : std::vector(node.components().begin(), node.components().end() - 1)) {
                if (earlier->type().includes(component)) {
                    // Without this the list returned would hold a destroyed component, and with it
                    // the scripts of the whole subtree.
                    std::erase(added, earlier);
                    earlier->destroy();
                }
            }
            added.push_back(&component);
        }
        return added;
    }

    static void apply(const Created& created, std::string_view name, const std::string& value) {
        Node& node = created.node;
        // create() has already used these.
        if (name == "name" || name == "with" || name == "script" || name == "plain" || isPlacementAttribute(name))
            return;

        if (name == "active") {
            node.setActive(parsed<bool>(value));
        } else if (name == "disabled") {
            for (const std::string& typeName : listItems(value))
                disable(node, typeName);
        } else if (name == "ref") {
            for (const std::string& field : listItems(value))
                attach(created, field);
        } else if (name.starts_with("on-")) {
            connect(created, name.substr(3), value);
        } else {
            const auto [component, property] =
                findMember(node.components(), name, &ComponentType::property, "component");
            property.parse(component, value);
        }
    }

    static void disable(const Node& node, std::string_view typeName) {
        const ComponentType* type = findComponentType(typeName);
        // An unknown type matches no component, so it ends in the same error as a known type that
        // the node lacks.
        const auto found =
            std::ranges::find_if(node.components(), [&](Component* one) { return type && type->includes(*one); });
        if (found == node.components().end())
            throwBadValue(typeName, "a component of this node");
        (*found)->setEnabled(false);
    }

    static void attach(const Created& created, std::string_view field) {
        const auto [script, property] =
            findMember(created.scripts, field, &ComponentType::property, "enclosing script");
        if (!property.attach)
            throwBadValue(field, "a reference");
        // The script's property receives this node, so ref="title" on a label fills the "title" of
        // the nearest script that has one.
        property.attach(script, created.node);
    }

    // `call` is "onOk" or "onTab(2)".
    static void connect(const Created& created, std::string_view eventName, std::string_view call) {
        HandlerValue value;
        // In "onTab(2)" the parenthesis is at 5 and the length is 8, so 8 - 5 - 2 = 1 character,
        // "2", is the value and "onTab" the handler. "onTab()" passes an empty string, while
        // "onTab" leaves the value as it was constructed.
        if (const size_t open = call.find('('); open != std::string_view::npos && call.ends_with(')')) {
            value = std::string(call.substr(open + 1, call.size() - open - 2));
            call = call.substr(0, open);
        }
        // The event must belong to a component of this very node, but the handler may be in any
        // script on it or around it.
        const auto [source, event] =
            findMember(created.node.components(), eventName, &ComponentType::event, "component");
        const auto [script, handler] = findMember(created.scripts, call, &ComponentType::handler, "enclosing script");
        source.connect(event, script, handler, value);
    }

    std::vector<Created> _created;
};

} // namespace

std::unique_ptr<Node> buildTree(const Element& root) {
    TreeBuilder builder;
    std::unique_ptr<Node> tree = builder.create(root);
    builder.configure();
    return tree;
}

void buildChildren(const Element& element, Node& parent) {
    // One builder serves all the children, so that a value in one may name a node in another.
    // Their script lists start empty: scripts on the parent itself are not found.
    TreeBuilder builder;
    for (const Element& child : element.children)
        Node::adopt(builder.create(child), parent);
    builder.configure();
}

} // namespace engine
