// Buttons that show a state: by swapping sprites, or by their colours.
#pragma once

#include "app/core/Delegates.h"
#include "app/widgets/clicks/TapTarget.h"
#include "engine/render/Sprite.h"

namespace app {

/// Swaps the sprite of its node's image at each click of its node's button. It needs both sprites to react.
class UIButton : public engine::Component {
public:
    static void describe(engine::Schema<UIButton> schema);

    void AddClickListener(engine::Action action) { _clickAction = std::move(action); }
    void setSelected(bool selected);
    void setDisable(bool disable);

    void onCreate() override;
    void onStart() override;

    bool isSelected = false;
    bool isDisable = false;
    engine::Sprite defaultSprite;
    engine::Sprite selectedSprite;

private:
    void onButtonClick();

    engine::Action _clickAction;
};

/// Shows its state on the children "Image" and, if it has both labels, "Text". Its node has a button.
class CheckBox : public engine::Component {
public:
    static void describe(engine::Schema<CheckBox> schema);

    /// It hears clicks only.
    void setValueChangedCallback(DelegateModel::BoolCallback callback) { _onValueChanged = std::move(callback); }
    /// Shows `isEnable` and `isSelected` as they are now.
    void init();
    void setEnable(bool enable);
    void setSelected(bool selected);

    void onCreate() override;
    void onStart() override { init(); }

    bool isSelected = false;
    bool isEnable = true;
    engine::Sprite defaultSprite;
    engine::Sprite selectedSprite;
    std::string defaultStr;
    std::string selectedStr;

private:
    void onButtonClick();

    DelegateModel::BoolCallback _onValueChanged;
};

/// The switch between automatic (on) and manual, with the children "background" and "Text".
class ToggleSwitch : public TapTarget {
public:
    static void describe(engine::Schema<ToggleSwitch> schema);

    /// It hears clicks only.
    void setCallBack(DelegateModel::BoolCallback callback) { _onSwitched = std::move(callback); }
    bool isToggleOn() const { return isTrunOn; }
    void setTurnOn(bool on);
    void updateUI();

    void onPointerClick(const engine::PointerEvent&) override;

    bool isTrunOn = true;
    engine::Sprite turnOnSprite;
    engine::Sprite turnOffSprite;
    base::Color turnOnColor = base::Color::white();
    base::Color turnOffColor = base::Color::rgb(0x777777);

private:
    DelegateModel::BoolCallback _onSwitched;
};

/// An outlined follow button: "已关注" in the faint colour while following, else `followText` in the accent colour, its
/// outline the colour of its text. Feeds and user pages word the second differently.
void showFollowButton(engine::Node& button, bool following, std::string_view followText);

} // namespace app
