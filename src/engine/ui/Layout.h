// Components that place a node's children, or size a node to what it holds. They act once a frame, before drawing.
#pragma once

#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"

#include <span>

namespace engine {

/// Lays out the node and all below it now, shown or not.
void forceRebuildLayout(Node& node);
/// The frame's step.
void updateLayouts();

/// Makes its node take part in the frame's layout while it is enabled.
class LayoutController : public Component {
protected:
    void onEnable() override;
    void onDisable() override;
};

/// A child's wishes towards the group that places it.
class LayoutElement : public Component {
public:
    static void describe(Schema<LayoutElement> schema);

    bool ignoreLayout = false;
    /// Above 0, the child's share of the room that the others leave in a row or column.
    float flex = 0;
    /// At 0 or above, the height that a size fitter gives the node in place of its content's.
    float preferredHeight = -1;
};

/// Sizes its node to the children of its group, or to its text or image.
class ContentSizeFitter : public LayoutController {
public:
    static void describe(Schema<ContentSizeFitter> schema);

    void fit(int axis) const;

    bool fitsWidth = false;
    bool fitsHeight = false;
    Vec2 minSize{0};
    Vec2 maxSize{0}; ///< 0 is no limit.
};

struct Padding {
    float top = 0, right = 0, bottom = 0, left = 0;
};
void parseValue(std::string_view text, Padding& padding);

/// Places the active children, anchoring them to its top-left corner. An axis is 0 for x and 1 for y.
class LayoutGroup : public LayoutController {
public:
    static void describe(Schema<LayoutGroup> schema);

    float preferredSize(int axis) const { return extent(axis) + paddingAlong(axis); }
    virtual void arrange(int axis) const = 0;
    /// The children that it places.
    std::vector<Node*> items() const;
    /// The same, kept for the rest of a pass of layout while one runs.
    std::span<Node* const> laidOut() const;

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

protected:
    /// Of the children, with the gaps between them.
    virtual float extent(int axis) const = 0;

    float room(int axis) const { return node().size()[axis] - paddingAlong(axis); }
    /// The distance from the left or top edge at which something of that size starts.
    float startOf(int axis, float size) const;
    static void place(Node& child, int axis, float start, float size);

private:
    float paddingAlong(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }

    mutable std::vector<Node*> _items;
    mutable uint64_t _itemsPass = 0;
};

/// Children keep their own sizes. One that is stretched across the line keeps its place in that direction.
class LineLayoutGroup : public LayoutGroup {
public:
    static void describe(Schema<LineLayoutGroup> schema);

    void arrange(int axis) const override;

    float spacing = 0;
    bool stretch = false; ///< All children span the group across the line.
    bool equal = false;   ///< All children share its length equally.

protected:
    explicit LineLayoutGroup(int axis) : _axis(axis) {}

private:
    float extent(int axis) const override;
    float flexOf(const Node& child) const;

    int _axis;
};

struct HorizontalLayoutGroup : LineLayoutGroup {
    HorizontalLayoutGroup() : LineLayoutGroup(0) {}
};

struct VerticalLayoutGroup : LineLayoutGroup {
    VerticalLayoutGroup() : LineLayoutGroup(1) {}
};

/// Equal cells, row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    static void describe(Schema<GridLayoutGroup> schema);

    void arrange(int axis) const override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0; ///< 0 takes as many as fit.

private:
    float extent(int axis) const override;
    int columnCount() const;
};

} // namespace engine
