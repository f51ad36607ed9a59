/*
 * Runs `onGui` in each late update and matches its calls, in order, with widgets kept from earlier
 * passes. `label`, `button` and `textField` take their slot from `next`, which reuses the node
 * there if its kind fits and builds another if not. Events from the nodes merely set flags in the
 * slot, which the call reads and clears in a later pass. Slots that a pass does not reach are
 * hidden, not destroyed. A call added in front therefore shifts the later ones to other slots.
 */
#include "engine/ui/DebugGui.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

#include <cmath>

namespace engine {
namespace {

// `looks` is indexed by the value of `DebugGui::Kind`, so its rows must keep the order of that
// enum.
struct Look {
    std::string_view name;
    Color background;
    Color text;
    TextAnchor anchor;
};

// By kind of widget: light on dark, to read over any page, and a field dark on light grey, as a field looks.
constexpr Look looks[] = {
    {"label", Color::rgb(0x000000, 0.55f), Color::white(), TextAnchor::MiddleLeft},
    {"button", Color::rgb(0x333333, 0.9f), Color::white(), TextAnchor::MiddleCenter},
    {"field", Color::rgb(0xE4E4E4, 0.95f), Color::rgb(0x222222), TextAnchor::MiddleLeft},
};

constexpr float inset = 8;

Node& place(Node& node, GuiRect rect) {
    // A `GuiRect` counts y downwards, the node upwards: a y of 80 becomes -80 below the top-left
    // anchor.
    const Vec2 position(rect.x, -rect.y);
    const Vec2 size(rect.width, rect.height);
    // Runs for each widget in each pass, so setters are called just where a value differs.
    if (node.anchorMin() != Vec2(0, 1) || node.anchorMax() != Vec2(0, 1))
        node.setAnchors({0, 1}, {0, 1});
    if (node.pivot() != Vec2(0, 1))
        node.setPivot({0, 1});
    if (node.anchoredPosition() != position)
        node.setAnchoredPosition(position);
    if (node.size() != size)
        node.setSize(size);
    return node;
}

Text& addText(Node& node, const Look& look) {
    Text& text = node.addComponent<Text>();
    text.setColor(look.text);
    text.setAlignment(look.anchor);
    text.setHorizontalOverflow(HorizontalOverflow::Overflow);
    // The pointer is meant for the background image of the widget, not for its caption.
    text.setRaycastTarget(false);
    return text;
}

void showText(Text& text, std::string_view shown, float fontSize) {
    if (text.text() != shown)
        text.setText(std::string(shown));
    if (text.fontSize() != fontSize)
        text.setFontSize(fontSize);
}

/// A rectangle given in numbers that are no numbers, or of a negative size, shows as nothing.
GuiRect sane(GuiRect rect) {
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !std::isfinite(rect.width) || !std::isfinite(rect.height)) {
        logWarning("A debug widget cannot stand at ({}, {}) with the size {} x {}", rect.x, rect.y, rect.width,
                   rect.height);
        return {};
    }
    return {rect.x, rect.y, std::max(rect.width, 0.0f), std::max(rect.height, 0.0f)};
}

} // namespace

void DebugGui::lateUpdate() {
    // The first call of the pass gets slot 0 again.
    _used = 0;
    _fontSize = defaultFontSize;
    _fieldsCentred = false;
    guarded([&] { onGui(); });
    for (size_t i = _used; i < _widgets.size(); ++i)
        if (_widgets[i].node && _widgets[i].node->activeSelf())
            _widgets[i].node->setActive(false);
}

void DebugGui::onEnable() {
    if (_overlay)
        _overlay->setActive(true);
}

// The overlay is created without a parent, so it does not follow this component by itself: it is
// shown, hidden and destroyed from these three methods.
void DebugGui::onDisable() {
    if (_overlay)
        _overlay->setActive(false);
}

void DebugGui::onDestroy() {
    if (_overlay)
        _overlay->destroy();
}

