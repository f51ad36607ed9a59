/*
 * Makes type names readable by demangling them, and raises the exception behind a dead reference.
 */
#include "engine/core/Error.h"

#include <cxxabi.h>

#include <memory>

namespace engine {

std::string typeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // Demangling gives null when it fails, and the raw name is then returned.
    return name ? name.get() : type.name();
}

void throwDeadReference() {
    throw std::logic_error("Use of a missing or destroyed object");
}

} // namespace engine
