// The nodes of the staff view that live as long as it does, and the pools that it adds to the score's.
#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace engine {
class ScrollRect;
class Scrollbar;
} // namespace engine

namespace app::com::brisolt::MusicalNotation {

using namespace engine;

/// The containers of one staff, each holding the nodes of one kind of element.
struct PartNodes {
    Ref<Node> part, beats, measures, chords, lyrics, effects, selected, custom;
};

/// Back to front: the staff lines, the strip, the cursor, the wrapped lines and the scroll view over them all.
struct StaffNodes {
    /// Builds the tree under `layer`.
    explicit StaffNodes(Node& layer);

    /// The five lines of each staff of the strip, `spaceHeight` apart, the first at the top of `stringContent`.
    void makeStaffLines(float spaceHeight);

    std::array<Ref<Node>, 2> stringContent;
    Ref<Node> content;
    std::array<PartNodes, 2> parts;
    Ref<Node> staveLeft, cursor, multipleContent, lineTemplate;
    /// Wrapped lines: the red line at the playhead, made on first use.
    Ref<Node> judgeLine;
    Ref<Node> scrollViewNode;
    Ref<ScrollRect> scrollView;
    Ref<Scrollbar> scrollBar;
    /// Holds every character that chord names and lyrics use, so that their glyphs are made before play.
    Ref<Node> allTextStrNode;
};

namespace staffPools {
inline constexpr std::string_view simpleName = "mnSimpleNameNode";
}

} // namespace app::com::brisolt::MusicalNotation
