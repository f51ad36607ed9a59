/*
 * Owns the singletons in order of creation and ends them youngest first, so that an instance goes
 * before the older ones it may rely on.
 */
#include "app/core/Singleton.h"

#include "base/Text.h"
#include "engine/scene/Lifecycle.h"

using namespace engine;

namespace app {

namespace {

// Never destroyed: the instances end through `releaseAll`, while the statics that they use are still there.
std::vector<std::unique_ptr<SingletonBase>>& instances() {
    static auto* list = new std::vector<std::unique_ptr<SingletonBase>>;
    return *list;
}

} // namespace

void SingletonBase::keep(std::unique_ptr<SingletonBase> instance) {
    instances().push_back(std::move(instance));
}

void SingletonBase::Release() {
    const auto kept = std::ranges::find(instances(), this, &std::unique_ptr<SingletonBase>::get);
    if (kept == instances().end())
        return;
    expire();
    // Ownership passes to `Lifecycle` before the emptied entry is erased.
    Lifecycle::bury(kept->release());
    instances().erase(kept);
}

void SingletonBase::releaseAll() {
    while (!instances().empty()) {
        SingletonBase& youngest = *instances().back();
        guarded([&] { youngest.Release(); });
        // Takes the instance off the list if the guarded call did not, or the loop would never
        // end; otherwise it finds nothing and returns.
        youngest.SingletonBase::Release();
    }
    Lifecycle::finishFrame();
}

Node& detail::createHolder(const std::type_info& type) {
    // A type name "app::A::B" gives the node name "A.B".
    return Node::create(replaceAll(replaceAll(typeName(type), "app::", ""), "::", "."), {}, NodeKind::Plain);
}

} // namespace app
