/*
 * Shows the playback buttons a mode needs and keeps the play button, progress slider and speed
 * panel in step with the player. The two show...Buttons methods both go through showOnlyButtons,
 * which also closes the speed panel. Play state and progress are pushed in from outside; nothing
 * here starts or stops playback.
 */
#include "app/score/play/ScoreControlBar.h"

#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {

namespace {

constexpr float panelMargin = 20;

} // namespace

REGISTER_COMPONENT(ScoreControlBar);

void ScoreControlBar::describe(Schema<ScoreControlBar> schema) {
    schema.field("buttons", &ScoreControlBar::_buttons)
        .field("progressSlider", &ScoreControlBar::_progressSlider)
        .field("speedPanelObj", &ScoreControlBar::_speedPanel)
        .field("speedSlider", &ScoreControlBar::_speedSlider);
}

Sprite ScoreControlBar::playIcon(bool isPlaying) {
    return Sprite::load(isPlaying ? "icon:pause" : "icon:play_arrow");
}

// A button not named is hidden, except btnStudy, whose visibility is left alone whichever set is
// asked for. The slider follows btnPlay, so that has to be settled first.
void ScoreControlBar::showOnlyButtons(std::initializer_list<std::string_view> names) {
    for (const Ref<Node>& button : _buttons->childList()) {
        if (button->name() != "btnStudy")
            button->setActive(std::ranges::find(names, button->name()) != names.end());
    }
    _progressSlider->node().setActive(_buttons->at("btnPlay").activeSelf());
    hideSpeedPanel();
}

void ScoreControlBar::showAllButtons() {
    showOnlyButtons({"btnPlay", "btnMetronome", "btnSpeed", "btnScroll", "btnPage", "btnTrack"});
}

void ScoreControlBar::showLessonButtons() {
    showOnlyButtons({"btnPlay", "btnMetronome", "btnSpeed"});
    _buttons->at("btnSpeed").setSiblingIndex(1);
}

void ScoreControlBar::showPlayState(bool isPlaying, std::string_view idleLabel, bool canSeek) {
    _buttons->at<Image>("btnPlay/iconImage").setSprite(playIcon(isPlaying));
    _buttons->at<Text>("btnPlay/TitleText").setText(std::string(isPlaying ? "暂停" : idleLabel));
    setLit("btnPlay", isPlaying);
    // Not disabled, which would fade it just when it has something to show.
    _progressSlider->node().require<Image>().setRaycastTarget(!isPlaying && canSeek);
}

void ScoreControlBar::showProgress(float share) {
    // While the user holds the slider, playback does not pull the handle away. Setting it without
    // notification keeps ordinary progress from being taken for a seek.
    if (!_progressSlider->isHeld())
        _progressSlider->setValueWithoutNotify(share);
}

void ScoreControlBar::toggleSpeedPanel() {
    // The panel is centred over its button but kept 20 inside the bar's ends. With a bar 800 wide
    // and a panel of 300, reach is 250 - 20 = 230, so a button centred at 300 puts the panel at
    // 230. The bar must be at least 40 wider than the panel, or the clamp's lower bound would
    // exceed its upper one.
    const float reach = (node().size().x - _speedPanel->size().x) / 2 - panelMargin;
    const float overButton = _buttons->at("btnSpeed").rectIn(node()).center().x;
    _speedPanel->setAnchoredX(std::clamp(overButton, -reach, reach));
    _speedPanel->setActive(!_speedPanel->activeSelf());
}

// The result tells the caller whether there was an open panel to dismiss.
bool ScoreControlBar::hideSpeedPanel() {
    const bool wasOpen = _speedPanel->activeSelf();
    _speedPanel->setActive(false);
    return wasOpen;
}

void ScoreControlBar::setLit(std::string_view name, bool lit) {
    for (const char* part : {"iconImage", "TitleText"})
        _buttons->at(name).at<Graphic>(part).setColor(Templates::color(lit ? "accent" : "ink-soft"));
}

} // namespace app
