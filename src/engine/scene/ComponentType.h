// What the engine knows of a class of components: how to make one, and the members that it offers by name.
#pragma once

#include "base/Math.h"
#include "engine/core/Object.h"

#include <deque>
#include <string>
#include <variant>

namespace engine {

class Component;
class Node;

/// Leads from the nodes and components of an original to those of its copy; anything else leads to itself.
using Counterpart = std::function<Object*(Object*)>;

/// A value that templates set and copies carry over.
struct Property {
    std::string name;
    /// Raises an error on text that is no such value. The text of a reference is a node path.
    std::function<void(Component&, std::string_view text)> parse;
    std::function<void(Component& from, Component& to, const Counterpart&)> copy;
    /// Only for references: points the property at the node or its fitting component, or adds that to a list.
    std::function<void(Component&, Node&)> attach;
};

/// What an event or a message hands to a handler.
using HandlerValue = std::variant<std::monostate, bool, float, std::string, Vec2>;

struct Handler {
    std::string name;
    std::function<void(Component&, const HandlerValue&, Node& sender)> call;
};

struct Event {
    std::string name;
    std::function<void(Component&, Bound<std::function<void(const HandlerValue&)>>)> listen;
};

struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*make)() = nullptr;
    bool (*includes)(const Component&) = nullptr; ///< Whether a component is of this class or one derived from it.
    bool starts = false;                          ///< Whether the class overrides the hook.
    bool updates = false;
    bool lateUpdates = false;
    std::deque<Property> properties;
    std::deque<Handler> handlers;
    std::deque<Event> events;

    /// Null when the type has no such member.
    const Property* property(std::string_view name) const;
    const Handler* handler(std::string_view name) const;
    const Event* event(std::string_view name) const;
};

/// Makes the type known to templates; see `REGISTER_COMPONENT`.
bool registerComponentType(const ComponentType& type, std::string_view name);
const ComponentType* findComponentType(std::string_view name);

} // namespace engine
