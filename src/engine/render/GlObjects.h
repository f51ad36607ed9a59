// GL objects held by value: each is deleted with whatever holds it, and moves but is never copied. They are made and
// deleted where the device draws, with its context current.
#pragma once

#include <cstdint>
#include <utility>

namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

namespace detail {
unsigned make(Kind kind);
void destroy(Kind kind, unsigned name);
} // namespace detail

/// How many objects of that kind are made and not yet deleted, to see what a screen leaves behind.
int64_t liveCount(Kind kind);

template <Kind kind>
class Object {
public:
    /// None yet: its name is 0, which GL takes as no object.
    Object() = default;
    /// A new object of its kind; a program has no shaders yet.
    static Object make() {
        Object made;
        made._name = detail::make(kind);
        return made;
    }
    ~Object() { reset(); }
    Object(Object&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Object& operator=(Object&& other) noexcept {
        if (this != &other) {
            reset();
            _name = std::exchange(other._name, 0);
        }
        return *this;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    unsigned name() const { return _name; }
    explicit operator bool() const { return _name != 0; }
    /// Deletes the object now.
    void reset() {
        if (_name != 0)
            detail::destroy(kind, std::exchange(_name, 0));
    }

private:
    unsigned _name = 0;
};

using Buffer = Object<Kind::Buffer>;
using VertexArray = Object<Kind::VertexArray>;
using Texture = Object<Kind::Texture>;
using Renderbuffer = Object<Kind::Renderbuffer>;
using Framebuffer = Object<Kind::Framebuffer>;
using Program = Object<Kind::Program>;

} // namespace engine::gl
