/*
 * Runs the scenes' share of a frame in the order `begin`, `update`, `lateUpdate`, `end`, mostly by
 * handing over to `Lifecycle`, `Scenes` and the schedulers.
 */
#include "engine/scene/Frame.h"

#include "engine/core/Background.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace engine::Frame {

void begin(double seconds) {
    Time::advance(seconds);
    Scenes::activatePending();
    Lifecycle::startPending();
    MainQueue::drain();
    // Calls from the queue may have activated components; their `onStart` has to run before the
    // tasks on the fixed clock resume.
    Lifecycle::startPending();
}

void update() {
    resumeFixedTicks();
    Lifecycle::update();
    Timers::fireDue();
    resumeTasks(TaskPhase::AfterUpdate);
}

namespace {

std::vector<void (*)()>& lateSteps() {
    static std::vector<void (*)()> steps;
    return steps;
}

} // namespace

void lateUpdate() {
    Lifecycle::lateUpdate();
    for (const auto step : lateSteps())
        guarded(step);
}

void addLateStep(void (*step)()) {
    lateSteps().push_back(step);
}

void end() {
    resumeTasks(TaskPhase::EndOfFrame);
    Scenes::finishUnloads();
    Lifecycle::finishFrame();
}

Signal<bool>& onFocusChanged() {
    static Signal<bool> signal;
    return signal;
}

void setPaused(bool paused) {
    // Collected first, because a hook may add or remove nodes and components, which must not
    // happen to lists that are being walked.
    std::vector<Component*> components;
    for (Node* root : Scenes::roots())
        root->visit([&](Node& node) { std::ranges::copy(node.components(), std::back_inserter(components)); });
    for (Component* component : components)
        if (component->isActiveAndEnabled())
            guarded([&] { component->onApplicationPause(paused); });
}

void shutDown() {
    // Comes first, since destroy hooks may still schedule timers or queue calls, which the lines
    // below drop.
    Scenes::clear();
    Lifecycle::finishFrame();
    Timers::clear();
    Background::settle();
    MainQueue::clear();
}

} // namespace engine::Frame
