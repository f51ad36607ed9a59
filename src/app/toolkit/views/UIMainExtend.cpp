/*
 * Moves panels with chained tweens, loops pictures on an image, and fades a graphic's alpha from a
 * task. Opening and closing both claim their view through `viewToAnimate`, which puts it on
 * `animatingLayer`; the last callback of either animation returns it to `Layer::Ui`, so the layer
 * works as a lock between the two. Both hand back their event before the tweens have run, and an
 * event from a refused start stays silent.
 */
#include "app/toolkit/views/UIMainExtend.h"

#include "app/toolkit/log/Log.h"
#include "app/toolkit/tasks/HiddenHost.h"
#include "engine/scene/Layers.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app::ToolkitUtils {

namespace {

/// The view to animate, or none after its error line; none also when it moves already.
Ref<Node> viewToAnimate(Node* uiRoot, const char* what) {
    if (!uiRoot) {
        CoreUtils::Log::E(UIMainExtend::tag, fmt::format("错误.无法播放{}UI动画____uiRoot==null", what));
        return {};
    }
    // The root is switched on before the other tests, so it ends up active even when the view is
    // missing or already moving, and also when the call comes from closing.
    uiRoot->setActive(true);
    const Ref<Node> view = uiRoot->find("view");
    if (!view) {
        CoreUtils::Log::E(UIMainExtend::tag, fmt::format("错误.无法播放{}UI动画____view==null", what));
        return {};
    }
    // A view that is still moving is refused without an error line, as a second tap is ordinary
    // input.
    if (view->layer() == UIMainExtend::animatingLayer)
        return {};
    view->setLayer(UIMainExtend::animatingLayer);
    return view;
}

} // namespace

std::shared_ptr<UIMainExtend::CEvent> UIMainExtend::AnimtionOpenView(Node* uiRoot, Node* button, float animtionTime) {
    auto event = std::make_shared<CEvent>();
    const Ref<Node> view = viewToAnimate(uiRoot, "打开");
    if (!view)
        return event;
    // The resting place is read before the view jumps to the button, because the last callback
    // needs it. Without a button the view grows where it stands.
    const Vec3 start = view->worldPosition();
    if (button) {
        view->setWorldPosition(button->worldPosition());
        tween(*view).worldPosition(start, animtionTime * 0.5f);
    }
    view->setLocalScale(Vec3(0.1f));
    // The tweens die with the view, and their callbacks with them.
    tween(*view).scale(Vec3(0.3f), animtionTime * 0.5f).onComplete([view, start, animtionTime, event] {
        // The second stage starts when the first ends, so opening takes one and a half times
        // `animtionTime`: 0.4 gives 0.2 seconds to reach 0.3 and another 0.4 to reach full size.
        tween(*view).scale(Vec3(1), animtionTime).ease(Ease::InOutBack).onComplete([view, start, event] {
            view->setWorldPosition(start);
            view->setLayer(Layer::Ui);
            event->onEndEvent();
        });
    });
    return event;
}

std::shared_ptr<UIMainExtend::CEvent> UIMainExtend::AnimtionCloseView(Node* uiRoot, Node* button, float animtionTime) {
    auto event = std::make_shared<CEvent>();
    const Ref<Node> view = viewToAnimate(uiRoot, "关闭");
    if (!view)
        return event;
    const Vec3 start = view->worldPosition();
    // Held as refs because the later callbacks test them again. If `origin` tests empty by then,
    // the view leaves towards x -1700 as if no button had been given.
    const Ref<Node> root = uiRoot, origin = button;
    const bool toButton = button != nullptr;
    tween(*view).scale(Vec3(0.3f), animtionTime * 0.5f).ease(Ease::InBack).onComplete([=] {
        tween(*view).scale(Vec3(0.1f), animtionTime);
        const Vec3 end = toButton && origin ? origin->worldPosition() : Vec3(-1700, start.y, start.z);
        // Scale and position run side by side for the same time, and the position tween alone
        // carries the callback that finishes the closing.
        tween(*view).worldPosition(end, animtionTime).onComplete([view, root, start, event] {
            view->setLocalScale(Vec3(1));
            // The next opening takes the current position as its resting place, so without this
            // the panel would come to rest on the button.
            view->setWorldPosition(start);
            if (root)
                root->setActive(false);
            view->setLayer(Layer::Ui);
            event->onEndEvent();
        });
    });
    return event;
}

