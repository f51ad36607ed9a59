/*
 * Turns the flags of components into hook calls. `refresh` compares what a component should be
 * with what it was last told, and puts newly running ones on `starting` and `stepped`. Each frame
 * step empties `starting`, then walks `stepped`. Destroyed objects wait in the graveyard until
 * `finishFrame`, which also prunes the list. Nothing here is locked, so one thread must make all
 * calls.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Ref<Component>> starting;
std::vector<Ref<Component>> stepped;
std::vector<Ref<Node>> doomed;

// Never destroyed: what is left at exit must not run destructors after the statics that they use.
auto& graveyard = *new std::vector<std::unique_ptr<Object>>;

// Not `guarded`, so that the line can say whose hook failed.
void run(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        logException("{} (in {} on \"{}\")", error.what(), component.type().name, component.node().path());
    }
}

} // namespace

// A hook may show, hide or destroy the component again, so each step looks at the flags anew.
void Lifecycle::refresh(Component& component) {
    const auto present = [&] { return component.node().activeInHierarchy() && !component._destroyed; };
    // The flag is set before the hook runs, here and below, so a hook that leads back into
    // `refresh` does not get the same call twice.
    if (present() && !std::exchange(component._created, true))
        run(component, &Component::onCreate);

    if (const bool running = component.isActiveAndEnabled(); std::exchange(component._running, running) != running) {
        const ComponentType& type = component.type();
        if (running && type.starts && !component._started)
            starting.emplace_back(component);
        if (running && (type.updates || type.lateUpdates) && !std::exchange(component._listed, true))
            stepped.emplace_back(component);
        run(component, running ? &Component::onEnable : &Component::onDisable);
    }
    // Hiding or destroying ends the tasks; a component that is merely disabled on an active node
    // keeps them.
    if (!present())
        component.stopAllTasks();
}

void Lifecycle::end(Component& component) {
    if (std::exchange(component._destroyed, true))
        return;
    // With `_destroyed` set, `refresh` can no longer create or enable: it runs `onDisable` if the
    // component was running, and stops its tasks.
    refresh(component);
    if (component._created)
        run(component, &Component::onDestroy);
}

void Lifecycle::startPending() {
    // An `onStart` may activate further components. They land in the emptied list and start in the
    // next round of the same call.
    while (!starting.empty()) {
        auto batch = std::exchange(starting, {});
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& one) { return one ? one->startOrder() : 0; });
        // One disabled before its turn is dropped here; enabling it later queues it again, since
        // `_started` is still false.
        for (const Ref<Component>& component : batch)
            if (component && component->_running && !std::exchange(component->_started, true))
                run(*component, &Component::onStart);
    }
}

void Lifecycle::step(bool ComponentType::*wanted, void (Component::*hook)()) {
    startPending();
    // By index and with the count taken beforehand: a hook may append to the list, and what it
    // adds waits for the next step.
    for (size_t i = 0, count = stepped.size(); i < count; ++i) {
        Component* component = stepped[i].get();
        if (component && component->_running && component->type().*wanted &&
            (component->_started || !component->type().starts))
            run(*component, hook);
    }
    startPending();
}

void Lifecycle::update() {
    step(&ComponentType::updates, &Component::update);
}

void Lifecycle::lateUpdate() {
    step(&ComponentType::lateUpdates, &Component::lateUpdate);
}

std::optional<double> Lifecycle::restSeconds() {
    if (!starting.empty())
        return 0.0;
    std::optional<double> rest;
    for (const Ref<Component>& component : stepped)
        if (component && component->_running)
            rest = Time::sooner(rest, component->updateDueIn());
    return rest;
}

void Lifecycle::destroyAtFrameEnd(Node& node) {
    doomed.emplace_back(node);
}

void Lifecycle::bury(Object* object) {
    graveyard.emplace_back(object);
}

void Lifecycle::finishFrame() {
    // Nodes doomed by the hooks that run here go to the new list and wait for the next frame's
    // end.
    for (const Ref<Node>& node : std::exchange(doomed, {}))
        if (node)
            node->destroy();
    // Clearing `_listed` lets a later activation list the component again, while one hidden and
    // shown within a frame keeps its single entry.
    std::erase_if(stepped, [](const Ref<Component>& component) {
        if (component)
            component->_listed = component->_running;
        return !component || !component->_listed;
    });
    std::exchange(graveyard, {});
}

} // namespace engine
