// A piece of behaviour or appearance on a node.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/core/Timers.h"
#include "engine/scene/Node.h"

namespace engine {

template <class T>
class Schema;

/// The hooks run in this order: `onCreate` once, when the node is first active, with the template's values and
/// references in place; `onEnable` at every activation; `onStart` once, before the first `update`; `update` and
/// `lateUpdate` every frame; `onDisable`; `onDestroy`, if `onCreate` ran. A node's children come before it.
class Component : public Object {
public:
    /// A class that offers members to templates and copies hides this with its own; see Schema.h.
    template <class T>
    static void describe(Schema<T>) {}

    /// Not yet there in the constructor.
    Node& node() const { return *_node; }
    const ComponentType& type() const { return *_type; }

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return _enabled && _node->activeInHierarchy() && !_destroyed; }

    /// Takes the component off its node at once. Doing so twice is harmless.
    void destroy();

    /// The task runs up to its first wait at once. It ends when the node is hidden, and is dropped if it is hidden now,
    /// with an empty handle.
    TaskHandle startTask(Task task, std::string name = {});
    void stopTask(std::string_view name) { _tasks.stop(name); }
    void stopTask(const TaskHandle& task) { task.stop(); }
    void stopAllTasks() { _tasks.stopAll(); }
    bool isTaskRunning(std::string_view name) const { return _tasks.isRunning(name); }

    /// Calls a method or lambda later, hidden or not, unless the component is gone by then.
    template <class Function>
    void callAfter(float seconds, Function function) {
        Timers::after(seconds, bind(std::move(function)));
    }
    template <class T>
    void cancelCall(void (T::*method)()) {
        Timers::cancel(bind(method));
    }

    /// Makes an event of this component call a handler of `target`, here and in copies. A given `value` replaces the
    /// event's own.
    void connect(const Event& event, Component& target, const Handler& handler, HandlerValue value = {});

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    /// Of the components that start in one frame, those with the lower number go first.
    virtual int startOrder() const { return 0; }
    /// Real seconds until `update` and `lateUpdate` next have something to do while nothing else happens, none for
    /// never. An update may watch anything, so by default it needs every frame, and a screen that rests still gets
    /// frames at a slow pace; one that only counts time down says when it is due, and lets the screen sleep till then.
    virtual std::optional<double> updateDueIn() const { return 0.0; }

    /// These three reach only components that are active and enabled.
    virtual void onRectChanged() {}
    virtual void onParentChanged() {}
    /// A child was added, removed, moved among its siblings, shown or hidden.
    virtual void onChildrenChanged() {}

private:
    friend class Node;
    friend class Lifecycle;

    struct Connection {
        const Event* event;
        Ref<Component> target;
        const Handler* handler;
        HandlerValue value;
    };

    Node* _node = nullptr;
    const ComponentType* _type = nullptr;
    TaskGroup _tasks;
    std::vector<Connection> _connections;
    bool _enabled = true;
    bool _created = false;
    bool _running = false; ///< Between `onEnable` and `onDisable`.
    bool _started = false;
    bool _listed = false; ///< On the list of components that get frame steps.
    bool _destroyed = false;
};

} // namespace engine

// `Node::addComponent` needs it, and whoever has a component will want it.
#include "engine/scene/Schema.h"
