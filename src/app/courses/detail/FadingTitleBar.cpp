/*
 * Turns the list's scroll offset into a fade fraction after each frame's updates, and sets the
 * bar's opacity and the shade of its arrow and title from it.
 */
#include "app/courses/detail/FadingTitleBar.h"

using namespace engine;

namespace app {

void FadingTitleBar::describe(Schema<FadingTitleBar> schema) {
    schema.field("scrollContent", &FadingTitleBar::_content).field("inked", &FadingTitleBar::_inked);
}
REGISTER_COMPONENT(FadingTitleBar);

float FadingTitleBar::percentAt(float scrolled) {
    constexpr float fadeDistance = 128;
    // An offset of 64 gives 0.5, as does -64; from -128 downwards the result is -1.
    return scrolled <= -fadeDistance ? -1 : std::min(std::abs(scrolled) / fadeDistance, 1.0f);
}

void FadingTitleBar::UpdateTitleBarColor(float percent) {
    if (percent >= 0)
        node().require<Graphic>().setColor(Color::white().withAlpha(percent));
    // White at 0, black at 1 and also black for a negative percent.
    const float grey = percent < 0 ? 0 : 1 - percent;
    for (const Ref<Graphic>& graphic : _inked)
        graphic->setColor({grey, grey, grey, 1});
}

void FadingTitleBar::lateUpdate() {
    UpdateTitleBarColor(percentAt(_content->anchoredPosition().y));
}

} // namespace app
