// The nodes of the staff view that live as long as it does, and the pools that it adds to the score's.
#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace engine {
class ScrollRect;
class Scrollbar;
} // namespace engine

namespace app::com::brisolt::MusicalNotation {

/// The containers of one staff, each holding the nodes of one kind of element.
struct PartNodes {
    engine::Ref<engine::Node> part, beats, measures, chords, lyrics, effects, selected, custom;
};

/// Back to front: the staff lines, the strip, the cursor, the wrapped lines and the scroll view over them all.
struct StaffNodes {
    /// Builds the tree under `layer`.
    explicit StaffNodes(engine::Node& layer);

    /// The five lines of each staff of the strip, `spaceHeight` apart, the first at the top of `stringContent`.
    void makeStaffLines(float spaceHeight);

    std::array<engine::Ref<engine::Node>, 2> stringContent;
    engine::Ref<engine::Node> content;
    std::array<PartNodes, 2> parts;
    engine::Ref<engine::Node> staveLeft, cursor, multipleContent, lineTemplate;
    /// Wrapped lines: the red line at the playhead, made on first use.
    engine::Ref<engine::Node> judgeLine;
    engine::Ref<engine::Node> scrollViewNode;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::Scrollbar> scrollBar;
    /// Holds every character that chord names and lyrics use, so that their glyphs are made before play.
    engine::Ref<engine::Node> allTextStrNode;
};

namespace staffPools {
inline constexpr std::string_view simpleName = "mnSimpleNameNode";
}

} // namespace app::com::brisolt::MusicalNotation
