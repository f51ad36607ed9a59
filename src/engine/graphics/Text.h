// A text set in a node's rectangle.
#pragma once

#include "engine/graphics/TextGraphic.h"

namespace engine {

/// By default it wraps, and drops the lines after the first that do not fit.
class Text : public TextGraphic {
public:
    static void describe(Schema<Text> schema);

    Text() : TextGraphic(true) {}

    HorizontalOverflow horizontalOverflow() const { return _paragraph.horizontalOverflow; }
    void setHorizontalOverflow(HorizontalOverflow overflow) { _paragraph.horizontalOverflow = overflow; }
    VerticalOverflow verticalOverflow() const { return _paragraph.verticalOverflow; }
    void setVerticalOverflow(VerticalOverflow overflow) { _paragraph.verticalOverflow = overflow; }
    /// 0 is no limit.
    int maxLines() const { return _paragraph.maxLines; }
    void setMaxLines(int count) { _paragraph.maxLines = count; }
    /// Whether a text that is cut off ends in "…".
    bool ellipsis() const { return _paragraph.ellipsis; }
    void setEllipsis(bool ellipsis) { _paragraph.ellipsis = ellipsis; }

    /// Best fit marks a text whose size a tool fits to its rectangle, up to `bestFitMaxSize`; the text itself is set at
    /// its font size as always.
    bool bestFit() const { return _bestFit; }
    void setBestFit(bool bestFit) { _bestFit = bestFit; }
    float bestFitMaxSize() const { return _bestFitMaxSize; }
    void setBestFitMaxSize(float size) { _bestFitMaxSize = size; }

    /// Without wrapping, trailing spaces included.
    float preferredWidth() const override { return shaped().width(); }
    /// The width that another text would have in this style.
    float preferredWidthOf(std::string_view text) const { return ShapedText(text, fontStyle()).width(); }
    /// Of all lines up to `maxLines`, wrapped at that width or at the node's own.
    float preferredHeight(float width) const override;
    float preferredHeight() const { return preferredHeight(box().width()); }

    Rect reach() const override;

protected:
    Rect box() const override;

private:
    bool _bestFit = false;
    float _bestFitMaxSize = 40;
};

} // namespace engine
