/*
 * Keeps the list of running tweens and moves each live, unpaused one on by the time of its clock
 * whenever `updateTweens` is called. A handle shares its `TweenState` with that list, so its
 * setters change the running tween, and the list keeps the tween going when the handle is dropped.
 * `advance` turns elapsed time into loops done, and `show` turns those into an eased share for the
 * step, which `begin` makes at the first showing. Ending a tween just marks it; `updateTweens`
 * removes it after its pass, and `restart` can put it back.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

/// The node whose picture a tween moves: the target itself, or the node of a target component.
Ref<const Node> nodeOf(const Object& target) {
    if (const auto* node = dynamic_cast<const Node*>(&target))
        return node;
    if (const auto* component = dynamic_cast<const Component*>(&target))
        return &component->node();
    // Without a node `isHidden` answers false, so such a tween counts as seen.
    return nullptr;
}

} // namespace

// The constructor of `Tween` fills the first four members by position, so their order matters.
struct TweenState {
    Lifeline target;
    Ref<const Node> shownOn;
    float duration;
    std::function<Tween::Step()> begin;
    // Empty until the first `show`, which is how `advance` tells that the tween has yet to start;
    // `restart` keeps it, and with it the start values.
    Tween::Step step;
    Ease ease = defaultEase;
    float delay = 0;
    int loopCount = 1;
    Loop loop = Loop::Restart;
    Clock clock = Clock::Scaled;
    Action onStart, onUpdate, onComplete;
    // Includes the delay.
    double elapsed = 0;
    int64_t firstFrame = Time::frameCount();
    bool paused = false;
    bool ended = false;

    bool live() const { return !ended && *target; }
    bool hasStarted() const { return elapsed >= delay; }
    /// On a node that is not shown, where nobody sees it move.
    bool isHidden() const { return shownOn && !shownOn->activeInHierarchy(); }

    /// Jumps to the end, as though the time had passed.
    void finish() {
        // Set before the step runs, so that a setter that calls `complete` again finds the tween
        // over.
        ended = true;
        // An endless tween has no last loop and goes to the end of its first.
        show(std::max(loopCount, 1));
    }

    void show(double loopsDone) {
        if (!step)
            step = begin();
        // The end of a loop belongs to that loop, not to the next.
        const double index = std::max(std::ceil(loopsDone) - 1, 0.0);
        // 2.25 loops done give index 2 and t = 0.25; exactly 2 give index 1 and t = 1.
        const auto t = static_cast<float>(loopsDone - index);
        // At 1.25 loops the index is 1, so t = 0.25 is shown as 0.75.
        const bool backwards = loop == Loop::Yoyo && std::fmod(index, 2) == 1;
        step(eased(ease, backwards ? 1 - t : t) + (loop == Loop::Incremental ? static_cast<float>(index) : 0));
    }

    void advance() {
        elapsed += Time::delta(clock);
        // Time past the delay counts towards the first loop: a delay of 0.5 with 0.52 elapsed
        // starts at 0.02.
        const double running = elapsed - delay;
        if (running < 0)
            return;
        // Called before `begin` reads the start values, so the callback can still put the target
        // in its place.
        if (!step)
            onStart();
        // The callback may have killed the tween or destroyed the target.
        if (!live())
            return;

        // Summed frame times can fall a hair short of the end, which would cost another frame.
        constexpr double tolerance = 1e-5;
        // A duration of zero or less ends even an endless tween here, before anything is divided
        // by it.
        const bool done = duration <= 0 || (loopCount != Tween::endless && running + tolerance >= duration * loopCount);
        // Set before the callbacks, so that a `restart` from one of them is not overwritten.
        ended = done;
        show(done ? std::max(loopCount, 1) : running / duration);
        onUpdate();
        if (done && *target)
            onComplete();
    }
};

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

} // namespace

Tween::Tween(const Object& target, float duration, std::function<Step()> begin)
    : _state(std::make_shared<TweenState>(TweenState{target.lifeline(), nodeOf(target), duration, std::move(begin)})) {
    tweens.push_back(_state);
}

template <class Change>
Tween Tween::with(Change change) const {
    if (_state)
        change(*_state);
    return *this;
}

Tween Tween::ease(Ease ease) const {
    return with([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::delay(float seconds) const {
    return with([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::loops(int count, Loop loop) const {
    return with([&](TweenState& state) {
        state.loopCount = count;
        state.loop = loop;
    });
}

Tween Tween::clock(Clock clock) const {
    return with([&](TweenState& state) { state.clock = clock; });
}

Tween Tween::onStart(Action action) const {
    return with([&](TweenState& state) { state.onStart = action; });
}

Tween Tween::onUpdate(Action action) const {
    return with([&](TweenState& state) { state.onUpdate = action; });
}

Tween Tween::onComplete(Action action) const {
    return with([&](TweenState& state) { state.onComplete = action; });
}

bool Tween::isPlaying() const {
    return _state && _state->live() && !_state->paused;
}

void Tween::pause() const {
    with([](TweenState& state) { state.paused = true; });
}

void Tween::play() const {
    with([](TweenState& state) { state.paused = false; });
}

void Tween::restart() const {
    if (!_state || !*_state->target)
        return;
    // The delay runs again too.
    _state->elapsed = 0;
    _state->paused = _state->ended = false;
    if (_state->step)
        _state->show(0);
    // A tween that has ended may have left the list already; one listed twice would advance twice
    // a frame.
    if (std::ranges::find(tweens, _state) == tweens.end())
        tweens.push_back(_state);
}

void Tween::kill() const {
    with([](TweenState& state) { state.ended = true; });
}

void Tween::complete(bool withCallback) const {
    // A copy, as the callback may drop or replace this handle.
    const auto state = _state;
    if (!state || !state->live())
        return;
    state->finish();
    if (withCallback)
        state->onComplete();
}

Wait Tween::operator co_await() const {
    // A kill or the death of the target also ends the wait; a pause does not.
    return until([state = _state] { return !state || !state->live(); });
}

void killTweens(const Object& target) {
    const Lifeline lifeline = target.lifeline();
    for (const auto& state : tweens)
        if (state->target == lifeline)
            state->ended = true;
}

void completeTweens(const Object& target) {
    const Lifeline lifeline = target.lifeline();
    // Walks a copy, as a setter may start a tween and so grow the list.
    for (const auto& state : std::vector(tweens))
        if (state->target == lifeline && state->live())
            state->finish();
}

void updateTweens() {
    for (const auto& state : std::vector(tweens)) {
        // The time since the last frame passed before a tween of this frame existed.
        if (state->live() && !state->paused && state->firstFrame != Time::frameCount())
            guarded([&] { state->advance(); });
    }
    std::erase_if(tweens, [](const auto& state) { return !state->live(); });
}

std::optional<double> tweensRestSeconds() {
    std::optional<double> rest;
    for (const auto& state : tweens) {
        if (!state->live() || state->paused)
            continue;
        const bool hasStarted = state->hasStarted();
        // A hidden tween without `onUpdate` has nothing to show on the way, so just its end
        // matters.
        if (hasStarted && (!state->isHidden() || state->onUpdate))
            return 0.0; // moving, or calling back at every step
        const double end = state->loopCount == Tween::endless
                               ? std::numeric_limits<double>::infinity()
                               : state->delay + static_cast<double>(state->duration) * std::max(state->loopCount, 1);
        // With a delay of 1 and 3 loops of 0.5 seconds the end is at 2.5; at 2 elapsed, 0.5 remain
        // on the tween's clock. An endless hidden tween has no such moment and is passed over.
        const double next = hasStarted ? end : state->delay;
        if (std::isfinite(next))
            rest = Time::sooner(rest,
                                Time::realSecondsUntil(Time::now(state->clock) + next - state->elapsed, state->clock));
    }
    return rest;
}

bool tweensAreMoving() {
    return std::ranges::any_of(tweens, [](const auto& state) {
        return state->live() && !state->paused && state->hasStarted() && !state->isHidden();
    });
}

} // namespace engine
