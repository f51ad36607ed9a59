// Keeps nodes for just those items of a long run that are in sight.
#pragma once

#include "app/score/layout/model/IndexRange.h"
#include "engine/scene/Node.h"

#include <map>

namespace app::MultiScore {

/// The items, which start at the ascending `offsets`, that lie between `start` and `start + size`, and one more.
IndexRange itemsInSight(std::span<const float> offsets, float start, float size);

class NodeWindow {
public:
    /// `draw` makes the node of an item, which then goes under `parent`.
    NodeWindow(engine::Node& parent, std::function<engine::Node&(int)> draw)
        : _parent(parent), _draw(std::move(draw)) {}

    IndexRange range() const { return _range; }
    /// Returns the nodes outside the range to their pools, and draws nothing yet.
    void setRange(IndexRange range);
    /// Draws the first item that lacks its node; false when there is none.
    bool drawNext();
    void show(IndexRange range);

    const std::map<int, engine::Ref<engine::Node>>& nodes() const { return _nodes; }

    /// Told of each item whose node is about to go; -1 before all go at once.
    std::function<void(int)> onRemove;

private:
    engine::Ref<engine::Node> _parent;
    std::function<engine::Node&(int)> _draw;
    IndexRange _range;
    std::map<int, engine::Ref<engine::Node>> _nodes;
};

} // namespace app::MultiScore
