// The card that shows the level and the score of a lesson run.
#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"

namespace app {

using namespace engine;

class MSResultPanel : public Component {
public:
    static void describe(Schema<MSResultPanel> schema);

    /// `level` is an index into `GameScoreClass::GameResultLevelStr`.
    void ShowPanel(int level, int score, bool hasNextCourse, Action nextClick, Action replayClick);
    void setLevel(int level);
    bool isShown() const { return node().activeSelf(); }

    void OnNextButtonClick();
    void OnReplayButtonClick();
    void OnCloseButtonClick() { node().setActive(false); }

private:
    Ref<Image> _levelImage;
    Ref<Node> _levelPlus;
    Ref<Text> _titleText, _nextText;
    Action _nextClickAction, _replayClickAction;
};

} // namespace app
