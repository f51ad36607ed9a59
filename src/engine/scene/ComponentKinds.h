// Whether a component is of a class, for code that asks of every component of a tree in every frame, as the layout
// and the draw order do: a failed dynamic cast compares class names.
#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace engine {

/// Worked out once for each class of components and kept by its type. The last answers lie in a small table by the
/// type, since a tree holds a few classes. Both are kept without a lock: ask on the UI thread only, where trees live.
template <class T>
bool isA(const Component& component) {
    static std::unordered_map<const ComponentType*, bool> known;
    static std::array<std::pair<const ComponentType*, bool>, 64> recent{};
    const ComponentType* const type = &component.type();
    auto& slot = recent[(reinterpret_cast<uintptr_t>(type) / alignof(ComponentType)) % recent.size()];
    if (slot.first == type)
        return slot.second;
    const auto [answer, isNew] = known.try_emplace(type, false);
    if (isNew)
        answer->second = dynamic_cast<const T*>(&component) != nullptr;
    slot = {type, answer->second};
    return answer->second;
}

} // namespace engine
