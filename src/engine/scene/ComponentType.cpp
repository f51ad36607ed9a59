/*
 * Keeps one table from names to component types and finds a type's members by name; it holds types
 * by pointer, so a registered type must outlive its use.
 */
#include "engine/scene/ComponentType.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

auto& registry() {
    // Built at the first call, so a type can be registered even while statics of other files are
    // being initialized.
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

// From the back, so that a derived class can redefine a member of its base.
template <class Member>
const Member* findMember(const std::deque<Member>& members, std::string_view name) {
    // With members a, b, a the search returns the third.
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &Member::name);
    return found == members.rend() ? nullptr : &*found;
}

} // namespace

const Property* ComponentType::property(std::string_view name) const {
    return findMember(properties, name);
}

const Handler* ComponentType::handler(std::string_view name) const {
    return findMember(handlers, name);
}

const Event* ComponentType::event(std::string_view name) const {
    return findMember(events, name);
}

bool registerComponentType(const ComponentType& type, std::string_view name) {
    // `emplace` leaves a taken name alone: the first type stays registered and the second caller
    // gets false.
    const bool added = registry().emplace(name, &type).second;
    if (!added)
        logException("Two components are registered as {}", name);
    return added;
}

const ComponentType* findComponentType(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

} // namespace engine
