/*
 * The toggles report a change to show(), which styles both titles and activates one page. Code
 * that sets a toggle silently, as reset() does, must call show() itself.
 */
#include "app/home/SegmentSwitch.h"

#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {

void SegmentSwitch::describe(Schema<SegmentSwitch> schema) {
    schema.field("pages", &SegmentSwitch::_pages).field("dark-side", &SegmentSwitch::_darkSide);
}
REGISTER_COMPONENT(SegmentSwitch);

void SegmentSwitch::onCreate() {
    for (const int side : {0, 1}) {
        toggle(side).onValueChanged.add(bind([this, side](bool isOn) {
            if (isOn)
                show(side);
        }));
    }
    // Brings titles and pages in line with the toggles' initial state, which no callback has
    // reported.
    show(toggle(1).isOn());
}

void SegmentSwitch::reset(bool offersRight) {
    Toggle& left = toggle(0);
    Node& right = toggle(1).node();
    left.setIsOnWithoutNotify(true);
    show(0);
    left.setEnabled(offersRight);
    // Mirrors the right title's offset: with the right one at 90, the left stands at -90. Alone,
    // it stands at 0.
    left.node().setAnchoredX(offersRight ? -right.anchoredPosition().x : 0);
    left.node().at("Background").setActive(offersRight);
    right.setActive(offersRight);
}

void SegmentSwitch::show(int side) {
    // The title colours depend on the page now shown, as both titles lie over its header.
    const bool isDark = side == _darkSide;
    const Color chosen = isDark ? Color::white() : Color::black();
    const Color other = isDark ? Color::white().withAlpha(0.69f) : Templates::color("muted");
    for (const int each : {0, 1}) {
        Text& label = toggle(each).node().at<Text>("Label");
        label.setColor(each == side ? chosen : other);
        label.setFontSize(each == side ? 36 : 32);
        label.setBold(each == side);
        _pages.at(each)->setActive(each == side);
    }
    toggle(side).node().at<Graphic>("Background/Checkmark").setColor(isDark ? chosen : Templates::color("accent"));
}

} // namespace app
