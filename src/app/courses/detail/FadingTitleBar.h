// A title bar that is clear over a page's cover and turns white as the list scrolls under it.
#pragma once

#include "engine/graphics/Graphic.h"

namespace app {

class FadingTitleBar : public engine::Component {
public:
    static void describe(engine::Schema<FadingTitleBar> schema);

    /// How far the bar has faded in, from 0 to 1; negative once the cover has been pulled out from under it.
    static float percentAt(float scrolled);

    void UpdateTitleBarColor(float percent);
    void lateUpdate() override;

private:
    engine::Ref<engine::Node> _content;
    /// The back arrow and the title.
    std::vector<engine::Ref<engine::Graphic>> _inked;
};

} // namespace app
