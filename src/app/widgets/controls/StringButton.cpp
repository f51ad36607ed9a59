/*
 * Keeps the checked, flagged and enabled state of a note button in a base class and leaves the
 * drawing to two subclasses, one with sprites and one with tints. A click flips the checked state,
 * tells the owner and then draws what is left after the owner's answer. Drawing that state
 * recolours the name, which ends by applying the enabled state again.
 */
#include "app/widgets/controls/StringButton.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "base/Text.h"
#include "engine/graphics/Image.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {
namespace {

constexpr float disabledAlpha = 0.4f;

Sprite letterSprite(const std::string& letter) {
    constexpr Vec2 box{40};
    return Sprite::fromGlyph(Font::bold(), toUpper(letter), box, 44, {5, 4});
}

Sprite accidentalSprite(const std::string& sign) {
    constexpr float fontSize = 36;
    // Only "b" gives a flat; every other sign, "#" included, gives a sharp.
    return Sprite::fromGlyph(Font::music(), sign == "b" ? "accidentals.flat" : "accidentals.sharp", fontSize);
}

} // namespace

// The base class is abstract and is not registered. Each subclass calls this first, so that it has
// the field as well.
void NoteButton::describe(Schema<NoteButton> schema) {
    schema.field("StringIndex", &NoteButton::StringIndex);
}

void NoteButton::check(bool checked) {
    _isChecked = checked;
    if (isActiveAndEnabled())
        showChecked(checked);
}

void NoteButton::setSelect(bool selected) {
    // Without a flag to show it on, the state is not stored either, and getIsSelected keeps its
    // old answer.
    if (const Ref<Node> flag = node().find("bgImg/SelectedFlagImg")) {
        _isSelected = selected;
        flag->setActive(selected);
    }
}

void NoteButton::setEnable(bool enable) {
    _isEnabled = enable;
    for (const char* name : {"name", "name1", "bgImg"}) {
        if (const Ref<Node> part = node().find(name))
            setAlphaAll(part, enable ? 1 : disabledAlpha);
    }
}

void NoteButton::setStringName(std::string name) {
    _name = std::move(name);
    showName(_name);
}

void NoteButton::onPointerClick(const PointerEvent&) {
    if (!_isEnabled)
        return;
    _isChecked = !_isChecked;
    stringClick(StringIndex, _isChecked);
    // Reads the member again after the callback. If the click turned it on and the callback called
    // check(false), false is what gets drawn here.
    check(_isChecked);
}

void NoteButton::colorName(Color color) {
    for (const char* name : {"name", "name1"}) {
        if (const Ref<Node> part = node().find(name))
            setColorAll(part, color);
    }
    // The colours are opaque, but a disabled button is to stay dim.
    setEnable(_isEnabled);
}

void StringButton::describe(Schema<StringButton> schema) {
    NoteButton::describe(schema);
    schema.field("spUncheck", &StringButton::spUncheck).field("spChecked", &StringButton::spChecked);
}
REGISTER_COMPONENT(StringButton);

void StringButton::showChecked(bool checked) {
    setSpriteWithoutChangeSize(node().find("bgImg"), checked ? spChecked : spUncheck);
    // Ink on the lit button, white on the dark one.
    colorName(checked ? Templates::color("ink") : Color::white());
}

void StringButton::showName(const std::string& name) {
    const std::vector<std::string> letters = characters(name);
    const Ref<Image> single = getComponentByChildPath<Image>(node(), "name");
    if (!single)
        return;
    single->setEnabled(!letters.empty());
    if (letters.empty())
        return;

    // "E" goes on "name" alone. "Eb" hides that node, puts the E on "name1" and the flat on its
    // child. Characters after the second are not drawn.
    const bool hasAccidental = letters.size() > 1;
    const Ref<Node> pair = node().find("name1");
    single->node().setActive(!hasAccidental);
    setVisible(pair, hasAccidental);
    setSpriteWithoutChangeSize(hasAccidental ? pair : Ref(&single->node()), letterSprite(letters[0]));
    if (hasAccidental)
        setSprite(node().find("name1/Image"), accidentalSprite(letters[1]));
}

void KeyButton::describe(Schema<KeyButton> schema) {
    NoteButton::describe(schema);
    schema.field("clorCheck", &KeyButton::clorCheck).field("clorName", &KeyButton::clorName);
}
REGISTER_COMPONENT(KeyButton);

KeyButton::KeyButton() : clorCheck(Templates::color("accent")), clorName(Templates::color("ink")) {}

void KeyButton::showChecked(bool checked) {
    // The tint must come before colorName, whose closing setEnable puts the dimmed alpha back on
    // the background too.
    setColor(node().find("bgImg"), checked ? clorCheck : Color::white());
    colorName(checked ? Color::white() : clorName);
}

void KeyButton::showName(const std::string& name) {
    setText(node().find("name1"), name);
}

} // namespace app
