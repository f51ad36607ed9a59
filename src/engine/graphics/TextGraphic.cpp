/*
 * Keeps the work on a text between frames in two stages: the shaped text, which hangs on the words
 * and the font style, and the layout, which also hangs on the paragraph style and the box. A new
 * text or font style drops both at once, while a change of paragraph or box is found by comparison
 * when `layout` is next called. Measuring and drawing both go through `layout`, so they agree.
 */
#include "engine/graphics/TextGraphic.h"

namespace engine {

void parseValue(std::string_view name, const Font*& font) {
    font = &Font::named(name);
}

void TextGraphic::describe(Schema<TextGraphic> schema) {
    Graphic::describe(schema);
    const auto fontOf = [](TextGraphic& text) { return &text.font(); };
    const auto setFontOf = [](TextGraphic& text, const Font* font) { text.setFont(*font); };
    schema.property("text", &TextGraphic::text, &TextGraphic::setText)
        .property("font", fontOf, setFontOf)
        .property("font-size", &TextGraphic::fontSize, &TextGraphic::setFontSize)
        .property("bold", &TextGraphic::bold, &TextGraphic::setBold)
        .property("rich", &TextGraphic::richText, &TextGraphic::setRichText)
        .property("line-spacing", &TextGraphic::lineSpacing, &TextGraphic::setLineSpacing)
        .choice("align", &TextGraphic::alignment, &TextGraphic::setAlignment,
                {{"top-left", TextAnchor::UpperLeft},
                 {"top", TextAnchor::UpperCenter},
                 {"top-right", TextAnchor::UpperRight},
                 {"left", TextAnchor::MiddleLeft},
                 {"center", TextAnchor::MiddleCenter},
                 {"right", TextAnchor::MiddleRight},
                 {"bottom-left", TextAnchor::LowerLeft},
                 {"bottom", TextAnchor::LowerCenter},
                 {"bottom-right", TextAnchor::LowerRight}});
}

void TextGraphic::setText(std::string text) {
    // Setting the same text again, even each frame, keeps the shaped text and the layout.
    if (text == _text)
        return;
    _text = std::move(text);
    forgetShape();
}

std::string TextGraphic::plainText() const {
    std::string plain;
    for (const TextRun& run : parseRichText(_text, _fontStyle))
        plain += run.text;
    return plain;
}

float TextGraphic::advance(char32_t character) const {
    return fontFor(_fontStyle, bold()).advance(character, fontSize());
}

// The quads need no call here: without a layout, the next `layout()` makes one and invalidates
// them.
void TextGraphic::forgetShape() {
    _shaped.reset();
    _laidOut.reset();
}

const ShapedText& TextGraphic::shaped() const {
    if (!_shaped)
        _shaped.emplace(laidOutText(), _fontStyle);
    return *_shaped;
}

const TextLayout& TextGraphic::layout() const {
    const Rect rect = box();
    // The paragraph setters only write their field, and a box can change without a call to this
    // object, so both are compared on each use.
    if (!_laidOut || _laidOut->box != rect || _laidOut->paragraph != _paragraph) {
        _laidOut = LaidOut{_paragraph, rect, TextLayout(shaped(), _paragraph, rect)};
        _quads.invalidate();
    }
    return _laidOut->layout;
}

// Leaving before `layout()` spares a fully transparent text the shaping too.
void TextGraphic::draw(Painter& painter) const {
    if (alpha() <= 0)
        return;
    painter.text(layout(), _quads, shownColor());
    drawOver(painter, layout());
}

} // namespace engine
