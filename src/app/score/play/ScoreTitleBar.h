// The bar at the top of the score screen: the title or the tabs, and the buttons on the right with their panels.
#pragma once

#include "app/score/play/LoopPanel.h"
#include "app/score/play/ScoreTabs.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Slider.h"

namespace app {

/// It only shows things; its taps go to `MSPlayer`.
class ScoreTitleBar : public engine::Component {
public:
    static void describe(engine::Schema<ScoreTitleBar> schema);

    /// These two replace each other.
    void showTitle(std::string title);
    void showTabs(const std::vector<ScoreTab>& tabs);
    /// The low bar of a graded run, with the title on the left of its two tabs. Without a title, as where a portrait
    /// bar has no room for one beside the buttons, the tabs follow the back button.
    void showRunLayout(std::optional<std::string> title);

    ScoreTab selectedTab() const { return _selected; }
    void select(ScoreTab tab);

    void showOnlyButton(std::string_view name);
    void hideButton(std::string_view name) { _rightButtons->at(name).setActive(false); }
    void setButtonLit(std::string_view name, bool lit);
    /// A graded run may be filmed, and a practice run slowed down and looped.
    void enableButtonsFor(ScoreTab tab);

    /// One panel is open at a time.
    void toggleSpeedPanel();
    void toggleLoopPanel();
    /// Returns whether one was open.
    bool hidePanels();
    LoopPanel& loopPanel() const { return *_loopPanel; }
    engine::Slider& speedSlider() const { return _speedPanel->at<engine::Slider>("speedSlider"); }

private:
    void toggle(engine::Node& panel);

    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Node> _tabBar, _rightButtons, _speedPanel;
    std::vector<engine::Ref<engine::Node>> _tabs; ///< In the order of `ScoreTab`.
    engine::Ref<LoopPanel> _loopPanel;
    ScoreTab _selected = ScoreTab::Accompaniment;
};

} // namespace app
