/*
 * Sets a text in its node's rectangle, which `box` hands to the layout kept by the base class.
 * Measuring reuses that layout where it fits the question, lays out afresh where it does not, and
 * avoids it where the rectangle alone will do.
 */
#include "engine/graphics/Text.h"

namespace engine {

void Text::describe(Schema<Text> schema) {
    TextGraphic::describe(schema);
    schema
        .choice("wrap", &Text::horizontalOverflow, &Text::setHorizontalOverflow,
                {{"true", HorizontalOverflow::Wrap}, {"false", HorizontalOverflow::Overflow}})
        .choice("overflow", &Text::verticalOverflow, &Text::setVerticalOverflow,
                {{"true", VerticalOverflow::Overflow}, {"false", VerticalOverflow::Truncate}})
        .property("max-lines", &Text::maxLines, &Text::setMaxLines)
        .property("ellipsis", &Text::ellipsis, &Text::setEllipsis)
        .property("best-fit", &Text::bestFit, &Text::setBestFit)
        .property("best-fit-max", &Text::bestFitMaxSize, &Text::setBestFitMaxSize);
}
REGISTER_COMPONENT(Text);

float Text::preferredHeight(float width) const {
    // The kept layout answers only for the box's own width, and only if it was not cut.
    if (width == box().width() && !layout().truncated())
        return layout().bounds().height();
    ParagraphStyle uncut = _paragraph;
    uncut.verticalOverflow = VerticalOverflow::Overflow;
    // The height of 0 cuts nothing, as `uncut` lets lines run over; `maxLines` still holds.
    return TextLayout(shaped(), uncut, {{0, 0}, {width, 0}}).bounds().height();
}

Rect Text::reach() const {
    // A text that keeps to its box is not laid out until it scrolls into view.
    const Rect rect = box();
    // `bounds()` forces a layout, so it is asked only when the text may leave its rectangle or the
    // rectangle is empty.
    const bool keepsToBox = !rect.empty() && verticalOverflow() == VerticalOverflow::Truncate &&
                            (horizontalOverflow() == HorizontalOverflow::Wrap || ellipsis());
    const Rect held = keepsToBox ? rect : Rect{glm::min(rect.min, bounds().min), glm::max(rect.max, bounds().max)};
    const float firstLine = fontSize() * TextLayout::lineHeight;
    return {held.min - firstLine, held.max + firstLine};
}

Rect Text::box() const {
    return node().rect();
}

} // namespace engine
