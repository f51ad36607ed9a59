#include "engine/render/GlObjects.h"

#include <epoxy/gl.h>

#include <array>
#include <atomic>
#include <iterator>

namespace engine::gl {
namespace detail {

namespace {

/// How each kind of object is made and deleted, in the order of `Kind`: one row a kind, so that neither is missed.
const struct {
    GLuint (*make)();
    void (*destroy)(GLuint name);
} calls[] = {
    // clang-format off
    {[] { GLuint n = 0; glGenBuffers(1, &n); return n; },       [](GLuint n) { glDeleteBuffers(1, &n); }},
    {[] { GLuint n = 0; glGenVertexArrays(1, &n); return n; },  [](GLuint n) { glDeleteVertexArrays(1, &n); }},
    {[] { GLuint n = 0; glGenTextures(1, &n); return n; },      [](GLuint n) { glDeleteTextures(1, &n); }},
    {[] { GLuint n = 0; glGenRenderbuffers(1, &n); return n; }, [](GLuint n) { glDeleteRenderbuffers(1, &n); }},
    {[] { GLuint n = 0; glGenFramebuffers(1, &n); return n; },  [](GLuint n) { glDeleteFramebuffers(1, &n); }},
    {[] { return glCreateProgram(); },                          [](GLuint n) { glDeleteProgram(n); }},
    // clang-format on
};
static_assert(std::size(calls) == static_cast<size_t>(Kind::Program) + 1);

std::array<std::atomic<int64_t>, std::size(calls)> live{};

} // namespace

unsigned make(Kind kind) {
    const unsigned name = calls[static_cast<size_t>(kind)].make();
    if (name != 0)
        ++live[static_cast<size_t>(kind)];
    return name;
}

void destroy(Kind kind, unsigned name) {
    calls[static_cast<size_t>(kind)].destroy(name);
    --live[static_cast<size_t>(kind)];
}

} // namespace detail

int64_t liveCount(Kind kind) {
    return detail::live[static_cast<size_t>(kind)];
}

} // namespace engine::gl
