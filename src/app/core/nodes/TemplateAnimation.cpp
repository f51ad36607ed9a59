#include "app/core/nodes/TemplateAnimation.h"

#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {

namespace {

using Direction = TemplateAnimation::AnimationDirectionType;

Vec3 positionBeside(const Node& node, Direction direction, float distance) {
    switch (direction) {
    case Direction::top: return node.localPosition() + Vec3(0, distance, 0);
    case Direction::left: return node.localPosition() - Vec3(distance, 0, 0);
    case Direction::right: return node.localPosition() + Vec3(distance, 0, 0);
    case Direction::bottom: return node.localPosition() - Vec3(0, distance, 0);
    }
    return Vec3(0);
}

Vec3 flipAxis(Direction direction) {
    switch (direction) {
    case Direction::top: return {-1, 0, 0};
    case Direction::left: return {0, -1, 0};
    case Direction::right: return {0, 1, 0};
    case Direction::bottom: return {1, 0, 0};
    }
    return Vec3(0);
}

/// Where the node belongs: a flight that is still on its way there ends at once.
Vec3 placeOf(Node& node) {
    completeTweens(node);
    return node.localPosition();
}

void fly(const Ref<Node>& node, Vec3 target, float scale, float duration, Action callback) {
    tween(node).localPosition(target, duration).onComplete(std::move(callback));
    TemplateAnimation::ani_scale(node, Vec3(scale), duration);
}

} // namespace

void TemplateAnimation::ani_fade(const Ref<Node>& go, float start, float end, float duration, bool doComplete) {
    CanvasGroup& group = go->ensureComponent<CanvasGroup>();
    if (doComplete)
        killTweens(group);
    group.setAlpha(start);
    const Tween fade = tween(group).alpha(end, duration);
    if (end == 0)
        fade.onComplete([go] { go->setActive(false); });
}

void TemplateAnimation::ani_color(const Ref<Node>& go, Color value, float duration) {
    ani_flicker(go, value, duration, 1);
}

void TemplateAnimation::ani_flicker(const Ref<Node>& go, Color color, float duration, int repeat) {
    Ref<Graphic> graphic = go->component<Text>();
    if (!graphic)
        graphic = go->component<Image>();
    if (graphic)
        tween(graphic).color(color, duration).loops(repeat);
}

void TemplateAnimation::ani_jump(const Ref<Node>& go, Vec3, float offset, int num, float duration) {
    tween(go).jump(go->localPosition(), offset, num, duration);
}

void TemplateAnimation::ani_fly_from(const Ref<Node>& go, Direction type, float offset, float scale, float duration,
                                     Action callback) {
    placeOf(*go);
    ani_fly_from(go, positionBeside(*go, type, offset), scale, duration, std::move(callback));
}

void TemplateAnimation::ani_fly_from(const Ref<Node>& go, Vec3 position, float scale, float duration, Action callback) {
    const Vec3 home = placeOf(*go);
    go->setLocalPosition(position);
    ani_fade(go, 0.5f, 1, duration * 2 / 3);
    fly(go, home, scale, duration, std::move(callback));
}

void TemplateAnimation::ani_fly_to(const Ref<Node>& go, Direction type, float offset, float scale, float duration,
                                   Action callback) {
    ani_fly_to(go, positionBeside(*go, type, offset), scale, duration, std::move(callback));
}

void TemplateAnimation::ani_fly_to(const Ref<Node>& go, Vec3 position, float scale, float duration, Action callback) {
    ani_fade(go, 0.6f, 1, duration);
    fly(go, position, scale, duration, std::move(callback));
}

void TemplateAnimation::ani_scale(const Ref<Node>& go, Vec3 scale, float duration) {
    tween(go).scale(scale, duration);
}

void TemplateAnimation::ani_rotate(const Ref<Node>& go, Direction type, float turnNum, float duration) {
    ani_rotate(go, 0, turnNum * 360, type, duration);
}

void TemplateAnimation::ani_rotate(const Ref<Node>& go, float start, float end, Direction type, float duration) {
    go->setPivot(Vec2(0.5f));
    tween(go).number(start, end, duration,
                     [go, axis = flipAxis(type)](float angle) { go->setLocalEulerAngles(axis * angle); });
    go->setLocalEulerAngles(flipAxis(type) * start);
}

} // namespace app
