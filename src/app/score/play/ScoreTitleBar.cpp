/*
 * Switches the nodes of the bar on and off and sizes them for the layout asked for. Tabs are
 * matched to `ScoreTab` by their place in `_tabs`, both when they are offered and when one is
 * selected. Offering tabs does not select one, so `select` has to be called as well. The two
 * panels open through one shared toggle that closes both first.
 */
#include "app/score/play/ScoreTitleBar.h"

#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {

namespace {

constexpr float runBarHeight = 70;
constexpr float runTabBarWidth = 300;
constexpr float notationTabWidth = 124;
// Beside the back button, and clear of five buttons on a portrait screen.
constexpr float compactTabBarLeft = 92, compactTabBarWidth = 248;

// The enum starts at 1 and the list at 0, so index 2 gives `ChordSheet`. A tab out of order in
// `_tabs` would stand for the wrong one.
ScoreTab tabAt(size_t index) {
    return static_cast<ScoreTab>(index + 1);
}

} // namespace

REGISTER_COMPONENT(ScoreTitleBar);

void ScoreTitleBar::describe(Schema<ScoreTitleBar> schema) {
    schema.field("titleText", &ScoreTitleBar::_titleText)
        .field("tabbarNode", &ScoreTitleBar::_tabBar)
        .field("tabs", &ScoreTitleBar::_tabs)
        .field("rightButtons", &ScoreTitleBar::_rightButtons)
        .field("speedPanelObj2", &ScoreTitleBar::_speedPanel)
        .field("cyclePanelObj", &ScoreTitleBar::_loopPanel);
}

void ScoreTitleBar::showTitle(std::string title) {
    _tabBar->setActive(false);
    _titleText->node().setActive(true);
    _titleText->setText(std::move(title));
}

void ScoreTitleBar::showTabs(const std::vector<ScoreTab>& tabs) {
    const auto offers = [&](ScoreTab tab) { return std::ranges::find(tabs, tab) != tabs.end(); };
    for (size_t i = 0; i < _tabs.size(); ++i)
        _tabs[i]->setActive(offers(tabAt(i)));
    // Three notation tabs make a bar 372 wide; a list with `Scoring` gets the fixed 300.
    _tabBar->setWidth(offers(ScoreTab::Scoring) ? runTabBarWidth : notationTabWidth * static_cast<float>(tabs.size()));
    _tabBar->setActive(true);
    _titleText->node().setActive(false);
}

void ScoreTitleBar::showRunLayout(std::optional<std::string> title) {
    node().setHeight(runBarHeight);
    // This has to come first: it hides the title and sets the wide bar, and the steps below
    // override one or the other.
    showTabs({ScoreTab::Scoring, ScoreTab::Practice});
    if (!title) {
        _tabBar->setAnchors({0, 0.5f}, {0, 0.5f});
        _tabBar->setPivot({0, 0.5f});
        _tabBar->setAnchoredPosition({compactTabBarLeft, 0});
        _tabBar->setWidth(compactTabBarWidth);
        return;
    }

    Node& label = _titleText->node();
    label.setActive(true);
    label.setAnchors({0, 0}, {0.5f, 1});
    // The label covers the left half of the bar less 150, which leaves room for half of a tab bar
    // centred there.
    label.setOffsetMax({-runTabBarWidth / 2, 0});
    _titleText->setAlignment(TextAnchor::MiddleLeft);
    _titleText->setText(std::move(*title));
}

void ScoreTitleBar::select(ScoreTab tab) {
    _selected = tab;
    for (size_t i = 0; i < _tabs.size(); ++i) {
        const bool isSelected = tabAt(i) == tab;
        _tabs[i]->at("Image").setActive(isSelected);
        _tabs[i]->at<Text>("Text").setColor(isSelected ? Color::white() : Templates::color("tab-ink"));
    }
}

// A name that matches no button hides them all.
void ScoreTitleBar::showOnlyButton(std::string_view name) {
    for (const Ref<Node>& button : _rightButtons->childList())
        button->setActive(button->name() == name);
}

void ScoreTitleBar::setButtonLit(std::string_view name, bool lit) {
    _rightButtons->at(name).at<Graphic>("Image").setColor(Templates::color(lit ? "accent" : "ink"));
}

void ScoreTitleBar::enableButtonsFor(ScoreTab tab) {
    const bool isScoring = tab == ScoreTab::Scoring;
    _rightButtons->at<Button>("videoButton").setInteractable(isScoring);
    _rightButtons->at<Button>("speedButton").setInteractable(!isScoring);
    _rightButtons->at<Button>("cycleButton").setInteractable(!isScoring);
}

void ScoreTitleBar::toggleSpeedPanel() {
    toggle(*_speedPanel);
}

void ScoreTitleBar::toggleLoopPanel() {
    toggle(_loopPanel->node());
}

void ScoreTitleBar::toggle(Node& panel) {
    // Read before `hidePanels` closes both, or an open panel would count as closed and open again.
    const bool wasOpen = panel.activeSelf();
    hidePanels();
    panel.setActive(!wasOpen);
}

bool ScoreTitleBar::hidePanels() {
    const bool wasOpen = _speedPanel->activeSelf() || _loopPanel->node().activeSelf();
    _speedPanel->setActive(false);
    _loopPanel->node().setActive(false);
    return wasOpen;
}

} // namespace app
