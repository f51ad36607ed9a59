/*
 * Fills and shows the result card of a lesson run: ShowPanel stores two callbacks along with the
 * texts and picture, and a later button click runs the matching callback and hides the card.
 */
#include "app/score/play/MSResultPanel.h"

#include "app/core/resources/ResourceManager.h"
#include "app/native/score/GameScoreClass.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(MSResultPanel);

void MSResultPanel::describe(Schema<MSResultPanel> schema) {
    schema.field("levelImage", &MSResultPanel::_levelImage)
        .field("levelPlusObj", &MSResultPanel::_levelPlus)
        .field("titleText", &MSResultPanel::_titleText)
        .field("nextText", &MSResultPanel::_nextText)
        .handler("OnNextButtonClick", &MSResultPanel::OnNextButtonClick)
        .handler("OnReplayButtonClick", &MSResultPanel::OnReplayButtonClick)
        .handler("OnCloseButtonClick", &MSResultPanel::OnCloseButtonClick);
}

void MSResultPanel::ShowPanel(int level, int score, bool hasNextCourse, Action nextClick, Action replayClick) {
    node().setActive(true);
    setLevel(level);
    _titleText->setText(fmt::format("{}分", score));
    _nextText->setText(hasNextCourse ? "下一个" : "返回");
    _nextClickAction = std::move(nextClick);
    _replayClickAction = std::move(replayClick);
}

void MSResultPanel::setLevel(int level) {
    // The first character of the name picks the sprite and a trailing plus turns on a separate
    // mark, so "A+" would load "ResultPanel/A" with the plus shown. The name must not be empty,
    // since front() reads its first character.
    const std::string_view name = GameScoreClass::GameResultLevelStr.at(level);
    _levelImage->setSprite(ResourceManager::Instance().getSprite(fmt::format("ResultPanel/{}", name.front())));
    _levelPlus->setActive(name.ends_with('+'));
}

// The stored action runs before the card is hidden, so whatever it does to the card's visibility
// is overridden by the close.
void MSResultPanel::OnNextButtonClick() {
    _nextClickAction();
    OnCloseButtonClick();
}

void MSResultPanel::OnReplayButtonClick() {
    _replayClickAction();
    OnCloseButtonClick();
}

} // namespace app
