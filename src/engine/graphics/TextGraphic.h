// What a text in a rectangle and a text at a point share: the words, their style, and the work kept between frames.
#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/render/GlyphQuads.h"

#include <utility>

namespace engine {

class TextGraphic : public Graphic {
public:
    static void describe(Schema<TextGraphic> schema);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    /// As it reads, without tags.
    std::string plainText() const;

    const Font& font() const { return _fontStyle.font ? *_fontStyle.font : Font::regular(); }
    void setFont(const Font& font) { restyle(&FontStyle::font, &font); }
    float fontSize() const { return _fontStyle.size; }
    void setFontSize(float size) { restyle(&FontStyle::size, size); }
    bool bold() const { return _fontStyle.bold; }
    void setBold(bool bold) { restyle(&FontStyle::bold, bold); }
    /// On by default: <b>, <i>, <size=30> and <color=#RRGGBB>. Pass outside text through `escapeMarkup`.
    bool richText() const { return _fontStyle.richText; }
    void setRichText(bool richText) { restyle(&FontStyle::richText, richText); }
    const FontStyle& fontStyle() const { return _fontStyle; }

    TextAnchor alignment() const { return _paragraph.anchor; }
    void setAlignment(TextAnchor anchor) { _paragraph.anchor = anchor; }
    float lineSpacing() const { return _paragraph.lineSpacing; }
    void setLineSpacing(float spacing) { _paragraph.lineSpacing = spacing; }

    /// How far a character moves the pen in this text's font, weight and size.
    float advance(char32_t character) const;
    /// The lines, characters and carets as they stand now; valid until something changes.
    const TextLayout& layout() const;

    Rect bounds() const override { return layout().bounds(); }
    void draw(Painter& painter) const override;

protected:
    explicit TextGraphic(bool raycastTarget) : Graphic(Color::black(), raycastTarget) {}

    virtual Rect box() const = 0;
    const ShapedText& shaped() const;
    /// What is shaped and laid out: the text itself, unless a subclass lays out another string that stands for it
    /// character for character, as pictures stand in for codes. It must change only when the text does.
    virtual std::string laidOutText() const { return _text; }
    /// Drawn over the glyphs, in the space of the box; `layout` indexes the characters of `laidOutText`.
    virtual void drawOver(Painter& /*painter*/, const TextLayout& /*layout*/) const {}

    ParagraphStyle _paragraph;

private:
    struct LaidOut {
        ParagraphStyle paragraph;
        Rect box;
        TextLayout layout;
    };

    template <class T>
    void restyle(T FontStyle::*field, T value) {
        if (std::exchange(_fontStyle.*field, value) != value)
            forgetShape();
    }
    void forgetShape();

    std::string _text;
    FontStyle _fontStyle;
    mutable std::optional<ShapedText> _shaped;
    mutable std::optional<LaidOut> _laidOut;
    mutable GlyphQuads _quads;
};

} // namespace engine
