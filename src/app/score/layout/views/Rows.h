// Turns the rows of a layout into nodes, choosing the drawer for each kind of element and each notation.
#pragma once

#include "app/score/layout/model/WrappedLines.h"

namespace app::MultiScore {

/// The elements of one kind in one row, such as its beats or its trills.
struct Strand {
    std::string_view contentName; ///< The child of the row's node that they go under.
    List<float> offsets;
    std::function<int(int)> beatOf; ///< The beat on which an element starts.
    std::function<engine::Node&(int)> draw;
};

inline constexpr std::string_view beatContentName = "beatContentNode";

/// In the order of drawing. The layout must outlive them.
std::vector<Strand> strandsOf(const ScoreLayout& layout, const TrackInfor& row);

// The parent's origin is the top left of the line.

/// At the top of the row's band, with an empty child for each kind of element.
engine::Node& createRowNode(const ScoreLayout& layout, const TrackInfor& row, engine::Node& parent);
void drawStringLines(const ScoreLayout& layout, float width, engine::Node& parent);

/// A whole wrapped line at its place on its page, for the caller to attach.
engine::Node& createLineNode(const ScoreLayout& layout, const LineInfor& line);

/// Colours those glyphs of a beat's node that show a grade.
void colorGlyphs(engine::Node& beat, base::Color color, bool animate);

} // namespace app::MultiScore
