// The card that shows the level and the score of a lesson run.
#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

namespace app {

class MSResultPanel : public engine::Component {
public:
    static void describe(engine::Schema<MSResultPanel> schema);

    /// `level` is an index into `GameScoreClass::GameResultLevelStr`.
    void ShowPanel(int level, int score, bool hasNextCourse, engine::Action nextClick, engine::Action replayClick);
    void setLevel(int level);
    bool isShown() const { return node().activeSelf(); }

    void OnNextButtonClick();
    void OnReplayButtonClick();
    void OnCloseButtonClick() { node().setActive(false); }

private:
    engine::Ref<engine::Image> _levelImage;
    engine::Ref<engine::Node> _levelPlus;
    engine::Ref<engine::Text> _titleText, _nextText;
    engine::Action _nextClickAction, _replayClickAction;
};

} // namespace app
