/*
 * Keeps a chosen index into a list of texts and shows the matching text as the caption. A click
 * fills the hidden popup anew, with one cloned toggle for each option, lays it out, places it
 * beside the box and scrolls it towards the choice. A toggle that changes closes the popup and
 * then sets the value. Setters clamp the index through `setValueWithoutNotify`, and `onEnable`
 * does the same for a value that came from the schema.
 */
#include "engine/ui/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace engine {

REGISTER_COMPONENT(Dropdown);

void Dropdown::describe(Schema<Dropdown> schema) {
    Control::describe(schema);
    schema.field("options", &Dropdown::_options)
        .field("value", &Dropdown::_value)
        .field("caption", &Dropdown::caption)
        .field("popup", &Dropdown::_popup)
        .event("change", &Dropdown::onValueChanged);
}

void Dropdown::onEnable() {
    Control::onEnable();
    setValueWithoutNotify(_value);
}

void Dropdown::setOptions(std::vector<std::string> options) {
    _options = std::move(options);
    setValueWithoutNotify(_value);
}

void Dropdown::setValue(int value) {
    const int before = _value;
    setValueWithoutNotify(value);
    // Compared after clamping: with three options and 2 chosen, a request for 9 ends at 2 again
    // and reports nothing.
    if (_value != before)
        onValueChanged.emit(_value);
}

void Dropdown::setValueWithoutNotify(int value) {
    // Without options the upper bound is 0, so the index rests at 0 and the caption is empty.
    _value = std::clamp<int>(value, 0, std::max<int>(std::ssize(_options) - 1, 0));
    caption->setText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::onPointerClick(const PointerEvent&) {
    if (isInteractable())
        open();
}

// Escape closes the list, and not the page below it.
void Dropdown::whileFocused() {
    if (_popup->activeSelf() && Input::keyDown(Key::Escape)) {
        Input::consumeKey(Key::Escape);
        close();
    }
}

void Dropdown::open() {
    ScrollRect& list = _popup->at<ScrollRect>("List");
    fillList(list);
    _popup->at<Button>("Blocker").onClick.add(bind(&Dropdown::close));
    _popup->setActive(true);
    // `placeList` reads the height of the content, which is known only once the new items are laid
    // out.
    forceRebuildLayout(*list.content);
    placeList(list);
    // The top is 1 and the bottom 0: of five options, index 1 gives 0.75. The divisor is at least
    // 1, so a single option does not divide by zero.
    list.setVerticalNormalizedPosition(1 - static_cast<float>(_value) / std::max<int>(std::ssize(_options) - 1, 1));
}

void Dropdown::fillList(ScrollRect& list) {
    list.content->destroyChildren();
    for (int index = 0; index < std::ssize(_options); ++index) {
        Node& item = _popup->at("Item").clone(list.content);
        item.at<Text>("Text").setText(_options[index]);
        item.require<Toggle>().setIsOnWithoutNotify(index == _value);
        item.require<Toggle>().onValueChanged.add(bind([this, index] {
            // Closed first, so that listeners to the change find the popup already hidden.
            close();
            setValue(index);
        }));
        item.setActive(true);
    }
}

void Dropdown::placeList(ScrollRect& list) const {
    // A list wider than the box stays on the screen too.
    constexpr float gap = 8, tallest = 560;
    const Rect own = node().worldRect();
    // A box 100 units tall that covers 50 points of the screen gives 2.
    const float unitsPerPoint = node().size().y / own.height();
    const float above = Screen::height() - own.max.y;
    const bool upwards = above > own.min.y;
    const float room = std::max(above, own.min.y) * unitsPerPoint - 3 * gap;
    Node& sheet = list.node();
    // `upwards` counts as 0 or 1: the sheet's bottom edge hangs on the box's top, or its top edge
    // on the box's bottom.
    sheet.setAnchors({0, upwards}, {1, upwards});
    sheet.setPivot({0.5f, !upwards});
    sheet.setAnchoredPosition({0, upwards ? gap : -gap});
    sheet.setHeight(std::min({list.content->size().y, room, tallest}));
    const Rect reach = sheet.worldRect();
    // A list that reaches 20 points past the right margin moves 40 units left, at 2 units per
    // point.
    const float pastLeft = std::max(gap / unitsPerPoint - reach.min.x, 0.0f);
    const float pastRight = std::max(reach.max.x - Screen::width() + gap / unitsPerPoint, 0.0f);
    sheet.setAnchoredX((pastLeft - pastRight) * unitsPerPoint);
}

void Dropdown::close() {
    if (_popup)
        _popup->setActive(false);
}

} // namespace engine
