// The safety net under app code: a programming error is logged where the engine called the app, and the frame goes on.
#pragma once

#include "base/Log.h"

#include <stdexcept>
#include <typeinfo>

namespace engine {

using namespace base;

/// The type's name as it is written in the source.
std::string typeName(const std::type_info& type);

[[noreturn]] void throwDeadReference();

template <class Function>
void guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        logException("{}", error.what());
    }
}

} // namespace engine
