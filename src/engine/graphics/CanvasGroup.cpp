/*
 * Passes a group's fading and pointer blocking down the tree through the inherited appearance,
 * while interactability is looked up on demand by climbing the parents.
 */
#include "engine/graphics/CanvasGroup.h"

namespace engine {

void CanvasGroup::describe(Schema<CanvasGroup> schema) {
    schema.property("alpha", &CanvasGroup::alpha, &CanvasGroup::setAlpha)
        .field("group-interactable", &CanvasGroup::_interactable)
        .field("blocks-raycasts", &CanvasGroup::_blocksRaycasts);
}
REGISTER_COMPONENT(CanvasGroup);

bool CanvasGroup::allowsInteraction(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        // A disabled group is ignored, and the climb goes on past it.
        const CanvasGroup* group = above->findComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable())
            return false;
    }
    return true;
}

void CanvasGroup::shape(Appearance& appearance) {
    // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
    appearance.inherited.opacity *= _alpha;
    // Once a group above has turned this off, none below can turn it on again.
    appearance.inherited.takesPointer &= _blocksRaycasts;
}

} // namespace engine
