/*
 * Sizes and places nodes by their layout components, first all widths and then all heights of a
 * tree. On each axis `measure` works from the children up, as fitters take their size from what
 * they hold, and `arrange` then goes down as groups place their children. `updateLayouts` starts
 * from the nodes with enabled controllers that no parent group lays out, while
 * `forceRebuildLayout` does one subtree at once. During a pass each group keeps its list of
 * children, marked with the number of that pass.
 */
#include "engine/ui/Layout.h"

#include "base/Numbers.h"
#include "engine/graphics/Graphic.h"
#include "engine/scene/ComponentKinds.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(ContentSizeFitter);
REGISTER_COMPONENT(HorizontalLayoutGroup);
REGISTER_COMPONENT(VerticalLayoutGroup);
REGISTER_COMPONENT(GridLayoutGroup);

namespace {

// Not owned: a controller adds itself when enabled and must take itself off before it goes.
std::vector<LayoutController*> controllers;
/// Counts the passes of layout; 0 between them.
uint64_t pass = 0;
// Only grows, so a list kept from an earlier pass cannot match a later one.
uint64_t passesSoFar = 0;

/// While it lives, what a group lays out is worked out once: a pass asks for it on each axis as it measures, sizes
/// and places, and nothing in a pass adds, removes, shows or hides a child.
class Pass {
public:
    // Passes may nest: an inner one goes on under the outer number, and only the outermost takes a
    // new one.
    Pass() : _outer(pass) {
        if (pass == 0)
            pass = ++passesSoFar;
    }
    ~Pass() { pass = _outer; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

private:
    uint64_t _outer;
};

template <class T>
T* componentOf(const Node& node, bool enabledOnly = false) {
    for (Component* component : node.components())
        if (isA<T>(*component) && (!enabledOnly || component->enabled()))
            return static_cast<T*>(component);
    return nullptr;
}

template <class T>
T* enabledComponent(const Node& node) {
    return componentOf<T>(node, true);
}

bool isLaidOutByParent(const Node& node) {
    // The wish to be ignored counts even from a disabled `LayoutElement`; `laidOut` reads it the
    // same way, and the two have to agree.
    const auto* wishes = componentOf<LayoutElement>(node);
    return node.parent() && enabledComponent<LayoutGroup>(*node.parent()) && !(wishes && wishes->ignoreLayout);
}

// Sizes go up the tree, and places then come down.
void measure(Node& node, int axis) {
    // Children come before the node's own fitter, which adds up their sizes through the group.
    if (const auto* group = enabledComponent<LayoutGroup>(node))
        for (Node* child : group->laidOut())
            measure(*child, axis);
    if (const auto* fitter = enabledComponent<ContentSizeFitter>(node))
        fitter->fit(axis);
}

void arrange(Node& node, int axis) {
    if (const auto* group = enabledComponent<LayoutGroup>(node)) {
        // The group sets the sizes of its children first, as each child needs its own to arrange
        // what is inside it.
        group->arrange(axis);
        for (Node* child : group->laidOut())
            arrange(*child, axis);
    }
}

// Widths come first, since the height of a text depends on its width.
void layOut(Node& node) {
    const Pass pass;
    for (int axis = 0; axis < 2; ++axis) {
        measure(node, axis);
        arrange(node, axis);
    }
}

int depthOf(const Node* node) {
    return node ? 1 + depthOf(node->parent()) : 0;
}

} // namespace

void forceRebuildLayout(Node& node) {
    node.visit([&](Node& below) {
        // The given node is laid out even if a parent's group would place it. Below it, nodes that
        // belong to a group are reached through that group.
        if (&below == &node || !isLaidOutByParent(below))
            layOut(below);
    });
}

void updateLayouts() {
    std::vector<std::pair<int, Node*>> roots;
    for (const LayoutController* controller : controllers)
        if (Node& node = controller->node(); !isLaidOutByParent(node))
            roots.emplace_back(depthOf(&node), &node);
    // Outer nodes come first, since an inner one may take its size from them. A node with both a
    // fitter and a group is listed twice; sorting puts the equal pairs side by side for `unique`.
    std::ranges::sort(roots);
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    for (const auto& [depth, node] : roots)
        layOut(*node);
}

void LayoutController::onEnable() {
    controllers.push_back(this);
}

void LayoutController::onDisable() {
    std::erase(controllers, this);
}

void LayoutElement::describe(Schema<LayoutElement> schema) {
    schema.field("ignore-layout", &LayoutElement::ignoreLayout)
        .field("flex", &LayoutElement::flex)
        .field("preferred-height", &LayoutElement::preferredHeight);
}

void ContentSizeFitter::describe(Schema<ContentSizeFitter> schema) {
    schema.field("fit-width", &ContentSizeFitter::fitsWidth)
        .field("fit-height", &ContentSizeFitter::fitsHeight)
        .field("min-size", &ContentSizeFitter::minSize)
        .field("max-size", &ContentSizeFitter::maxSize);
}

void ContentSizeFitter::fit(int axis) const {
    if (!(axis == 0 ? fitsWidth : fitsHeight))
        return;
    float size = 0;
    const auto* wishes = enabledComponent<LayoutElement>(node());
    // The first source that applies decides: a wished height of 0 or more, then the group, then
    // the graphic, whose size is rounded up, so 40.2 becomes 41. A text's height is asked for at
    // the current width, which the first axis has already fitted. With no source the size is 0
    // before the limits.
    if (axis == 1 && wishes && wishes->preferredHeight >= 0)
        size = wishes->preferredHeight;
    else if (const auto* group = enabledComponent<LayoutGroup>(node()))
        size = group->preferredSize(axis);
    else if (const auto* graphic = node().findComponent<Graphic>())
        size = std::ceil(axis == 0 ? graphic->preferredWidth() : graphic->preferredHeight(node().size().x));
    // A maximum of 0 means no limit. The minimum is applied last and wins: with a maximum of 100
    // and a minimum of 120, 300 becomes 120.
    size = std::max(maxSize[axis] > 0 ? std::min(size, maxSize[axis]) : size, minSize[axis]);
    axis == 0 ? node().setWidth(size) : node().setHeight(size);
}

void parseValue(std::string_view text, Padding& padding) {
    const auto sides = parsed<Vec4>(text);
    padding = {sides[0], sides[1], sides[2], sides[3]};
}

void LayoutGroup::describe(Schema<LayoutGroup> schema) {
    using enum TextAnchor;
    schema.field("padding", &LayoutGroup::padding)
        .choice("child-align", &LayoutGroup::childAlignment,
                {{"top-left", UpperLeft},
                 {"top", UpperCenter},
                 {"top-right", UpperRight},
                 {"left", MiddleLeft},
                 {"center", MiddleCenter},
                 {"right", MiddleRight},
                 {"bottom-left", LowerLeft},
                 {"bottom", LowerCenter},
                 {"bottom-right", LowerRight}});
}

std::vector<Node*> LayoutGroup::items() const {
    // Copied, so that the caller's list outlasts the next call of `laidOut`.
    const std::span<Node* const> items = laidOut();
    return {items.begin(), items.end()};
}

std::span<Node* const> LayoutGroup::laidOut() const {
    // Outside a pass the list is built afresh on each call, and a span from an earlier call is
    // then no longer valid.
    if (pass != 0 && _itemsPass == pass)
        return _items;
    _items.clear();
    for (Node* child : node().children())
        if (const auto* wishes = componentOf<LayoutElement>(*child);
            child->activeSelf() && child->isUi() && !(wishes && wishes->ignoreLayout))
            _items.push_back(child);
    _itemsPass = pass;
    return _items;
}

float LayoutGroup::startOf(int axis, float size) const {
    // With 10 of padding, a room of 200, a size of 80 and half the spare room before it, the start
    // is 10 + 120 * 0.5 = 70.
    return (axis == 0 ? padding.left : padding.top) + (room(axis) - size) * shareOfRoomBefore(childAlignment, axis);
}

void LayoutGroup::place(Node& child, int axis, float start, float size) {
    Vec2 min = child.anchorMin(), max = child.anchorMax(), sizeDelta = child.sizeDelta();
    // Both anchors go to the left edge, x = 0, or to the top edge, y = 1.
    min[axis] = max[axis] = static_cast<float>(axis);
    sizeDelta[axis] = size;
    child.setAnchors(min, max);
    child.setSizeDelta(sizeDelta);
    // `start` runs from the left or top edge to the child's near edge, whereas the anchored
    // position is that of the pivot. Since y grows upwards, a start of 20, a height of 40 and a
    // pivot of 0.5 give -40.
    if (axis == 0)
        child.setAnchoredX(start + size * child.pivot().x);
    else
        child.setAnchoredY(-start - size * (1 - child.pivot().y));
}

void LineLayoutGroup::describe(Schema<LineLayoutGroup> schema) {
    LayoutGroup::describe(schema);
    schema.field("spacing", &LineLayoutGroup::spacing)
        .field("stretch", &LineLayoutGroup::stretch)
        .field("equal", &LineLayoutGroup::equal);
}

float LineLayoutGroup::flexOf(const Node& child) const {
    const auto* wishes = componentOf<LayoutElement>(child);
    // With `equal`, each child weighs 1 and its own size along the line no longer counts.
    return equal ? 1 : wishes ? wishes->flex : 0;
}

float LineLayoutGroup::extent(int axis) const {
    // Begins one spacing short, as the loop adds one for every child: three children of 50 with a
    // spacing of 10 make 170.
    float sum = -spacing, largest = 0;
    const std::span<Node* const> children = laidOut();
    for (const Node* child : children) {
        sum += child->size()[axis] + spacing;
        // A child whose anchors lie apart takes its size from this node, so counting it would feed
        // the node's size back into itself.
        if (child->anchorMin()[axis] == child->anchorMax()[axis])
            largest = std::max(largest, child->size()[axis]);
    }
    return axis == _axis && !children.empty() ? sum : largest;
}

void LineLayoutGroup::arrange(int axis) const {
    const std::span<Node* const> children = laidOut();
    if (axis != _axis) {
        for (Node* child : children) {
            const float size = stretch ? room(axis) : child->size()[axis];
            // A child with its anchors apart already follows the group's size across the line and
            // is left alone.
            if (child->anchorMin()[axis] == child->anchorMax()[axis])
                place(*child, axis, startOf(axis, size), size);
        }
        return;
    }

    float fixed = -spacing, flexes = 0;
    for (const Node* child : children) {
        flexes += flexOf(*child);
        fixed += spacing + (flexOf(*child) > 0 ? 0 : child->size()[axis]);
    }
    // Flexible children share what the others leave. With a room of 310, a spacing of 10, one
    // child of 80 and two with flex 1 and 2, `fixed` is 100 and the spare 210 is split into 70 and
    // 140. Where nothing is left they get 0.
    const float spare = flexes > 0 ? std::max(room(axis) - fixed, 0.0f) : 0;
    float start = startOf(axis, fixed + spare);
    for (Node* child : children) {
        const float size = flexOf(*child) > 0 ? spare * flexOf(*child) / flexes : child->size()[axis];
        place(*child, axis, start, size);
        start += size + spacing;
    }
}

void GridLayoutGroup::describe(Schema<GridLayoutGroup> schema) {
    LayoutGroup::describe(schema);
    schema.field("cell-size", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .field("columns", &GridLayoutGroup::columns);
}

int GridLayoutGroup::columnCount() const {
    // A row has one gap fewer than cells, so a spacing is added to the room: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. The small addend keeps rounding from losing a column
    // that just fits.
    return columns > 0 ? columns : std::max(floorToInt((room(0) + spacing.x + 0.001f) / (cellSize.x + spacing.x)), 1);
}

float GridLayoutGroup::extent(int axis) const {
    const int count = std::ssize(laidOut());
    // Rows are rounded up: 7 children in 3 columns make (7 - 1) / 3 + 1 = 3.
    const int lines = axis == 0 ? std::min(count, columnCount()) : count == 0 ? 0 : (count - 1) / columnCount() + 1;
    // The last factor makes an empty grid 0 even when the spacing is negative.
    return std::max(lines * (cellSize + spacing)[axis] - spacing[axis], 0.0f) * (lines > 0);
}

void GridLayoutGroup::arrange(int axis) const {
    // The grid is aligned as a whole, so a last row that is not full begins at the same left edge
    // as the others.
    const float start = startOf(axis, extent(axis));
    const int perRow = columnCount();
    for (int index = 0; Node * child : laidOut()) {
        // Filled row by row: in three columns, index 4 stands in column 1 of row 1, both counted
        // from 0.
        const int line = axis == 0 ? index % perRow : index / perRow;
        place(*child, axis, start + line * (cellSize + spacing)[axis], cellSize[axis]);
        ++index;
    }
}

} // namespace engine
