// The positional, loosely typed arguments that pages, events and closing scenes hand over.
#pragma once

#include "base/Json.h"
#include "engine/scene/Component.h"

#include <any>

namespace app {

/// Texts, numbers and booleans read as each other; a read that cannot be made gives "", 0, false or an empty handle.
/// Any other value comes back through `as` by the very type it went in with.
class Arg {
public:
    Arg() = default;
    Arg(std::nullptr_t) {}
    template <std::convertible_to<base::Json> T>
    Arg(T value) : _plain(std::move(value)) {}
    template <std::derived_from<engine::Object> T>
    Arg(const engine::Ref<T>& object) : _other(engine::Ref<engine::Object>(object)) {}
    template <std::derived_from<engine::Object> T>
    Arg(T& object) : Arg(engine::Ref<T>(object)) {}
    template <class Signature>
    Arg(engine::Callback<Signature> callback) : _other(std::move(callback)) {}
    /// A record that sender and receiver share.
    template <class T>
    Arg(std::shared_ptr<T> record) : _other(std::move(record)) {}
    /// The receiver asks for a callback by its signature, so name it: `Callback<void(int)>(bind(&Page::onPick))`.
    template <class Function>
    Arg(engine::Bound<Function>) = delete;

    /// Any other value that can be copied.
    template <class T>
    static Arg of(T value) {
        Arg arg;
        arg._other = std::move(value);
        return arg;
    }

    bool isNull() const { return _plain.isNull() && !_other.has_value(); }
    /// An array or object reads as its JSON text.
    std::string asText() const;
    int asInt() const;
    float asFloat() const { return _plain.asFloat(); }
    /// True for true, "true" and any number but 0.
    bool asBool() const;
    /// A text stays a text; it is not parsed.
    const base::Json& asJson() const { return _plain; }
    engine::Ref<engine::Node> asNode() const { return asRef<engine::Node>(); }
    template <class T>
    engine::Ref<T> asRef() const {
        return as<engine::Ref<engine::Object>>().template as<T>();
    }

    template <class T>
    bool is() const {
        return _other.type() == typeid(T);
    }
    /// `as<Callback<void(int)>>()`, `as<std::shared_ptr<NodeInfo>>()`; `T()` when it holds something else.
    template <class T>
    T as() const {
        return is<T>() ? std::any_cast<T>(_other) : T();
    }

private:
    base::Json _plain;
    std::any _other;
};

/// `{"mine", 1, node}`. Reading past the end gives a null argument.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Arg> items) : _items(items) {}

    const Arg& operator[](int index) const;
    int size() const { return static_cast<int>(_items.size()); }
    bool empty() const { return _items.empty(); }
    void add(Arg item) { _items.push_back(std::move(item)); }

private:
    std::vector<Arg> _items;
};

} // namespace app
