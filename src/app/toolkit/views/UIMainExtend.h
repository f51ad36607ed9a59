// Animations of screen panels and images: a panel that pops out of the button that opened it and shrinks back into
// it, a looping row of emoticons with a pop-in, and a fade of an image's alpha.
#pragma once

#include "engine/graphics/Image.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace app::ToolkitUtils {

struct UIMainExtend {
    static constexpr const char* tag = "UIMainExtend";
    /// A view stands on this layer while it moves; a second open or close then does nothing.
    static constexpr int animatingLayer = 12;

    /// Handed back at once, so that the caller can set the callback; it never fires when nothing moves.
    struct CEvent {
        engine::Action onEndEvent;
    };

    /// Shows the next picture every 1.5 seconds until its node is switched off.
    class CLoopPlayEmoticon : public engine::Component {
    public:
        /// Takes the index of the picture that has just had its turn.
        engine::Callback<void(int)> onEndEvent;

        void start(std::vector<engine::Sprite> pictures, float scale);
        /// Switches the node off and on again, which ends the loop and clears `onEndEvent`.
        void Stop();
        void onDisable() override { onEndEvent = {}; }

    private:
        engine::Task loop(int index);

        std::vector<engine::Sprite> _pictures;
        float _scale = 1;
    };

    /// A panel is a root whose child "view" moves and scales. Opening switches the root on and grows the view from
    /// 0.1 to 0.3 in half the time, moving from the button when there is one, then to 1 in the whole time.
    static std::shared_ptr<CEvent> AnimtionOpenView(engine::Node* uiRoot, engine::Node* button, float animtionTime);
    /// Shrinks the view to 0.3 in half the time, then to 0.1 in the whole time while it moves to the button, or to x
    /// -1700 without one; then puts it back as it was and switches the root off.
    static std::shared_ptr<CEvent> AnimtionCloseView(engine::Node* uiRoot, engine::Node* button, float animtionTime);

    /// The image's loop, added when missing, started at picture 0. Without pictures or with a scale of 0 nothing
    /// starts.
    static CLoopPlayEmoticon& Play(engine::Image& image, std::vector<engine::Sprite> pictures, float scale);

    /// Changes the alpha towards `endValue` at an even rate on the toolkit's host, so that it outlives scenes; at once
    /// for a duration of 0 or less.
    static engine::Graphic* FDoFado(engine::Graphic* image, float endValue, float duration);
    static engine::Task _DoFado(engine::Ref<engine::Graphic> image, float endValue, float duration, double endTime,
                                float diff);
    static engine::Graphic* SetAutoKill(engine::Graphic* image) { return image; }
};

} // namespace app::ToolkitUtils
