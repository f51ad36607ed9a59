/*
 * Arranges the texts by swapping the node's layout component: each addLayout method goes through
 * replaceLayout, which removes the old group before it adds the new one, so that two layouts never
 * compete for the same children.
 */
#include "app/common/TextTemplatePanel.h"

#include "engine/ui/Button.h"

using namespace engine;

namespace app {

void TextTemplatePanel::describe(Schema<TextTemplatePanel> schema) {
    schema.field("text1", &TextTemplatePanel::text1)
        .field("text2", &TextTemplatePanel::text2)
        .field("text3", &TextTemplatePanel::text3);
}
REGISTER_COMPONENT(TextTemplatePanel);

// Taps on the first text go no further.
void TextTemplatePanel::onStart() {
    text1->setRaycastTarget(true);
    text1->node().ensureComponent<Button>();
}

// Returns the new group so that the caller can set what is particular to its kind, such as the
// column's padding or the grid's cells.
template <class Group>
Group& TextTemplatePanel::replaceLayout(TextAnchor alignment) {
    clearLayout();
    Group& group = node().addComponent<Group>();
    group.childAlignment = alignment;
    return group;
}

void TextTemplatePanel::changeLayout(TextLayoutType type) {
    switch (type) {
    case TextLayoutType::H: return addLayoutH(TextAnchor::MiddleCenter);
    case TextLayoutType::V: return addLayoutV(TextAnchor::MiddleCenter);
    // Grid rows start 130 + 150 = 280 apart, and columns 600 + 30 = 630.
    case TextLayoutType::G: return addLayoutG(TextAnchor::MiddleCenter, {600, 130}, {30, 150});
    }
}

void TextTemplatePanel::addLayoutH(TextAnchor alignment) {
    replaceLayout<HorizontalLayoutGroup>(alignment);
}

void TextTemplatePanel::addLayoutV(TextAnchor alignment) {
    replaceLayout<VerticalLayoutGroup>(alignment).padding.top = 70;
}

void TextTemplatePanel::addLayoutG(TextAnchor alignment, Vec2 cellSize, Vec2 spacing) {
    GridLayoutGroup& grid = replaceLayout<GridLayoutGroup>(alignment);
    grid.cellSize = cellSize;
    grid.spacing = spacing;
}

void TextTemplatePanel::clearLayout() {
    // Searching by the base class finds a row, column or grid alike. The loop relies on destroy
    // taking the group off the node at once.
    while (LayoutGroup* group = node().findComponent<LayoutGroup>())
        group->destroy();
}

} // namespace app
