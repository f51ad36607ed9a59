// Fades a node with all below it, or takes them out of the user's reach.
#pragma once

#include "engine/graphics/Visual.h"

namespace engine {

class CanvasGroup : public Visual {
public:
    static void describe(Schema<CanvasGroup> schema);

    float alpha() const { return _alpha; }
    void setAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    /// When off, the controls below still catch the pointer but do nothing.
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }
    /// When off, the pointer passes through.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    /// Whether every enabled group on the node and above it is interactable.
    static bool allowsInteraction(const Node& node);

    void shape(Appearance& appearance) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace engine
