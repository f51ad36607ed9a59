/*
 * Keeps a yes-or-no state for three kinds of button and redraws their nodes from it. A click flips
 * the state and then tells the owner, while the setters change and draw it in silence, so an owner
 * may call them from its own callback without being called again. The two sprite buttons hear
 * clicks through a Button component, and the switch through its pointer handler. A free function
 * styles follow buttons from a state that the caller holds.
 */
#include "app/widgets/controls/StateButtons.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {
namespace {

// Does nothing on a node without a Button, which a UIButton that has no selected sprite may lack.
void setInteractable(Node& node, bool interactable) {
    if (auto* button = node.findComponent<Button>())
        button->setInteractable(interactable);
}

} // namespace

void UIButton::describe(Schema<UIButton> schema) {
    schema.field("isSelected", &UIButton::isSelected)
        .field("isDisable", &UIButton::isDisable)
        .field("defaultSprite", &UIButton::defaultSprite)
        .field("selectedSprite", &UIButton::selectedSprite);
}
REGISTER_COMPONENT(UIButton);

void UIButton::onCreate() {
    setSpriteWithoutChangeSize(node(), defaultSprite);
    // Without a selected sprite no click is listened for, so a click changes no state and runs no
    // action. A sprite assigned after creation does not connect the button.
    if (selectedSprite)
        node().ensureComponent<Button>().onClick.add(bind(&UIButton::onButtonClick));
}

void UIButton::onStart() {
    // Needed after onCreate, which draws the default sprite whatever `isSelected` says.
    setSelected(isSelected);
    setDisable(isDisable);
}

void UIButton::setSelected(bool selected) {
    isSelected = selected;
    setSpriteWithoutChangeSize(node(), selected ? selectedSprite : defaultSprite);
}

void UIButton::setDisable(bool disable) {
    isDisable = disable;
    setInteractable(node(), !disable);
}

void UIButton::onButtonClick() {
    // The flip comes first, so the action finds the new value in `isSelected`.
    setSelected(!isSelected);
    _clickAction();
}

void CheckBox::describe(Schema<CheckBox> schema) {
    schema.field("isSelected", &CheckBox::isSelected)
        .field("isEnable", &CheckBox::isEnable)
        .field("defaultSprite", &CheckBox::defaultSprite)
        .field("selectedSprite", &CheckBox::selectedSprite)
        .field("defaultStr", &CheckBox::defaultStr)
        .field("selectedStr", &CheckBox::selectedStr);
}
REGISTER_COMPONENT(CheckBox);

void CheckBox::onCreate() {
    node().ensureComponent<Button>().onClick.add(bind(&CheckBox::onButtonClick));
}

void CheckBox::init() {
    setEnable(isEnable);
    setSelected(isSelected);
}

void CheckBox::setEnable(bool enable) {
    isEnable = enable;
    setInteractable(node(), enable);
}

void CheckBox::setSelected(bool selected) {
    isSelected = selected;
    if (const Ref<Node> image = node().find("Image"))
        setSpriteWithoutChangeSize(image, selected ? selectedSprite : defaultSprite);
    // Both labels must be given. With only one, the text would go blank in the other state, so it
    // is left as it is.
    if (const Ref<Node> label = node().find("Text"); label && !defaultStr.empty() && !selectedStr.empty())
        setText(label, selected ? selectedStr : defaultStr);
}

void CheckBox::onButtonClick() {
    // Stored and drawn before the callback, so a callback that calls setSelected has the last
    // word.
    setSelected(!isSelected);
    _onValueChanged(isSelected);
}

void ToggleSwitch::describe(Schema<ToggleSwitch> schema) {
    schema.field("isTrunOn", &ToggleSwitch::isTrunOn)
        .field("turnOnSprite", &ToggleSwitch::turnOnSprite)
        .field("turnOffSprite", &ToggleSwitch::turnOffSprite)
        .field("turnOnColor", &ToggleSwitch::turnOnColor)
        .field("turnOffColor", &ToggleSwitch::turnOffColor);
}
REGISTER_COMPONENT(ToggleSwitch);

void ToggleSwitch::setTurnOn(bool on) {
    isTrunOn = on;
    updateUI();
}

void ToggleSwitch::updateUI() {
    setSprite(node().find("background"), isTrunOn ? turnOnSprite : turnOffSprite);
    if (const Ref<Text> label = getComponentByChildPath<Text>(node(), "Text")) {
        label->setText(isTrunOn ? "自动" : "手动");
        label->setColor(isTrunOn ? turnOnColor : turnOffColor);
        label->setAlignment(isTrunOn ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
    }
}

void ToggleSwitch::onPointerClick(const PointerEvent&) {
    isTrunOn = !isTrunOn;
    // The callback runs before the redraw. It may overrule the click through setTurnOn, and the
    // redraw then shows that value; it may also destroy the switch, hence the test before the
    // children are touched.
    _onSwitched(isTrunOn);
    if (alive())
        updateUI();
}

void showFollowButton(Node& button, bool following, std::string_view followText) {
    const Color color = Templates::color(following ? "faint" : "accent");
    button.require<Image>().setBorderColor(color);
    Text& text = button.at<Text>("Text");
    text.setColor(color);
    text.setText(following ? "已关注" : std::string(followText));
}

} // namespace app
