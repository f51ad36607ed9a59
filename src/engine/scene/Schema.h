// How a component offers its members to templates. What it lists here is also what a copy of its node carries over.
//
//     void DialogPanel::describe(Schema<DialogPanel> schema) {
//         BasePanel::describe(schema);
//         schema.field("titleText", &DialogPanel::_titleText).handler("onOk", &DialogPanel::onOk);
//     }
//     REGISTER_COMPONENT(DialogPanel);
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ValueText.h"

namespace engine {
namespace detail {

template <class T>
constexpr bool isReference = false;
template <class T>
constexpr bool isReference<Ref<T>> = true;
template <class T>
constexpr bool isReference<std::vector<Ref<T>>> = true;

Node& nodeAt(Node& origin, std::string_view path);
[[noreturn]] void throwMissingComponent(const Node& node, const std::type_info& type);
std::string textOf(const HandlerValue& value);

template <class T>
void attach(Ref<T>& reference, Node& node) {
    if constexpr (std::is_same_v<T, Node>)
        reference = node;
    else if (!(reference = node.component<T>()))
        throwMissingComponent(node, typeid(T));
}

template <class T>
void attach(std::vector<Ref<T>>& references, Node& node) {
    attach(references.emplace_back(), node);
}

template <class T>
void repoint(Ref<T>& reference, const Counterpart& counterpart) {
    reference = static_cast<T*>(counterpart(reference.get()));
}

template <class T>
void repoint(std::vector<Ref<T>>& references, const Counterpart& counterpart) {
    for (Ref<T>& reference : references)
        repoint(reference, counterpart);
}

template <class T>
HandlerValue handlerValue(const T& value) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
        return static_cast<float>(value);
    else if constexpr (std::is_same_v<T, std::string_view>)
        return std::string(value);
    else if constexpr (std::is_constructible_v<HandlerValue, T>)
        return value;
    else
        return {};
}

template <class T>
decltype(auto) handlerArgument(const HandlerValue& value, Node& sender) {
    if constexpr (std::is_same_v<T, Node> || std::is_same_v<T, Ref<Node>>)
        return (sender);
    else if constexpr (std::is_same_v<T, std::string_view>)
        return textOf(value);
    else
        return parsed<T>(textOf(value));
}

} // namespace detail

template <class T>
class Schema {
public:
    explicit Schema(ComponentType& type) : _type(type) {}
    template <std::derived_from<T> Derived>
    Schema(Schema<Derived> derived) : _type(derived._type) {}

    /// A data member: a value (see ValueText.h), a `Ref` to a node or component, or a vector of either.
    template <class Value, class Owner>
    Schema& field(std::string name, Value Owner::*member) {
        return property(std::move(name), member, setterOf(member));
    }

    /// A data member that copies carry over but templates cannot set.
    template <class Value, class Owner>
    Schema& copied(Value Owner::*member) {
        addProperty({}, member, setterOf(member));
        return *this;
    }

    /// A field through a getter and a setter, which may be methods or lambdas that take the component first. The
    /// setter runs before `onCreate`.
    template <class Getter, class Setter>
    Schema& property(std::string name, Getter get, Setter set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        Property& added = addProperty(std::move(name), get, set);
        if constexpr (detail::isReference<Value>) {
            added.attach = [=](Component& component, Node& node) {
                Value value = std::invoke(get, self(component));
                detail::attach(value, node);
                std::invoke(set, self(component), std::move(value));
            };
            added.parse = [attach = added.attach](Component& component, std::string_view text) {
                for (const std::string& path : listItems(std::string(text) + "|"))
                    attach(component, detail::nodeAt(component.node(), path));
            };
        } else {
            added.parse = [=](Component& component, std::string_view text) {
                std::invoke(set, self(component), parsed<Value>(text));
            };
        }
        return *this;
    }

    template <class Getter>
    using Choices = std::vector<std::pair<std::string_view, std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>>;

    /// A property that takes one of a few named values.
    template <class Getter, class Setter>
    Schema& choice(std::string name, Getter get, Setter set, Choices<Getter> choices) {
        addProperty(std::move(name), get, set).parse = [=](Component& component, std::string_view text) {
            for (const auto& [word, value] : choices)
                if (word == text)
                    return void(std::invoke(set, self(component), value));
            throwBadValue(text, "one of the choices");
        };
        return *this;
    }
    template <class Value, class Owner>
    Schema& choice(std::string name, Value Owner::*member, Choices<Value Owner::*> choices) {
        return choice(std::move(name), member, setterOf(member), std::move(choices));
    }

    /// A method that events and messages call by name. It may take the event's value (a bool, number, text or `Vec2`),
    /// the sending `Node&`, both or nothing.
    template <class Owner, class Result, class... Args>
    Schema& handler(std::string name, Result (Owner::*method)(Args...)) {
        auto call = [=](Component& component, [[maybe_unused]] const HandlerValue& value,
                        [[maybe_unused]] Node& sender) {
            (self(component).*method)(detail::handlerArgument<std::remove_cvref_t<Args>>(value, sender)...);
        };
        _type.handlers.push_back({std::move(name), call});
        return *this;
    }

    /// A signal that a template binds with on-NAME="handler". Its first argument is the event's value.
    template <class Owner, class... Args>
    Schema& event(std::string name, Signal<Args...> Owner::*signal) {
        auto listen = [=](Component& component, Bound<std::function<void(const HandlerValue&)>> listener) {
            auto forward = [listener](Args... args) {
                const HandlerValue values[] = {detail::handlerValue(args)..., {}};
                listener(values[0]);
            };
            (self(component).*signal).add(Bound<decltype(forward)>{listener.owner, {}, forward});
        };
        _type.events.push_back({std::move(name), listen});
        return *this;
    }

private:
    template <class>
    friend class Schema;

    static T& self(Component& component) { return static_cast<T&>(component); }

    template <class Value, class Owner>
    static auto setterOf(Value Owner::*member) {
        return [member](T& component, Value value) { component.*member = std::move(value); };
    }

    template <class Getter, class Setter>
    Property& addProperty(std::string name, Getter get, Setter set) {
        auto copy = [=](Component& from, Component& to, [[maybe_unused]] const Counterpart& counterpart) {
            auto value = std::invoke(get, self(from));
            if constexpr (detail::isReference<decltype(value)>)
                detail::repoint(value, counterpart);
            std::invoke(set, self(to), std::move(value));
        };
        return _type.properties.emplace_back(Property{.name = std::move(name), .copy = copy});
    }

    ComponentType& _type;
};

template <class T>
const ComponentType& componentType() {
    // A hook that is inherited untouched is still a member of `Component`; an override is not, or is out of reach.
    using Inherited = void (Component::*)();
    static const ComponentType &described = []() -> ComponentType & {
        static ComponentType type{
            .name = typeName(typeid(T)),
            .make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            .includes = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
            .starts = !requires {requires std::is_same_v<decltype(&T::onStart), Inherited>;
    },
                               .updates = !requires {
        requires std::is_same_v<decltype(&T::update), Inherited>;
    }
    , .lateUpdates = !requires {
        requires std::is_same_v<decltype(&T::lateUpdate), Inherited>;
    }
};
T::describe(Schema<T>(type));
return type;
}
();
return described;
}

} // namespace engine

/// In the component's source file: lets templates name the class.
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)
#define REGISTER_COMPONENT_AS(Type, name)                                                                              \
    [[maybe_unused]] static const bool registered##Type =                                                              \
        ::engine::registerComponentType(::engine::componentType<Type>(), name)
