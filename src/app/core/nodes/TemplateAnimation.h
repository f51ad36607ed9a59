// Ready-made animations of one node: fades, colours, a jump, flights, scaling and spinning.
#pragma once

#include "engine/scene/Component.h"

namespace app {

struct TemplateAnimation {
    enum class AnimationDirectionType { top, left, right, bottom };

    /// Hides the node when it has faded to 0. `doComplete` first ends a running fade, without its hiding.
    static void ani_fade(const engine::Ref<engine::Node>& go, float start, float end, float duration,
                         bool doComplete = false);
    /// Of the node's text, or else its image.
    static void ani_color(const engine::Ref<engine::Node>& go, base::Color value, float duration);
    static void ani_flicker(const engine::Ref<engine::Node>& go, base::Color color, float duration, int repeat);
    /// Jumps on the spot, whatever `pos` is.
    static void ani_jump(const engine::Ref<engine::Node>& go, base::Vec3 pos, float offset, int num, float duration);

    /// To where the node is now, fading in.
    static void ani_fly_from(const engine::Ref<engine::Node>& go, AnimationDirectionType type, float offset,
                             float scale, float duration, engine::Action callback = {});
    static void ani_fly_from(const engine::Ref<engine::Node>& go, base::Vec3 position, float scale, float duration,
                             engine::Action callback = {});
    static void ani_fly_to(const engine::Ref<engine::Node>& go, AnimationDirectionType type, float offset, float scale,
                           float duration, engine::Action callback = {});
    static void ani_fly_to(const engine::Ref<engine::Node>& go, base::Vec3 position, float scale, float duration,
                           engine::Action callback = {});

    static void ani_scale(const engine::Ref<engine::Node>& go, base::Vec3 scale, float duration);
    /// Flips the node about its centre: by whole turns, or from `start` to `end` degrees.
    static void ani_rotate(const engine::Ref<engine::Node>& go, AnimationDirectionType type, float turnNum,
                           float duration);
    static void ani_rotate(const engine::Ref<engine::Node>& go, float start, float end, AnimationDirectionType type,
                           float duration);
};

} // namespace app