UIMainExtend::CLoopPlayEmoticon& UIMainExtend::Play(Image& image, std::vector<Sprite> pictures, float scale) {
    // A second call for the same image restarts the same component, and an `onEndEvent` set
    // earlier stays in place.
    CLoopPlayEmoticon& loop = image.node().ensureComponent<CLoopPlayEmoticon>();
    loop.start(std::move(pictures), scale);
    return loop;
}

void UIMainExtend::CLoopPlayEmoticon::start(std::vector<Sprite> pictures, float scale) {
    // Without pictures the loop would index an empty list and divide by its size; a scale of 0
    // would break `1 / _scale`. A loop that already runs goes on with its old pictures.
    if (pictures.empty() || scale == 0) {
        CoreUtils::Log::E(tag, fmt::format("错误.无法播放表情____图片数量:{}____缩放:{}", pictures.size(), scale));
        return;
    }
    _pictures = std::move(pictures);
    _scale = scale;
    // The old loop must end first, or two loops would take turns on one image. Its index may also
    // lie beyond the end of a shorter new list.
    stopAllTasks();
    startTask(loop(0));
}

void UIMainExtend::CLoopPlayEmoticon::Stop() {
    node().setActive(false);
    node().setActive(true);
}

Task UIMainExtend::CLoopPlayEmoticon::loop(int index) {
    // A node that is switched off ends the task, and `onDisable` clears the callback.
    while (true) {
        if (Image* image = node().findComponent<Image>())
            image->setSprite(_pictures[index]);
        const Ref<Node> shown = &node();
        const float scale = _scale;
        // The pop takes 0.6 and 0.2 seconds, which fits in the wait of 1.5, so both tweens are
        // over before the scale is reset. With a scale of 2 the node grows from 0.5 to 2 and
        // settles at 1.6.
        tween(node()).scale(Vec3(scale), 0.6f).ease(Ease::InOutBack).onComplete([shown, scale] {
            tween(*shown).scale(Vec3(scale * 0.8f), 0.2f);
        });
        co_await seconds(1.5f);
        node().setLocalScale(Vec3(1 / _scale));
        onEndEvent(index);
        index = (index + 1) % static_cast<int>(_pictures.size());
    }
}

Graphic* UIMainExtend::FDoFado(Graphic* image, float endValue, float duration) {
    if (!image)
        return image;
    if (duration <= 0) {
        image->setAlpha(endValue);
        return image;
    }
    // The rate is alpha per second: from 1 to 0 in half a second it is -2, so a frame of 0.1
    // seconds takes off 0.2.
    const float diff = (endValue - image->alpha()) / duration;
    CHost::host().startTask(_DoFado(image, endValue, duration, Time::now() + duration, diff));
    return image;
}

Task UIMainExtend::_DoFado(Ref<Graphic> image, float endValue, float, double endTime, float diff) {
    while (true) {
        co_await nextFrame();
        if (!image)
            co_return;
        // The last step may pass the end value, as the rate gives it, but never leaves 0..1.
        const float alpha = image->alpha() + diff * Time::delta();
        image->setAlpha(std::clamp(alpha, 0.0f, 1.0f));
        // The comparison uses the value before clamping and depends on the direction. A rate of 0
        // takes the second branch and ends at the first step when the alpha already equals the end
        // value.
        if (diff > 0 ? alpha >= endValue : alpha <= endValue)
            co_return;
        // When the summed steps fall short at the deadline, this sets the exact end value.
        if (Time::now() >= endTime) {
            image->setAlpha(endValue);
            co_return;
        }
    }
}

} // namespace app::ToolkitUtils