void DebugGui::setFontSize(float size) {
    if (std::isfinite(size) && size > 0)
        _fontSize = size;
    else
        logWarning("A font size of {} is no size: the debug overlay keeps {}", size, _fontSize);
}

void DebugGui::setFieldsCentred(bool centred) {
    _fieldsCentred = centred;
}

void DebugGui::label(GuiRect rect, std::string_view text) {
    Widget& widget = next(Kind::Label, rect);
    showText(widget.node->child(0).require<Text>(), text, _fontSize);
}

bool DebugGui::button(GuiRect rect, std::string_view text) {
    Widget& widget = next(Kind::Button, rect);
    showText(widget.node->child(0).require<Text>(), text, _fontSize);
    // Clears the flag as it is read, so that a click is reported in one pass only.
    return std::exchange(widget.clicked, false);
}

bool DebugGui::textField(GuiRect rect, std::string& text) {
    Widget& widget = next(Kind::TextField, rect);
    auto& field = widget.node->require<InputField>();
    if (field.textComponent->fontSize() != _fontSize)
        field.textComponent->setFontSize(_fontSize);
    const TextAnchor anchor =
        _fieldsCentred ? TextAnchor::MiddleCenter : looks[static_cast<int>(Kind::TextField)].anchor;
    if (field.textComponent->alignment() != anchor)
        field.textComponent->setAlignment(anchor);
    // The exchange stands first so that the flag is cleared even when the texts agree. After an
    // edit the field wins: if the user turns "a" into "ab", the caller's "a" becomes "ab". Without
    // one the caller's text wins, below.
    if (std::exchange(widget.edited, false) && field.text() != text) {
        text = field.text();
        return true;
    }
    if (field.text() != text)
        field.setTextWithoutNotify(text);
    return false;
}

DebugGui::Widget& DebugGui::next(Kind kind, GuiRect rect) {
    if (_used == _widgets.size())
        _widgets.push_back({kind});
    // Valid until a later call grows the vector.
    Widget& widget = _widgets[_used++];
    if (widget.kind != kind || !widget.node) {
        if (widget.node)
            widget.node->destroy();
        // Replaces the flags along with the node, so a click on the old widget is not reported for
        // the new one.
        widget = {kind, make(kind)};
    }
    Node& node = *widget.node;
    place(node, sane(rect));
    if (!node.activeSelf())
        node.setActive(true);
    return widget;
}

Node& DebugGui::make(Kind kind) {
    // Built hidden, so that each part is there before the controls wake.
    const Look& look = looks[static_cast<int>(kind)];
    // `next` has already counted this slot.
    const size_t index = _used - 1;
    auto made = std::make_unique<Node>(fmt::format("{} {}", look.name, index));
    Node& node = *made;
    node.setActive(false);
    Node::adopt(std::move(made), overlay());
    node.addComponent<Image>().setColor(look.background);
    // A label lets the pointer through to what lies beneath it.
    node.require<Image>().setRaycastTarget(kind != Kind::Label);
    // Must stay the first child: `label` and `button` find their text through `child(0)`.
    Node& caption = Node::create("text", node);
    caption.setAnchors({0, 0}, {1, 1});
    caption.setOffsets({inset, 0}, {-inset, 0});
    Text& text = addText(caption, look);
    if (kind == Kind::Label)
        return node;
    if (kind == Kind::Button) {
        // Captures the index, not the widget, whose address changes when the vector grows.
        node.addComponent<Button>().onClick.add(bind([this, index] { _widgets.at(index).clicked = true; }));
    } else {
        auto& field = node.addComponent<InputField>();
        field.textComponent = text;
        field.onValueChanged.add(bind([this, index](const std::string&) { _widgets.at(index).edited = true; }));
    }
    return node;
}

Node& DebugGui::overlay() {
    // Made with the first widget, so an `onGui` that shows nothing adds no canvas.
    if (!_overlay) {
        Node& root = Node::create(fmt::format("DebugGui of {}", node().name()));
        root.addComponent<Canvas>().setSortOrder(canvasOrder);
        _overlay = root;
    }
    return *_overlay;
}

} // namespace engine
