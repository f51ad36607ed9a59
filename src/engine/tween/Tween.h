// Values that move over time: `tween(node).anchoredX(0, 0.3f).onComplete(bind(&Page::onArrived))`.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {

/// `Yoyo` runs every second loop backwards; `Incremental` starts each loop where the last one ended.
enum class Loop { Restart, Yoyo, Incremental };

struct TweenState;

/// A handle to a running tween, which goes on without it and dies silently with its target. An empty handle ignores
/// every call. A task may await it.
class Tween {
public:
    static constexpr int endless = -1;

    /// Puts the target at a share of the way.
    using Step = std::function<void(float)>;

    Tween() = default;
    /// `begin` reads the start values when the delay is over.
    Tween(const Object& target, float duration, std::function<Step()> begin);

    /// `defaultEase` unless set.
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;
    Tween loops(int count, Loop loop = Loop::Restart) const;
    Tween clock(Clock clock) const;
    Tween onStart(Action action) const;
    Tween onUpdate(Action action) const;
    Tween onComplete(Action action) const;

    bool isPlaying() const;
    void pause() const;
    void play() const;
    /// From the first start values again; also after the end.
    void restart() const;
    void kill() const;
    /// Jumps to the end.
    void complete(bool withCallback = false) const;

    Wait operator co_await() const;

private:
    template <class Change>
    Tween with(Change change) const;

    std::shared_ptr<TweenState> _state;
};

inline Color mix(Color from, Color to, float t) {
    const Vec4 mixed = glm::mix(Vec4(from.r, from.g, from.b, from.a), Vec4(to.r, to.g, to.b, to.a), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

/// The shortest way round, at an even rate of turn; an ease that overshoots turns on beyond the end.
inline Quat mix(Quat from, Quat to, float t) {
    return glm::slerp(from, to, t);
}

/// Starts tweens on a component or any other object. A shortcut exists where the target has the getter and setter.
template <class T>
class TweenTarget {
public:
    explicit TweenTarget(T& target) : _target(target) {}

    /// `get` and `set` are methods, or lambdas that take the target first.
    template <class Getter, class Setter>
    Tween to(Getter get, Setter set, std::remove_cvref_t<std::invoke_result_t<Getter, T&>> end, float duration) const {
        return Tween(_target, duration, [=, &target = _target]() -> Tween::Step {
            return [=, &target, start = std::invoke(get, target)](float t) {
                using engine::mix, glm::mix;
                std::invoke(set, target, mix(start, end, t));
            };
        });
    }

    /// Hands `set` the numbers on the way, for as long as the target lives.
    Tween number(float start, float end, float duration, std::function<void(float)> set) const {
        return to([start](T&) { return start; }, [set](T&, float value) { set(value); }, end, duration);
    }

    Tween alpha(float end, float duration) const { return to(&T::alpha, &T::setAlpha, end, duration); }
    Tween color(Color end, float duration) const { return to(&T::color, &T::setColor, end, duration); }
    Tween fillAmount(float end, float duration) const { return to(&T::fillAmount, &T::setFillAmount, end, duration); }

protected:
    T& _target;
};

class NodeTweenTarget : public TweenTarget<Node> {
public:
    using TweenTarget::TweenTarget;

    Tween anchoredPosition(Vec2 end, float duration) const;
    Tween anchoredX(float end, float duration) const;
    Tween anchoredY(float end, float duration) const;
    Tween localPosition(Vec3 end, float duration) const;
    Tween worldPosition(Vec3 end, float duration) const;
    Tween sizeDelta(Vec2 end, float duration) const;
    Tween scale(Vec3 end, float duration) const;
    /// To these Euler angles as numbers, so that 720 is two turns.
    Tween rotation(Vec3 end, float duration) const;
    /// To a rotation the shortest way round, at an even rate of turn.
    Tween localRotation(Quat end, float duration) const;
    Tween worldRotation(Quat end, float duration) const;
    /// To a local position, in `count` arcs of the given height.
    Tween jump(Vec3 end, float height, int count, float duration) const;
    /// Shakes `vibrato` times a second, fading, up to `randomness` degrees off straight back, and ends where it began.
    Tween shake(float duration, Vec2 strength, int vibrato = 10, float randomness = 90) const;
    /// Hits the local position by `punch` and springs back, swinging past it `vibrato` times a second, each swing
    /// `elasticity` times as far as the one before and fading, and ends where it began.
    Tween punchPosition(Vec3 punch, float duration, int vibrato = 10, float elasticity = 1) const;
};

template <std::derived_from<Object> T>
auto tween(T& target) {
    if constexpr (std::is_same_v<T, Node>)
        return NodeTweenTarget(target);
    else
        return TweenTarget<T>(target);
}

template <class T>
auto tween(const Ref<T>& target) {
    return tween(*target);
}

void killTweens(const Object& target);
/// Puts the target where its running tweens would leave it, without their end callbacks.
void completeTweens(const Object& target);
/// The frame's step.
void updateTweens();
/// Whether a tween has started to move something and not yet ended; a paused one does not count, nor one on a node
/// that is not shown.
bool tweensAreMoving();
/// Real seconds until a tween that does not move yet starts, or one on a hidden node ends; 0 for one that calls back
/// at every step where it cannot be seen. None when there is no such tween.
std::optional<double> tweensRestSeconds();

} // namespace engine
