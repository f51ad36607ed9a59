/*
 * Lays out a row of text tabs, highlights the selected one and scrolls the row so that it can be
 * seen. InitTabbar() has to come first: it fills _texts and _tabs, which share their indices, and
 * it may be called again with other tabs. Taps and the two ChangeTabForm methods meet in select(),
 * which restyles, scrolls and slides the mark; the owner's callback is run for taps alone.
 */
#include "app/widgets/TabBar.h"

#include "app/core/ApplicationData.h"
#include "app/widgets/TextExtend.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Numbers.h"
#include "engine/graphics/Canvas.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {
namespace {

/// Every tab but the first sits this far left of the middle of its slot.
constexpr float tabNudge = 20;
constexpr float slideSeconds = 0.3f;

} // namespace

void TabBar::describe(Schema<TabBar> schema) {
    schema.field("contentNode", &TabBar::contentNode)
        .field("textObj", &TabBar::textObj)
        .field("checkMark", &TabBar::checkMark)
        .field("tabSpace", &TabBar::tabSpace)
        .field("tabPadding", &TabBar::tabPadding)
        .field("isCenter", &TabBar::isCenter)
        .field("marginLeft", &TabBar::marginLeft)
        .field("selectedFontSize", &TabBar::selectedFontSize)
        .field("defultTabColor", &TabBar::defultTabColor)
        .field("defultFontSize", &TabBar::defultFontSize);
}
REGISTER_COMPONENT(TabBar);

TabBar::TabBar() : selectedTabColor(Templates::color("ink")), defultTabColor(Templates::color("muted")) {}

void TabBar::InitTabbar(std::vector<std::string> tabs, OnTabValueChange callback) {
    // Everything is hidden first and prepareTab() shows what it uses again, so tabs left over from
    // a longer list stay out of sight.
    for (const Ref<Node>& child : contentNode->childList())
        child->setActive(false);
    _texts = std::move(tabs);
    _onTabValueChange = std::move(callback);
    _selected = 0;
    if (_texts.empty())
        return;

    const int count = std::ssize(_texts);
    // Starting at minus one space cancels the one added after the last tab: widths of 100 and 120
    // with a space of 10 make 230.
    float contentWidth = -tabSpace;
    for (int index = 0; index < count; ++index)
        contentWidth += prepareTab(index).node().size().x + tabSpace;
    contentNode->setWidth(contentWidth);
    contentNode->setAnchoredX(0);

    float left = isCenter ? (node().size().x - contentWidth) / 2 : marginLeft;
    for (int index = 0; index < count; ++index) {
        Node& tab = _tabs[index]->node();
        // The position is the tab's middle. With left at 0, widths of 100 and 120 and a space of
        // 10, the tabs stand at 50 and at 110 + 60 - 20 = 150.
        tab.setAnchoredX(left + tab.size().x / 2 - (index == 0 ? 0 : tabNudge));
        left += tab.size().x + tabSpace;
    }
    // A slide still running would go on moving the mark after it has been placed.
    _markSlide.kill();
    checkMark->setActive(true);
    checkMark->setAnchoredX(textObj->node().anchoredPosition().x);
}

Text& TabBar::prepareTab(int index) {
    // Tabs are reused between calls and added when the index reaches the end, so the indices must
    // come in order from 0. Tab 0 is the template itself and the others are its clones.
    if (index == std::ssize(_tabs))
        _tabs.push_back(index == 0 ? textObj : textObj->node().clone(contentNode).component<Text>());

    Text& tab = *_tabs[index];
    tab.setText(_texts[index]);
    style(tab, index == 0);
    tab.node().setName(toText(index));
    // Measured after the text and the style are set, since both affect it. select() changes the
    // font size later but leaves this width as it is.
    tab.node().setWidth(TextExtend::GetPreferredWidthFontSize(tab, tab.fontSize()) + tabPadding);
    tab.node().setActive(true);
    ClickListener::Get(tab.node()).onClick = bind([this, index] {
        select(index);
        _onTabValueChange(index);
    });
    return tab;
}

void TabBar::ChangeTabFormIndex(int index) {
    // While in_review is set, a change asked for by code is ignored; taps call select() directly
    // and still work.
    if (!ApplicationData::Instance().in_review && index >= 0 && index < std::ssize(_texts))
        select(index);
}

void TabBar::ChangeTabFormCategory(const std::string& category) {
    if (nodeArray.isNull())
        return;
    std::string text = category;
    // The category may be a tab's own text. If it is not, it is looked up as the "value" of an
    // item, whose "text" then names the tab.
    if (std::ranges::find(_texts, category) == _texts.end()) {
        for (const Json& item : nodeArray) {
            if (item["value"].asText() == category)
                text = item["text"].asText();
        }
    }
    // Finds the last tab with this text. The distance to rend() less one is its index from the
    // front, and a text that is not found gives -1, which becomes the first tab.
    const auto last = std::find(_texts.rbegin(), _texts.rend(), text);
    ChangeTabFormIndex(std::max<int>(_texts.rend() - last - 1, 0));
}

void TabBar::style(Text& tab, bool selected) const {
    tab.setColor(selected ? selectedTabColor : defultTabColor);
    tab.setFontSize(selected ? selectedFontSize : defultFontSize);
    tab.setBold(selected);
}

void TabBar::select(int index) {
    // The old tab loses its style before the new one gets it, so choosing the same tab again
    // leaves it highlighted.
    style(*_tabs[std::exchange(_selected, index)], false);
    style(*_tabs[index], true);

    const Node& tab = _tabs[index]->node();
    contentNode->setAnchoredX(-shiftFor(tab));
    _markSlide.kill();
    _markSlide = tween(checkMark).anchoredX(tab.anchoredPosition().x, slideSeconds);
}

// The row shows its start or its end; a tab that is in neither is brought to the middle.
float TabBar::shiftFor(const Node& tab) const {
    const Ref<CanvasScaler> scaler = node().componentInParents<CanvasScaler>();
    const float barWidth = node().size().x;
    const float pageWidth = scaler ? std::min(scaler->referenceResolution().x, barWidth) : barWidth;
    const float mostShift = contentNode->size().x - pageWidth;
    // A row that fits needs no shift. The test also prevents a division by zero and keeps the
    // upper bound of clamp() from falling below 0.
    if (mostShift <= 0 || pageWidth <= 0)
        return 0;

    const float x = tab.anchoredPosition().x;
    const float width = tab.size().x;
    const float lastPageStart = pageWidth * std::ceil(mostShift / pageWidth);
    // With a row of 1000 and a page of 400, mostShift is 600 and lastPageStart is 800. A tab 100
    // wide at 850 reaches past 800 and is in view at a shift of 600. One at 450 is out of view at
    // shift 0, so it is centred with 450 - 200 = 250.
    const float shift = x + width > lastPageStart ? mostShift : 0;
    const bool isInView = x - width / 2 >= shift && x + width / 2 <= shift + pageWidth;
    return isInView ? shift : std::clamp(x - pageWidth / 2, 0.0f, mostShift);
}

} // namespace app
