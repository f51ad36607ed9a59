/*
 * Builds a numbered tab for each section and links the tabs to the list both ways: one turned on
 * by the user reports through `TabClick`, while `OnSelectIndex` switches silently, so that the two
 * do not keep answering each other.
 */
#include "app/courses/lessons/ScrollViewLeftScript.h"

#include "base/Numbers.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(ScrollViewLeftScript);

void ScrollViewLeftScript::SetData(int sectionCount) {
    // Tabs differ by number alone, so an equal count needs no rebuilding, and a reload keeps the
    // chosen tab.
    if (sectionCount == std::ssize(_tabs))
        return;
    content().destroyChildren();
    _tabs.clear();
    for (int section = 0; section < sectionCount; ++section) {
        Node& tab = Templates::instantiate("Courses/ToggleListItem", content());
        tab.setName(toText(section));
        tab.setAnchoredY(-tab.size().y * section);
        for (const char* label : {"Label", "Chosen/Label"})
            tab.at<Text>(label).setText(toText(section + 1));

        Toggle& toggle = tab.require<Toggle>();
        toggle.setIsOnWithoutNotify(section == 0);
        toggle.onValueChanged.add(bind([this, section](bool isOn) {
            if (isOn)
                TabClick(section);
        }));
        _tabs.emplace_back(toggle);
    }
    if (!_tabs.empty())
        content().setHeight(_tabs.front()->node().size().y * sectionCount);
}

void ScrollViewLeftScript::OnSelectIndex(int section) {
    constexpr float scrollSeconds = 0.3f;
    if (section >= std::ssize(_tabs) || _tabs[section]->isOn())
        return;
    _tabs[section]->setIsOnWithoutNotify(true);

    const float height = _tabs[section]->node().size().y;
    const float top = height * section;
    const float offset = content().anchoredPosition().y;
    // Scrolls no further than needed: with tabs of 100, a view of 300 and offset 0, section 4
    // gives 200, which puts its lower edge at the view's. A tab in full view gives the present
    // offset.
    const float target = std::min(top, std::max(offset, top + height - node().size().y));
    if (target != offset)
        tween(content()).anchoredY(target, scrollSeconds);
}

} // namespace app
