/*
 * Switches, destroys and connects components; the flags set here tell `Lifecycle` which hooks to
 * run.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled)
        Lifecycle::refresh(*this);
}

void Component::destroy() {
    if (_destroyed)
        return;
    // The hooks run while the component is still on its node. `bury` then puts off the delete
    // until the frame ends, since a hook of this very component may be the caller.
    Lifecycle::end(*this);
    expire();
    std::erase(_node->_components, this);
    Lifecycle::bury(this);
}

TaskHandle Component::startTask(Task task, std::string name) {
    if (_node->activeInHierarchy() && !_destroyed)
        return _tasks.start(std::move(task), std::move(name));
    logWarning("A task of {} was not started, because {} is hidden", _type->name, _node->name());
    return {};
}

void Component::connect(const Event& event, Component& target, const Handler& handler, HandlerValue value) {
    // Kept so that `Node::clone` can repeat the connection between the copies.
    _connections.push_back({&event, target, &handler, value});
    std::function listener = [&target, &handler, &sender = node(), value](const HandlerValue& own) {
        handler.call(target, std::holds_alternative<std::monostate>(value) ? own : value, sender);
    };
    event.listen(*this, target.bind(std::move(listener)));
}

} // namespace engine
