// Relays the pointer and focus events of a node to callbacks, a long click among them.
#pragma once

#include "app/widgets/clicks/TapTarget.h"

namespace app {

class UIEventListener : public TapTarget, public engine::HoverHandler, public engine::SelectHandler {
public:
    using NodeCallback = engine::Callback<void(engine::Node&)>;

    static UIEventListener& Get(const engine::Ref<engine::Node>& node) { return attachTo<UIEventListener>(node); }
    static UIEventListener& Get(const engine::Ref<engine::Node>& node, int index);
    static UIEventListener& Get(const engine::Ref<engine::Node>& node, std::string name);

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onPointerClick(const engine::PointerEvent&) override;
    void onPointerEnter(const engine::PointerEvent&) override { onEnter(node()); }
    void onPointerExit(const engine::PointerEvent&) override { onExit(node()); }
    void onFocusGained() override { onSelect(node()); }
    void whileFocused() override { onUpdateSelect(node()); }
    void onDisable() override;

    /// The listener takes no drags, which would keep a list from scrolling; these are for its owner to call.
    void OnBeginDrag() { onBeginDrag(node()); }
    void OnDrag(const engine::PointerEvent& event) { onDrag(event); }
    void OnEndDrag() { onEndDrag(node()); }

    NodeCallback onClick, onLongClick;
    engine::Callback<void(engine::Node&, int index)> onIntClick;
    engine::Callback<void(engine::Node&, const std::string& name)> onStringClick;
    NodeCallback onDown, onUp, onEnter, onExit, onSelect, onUpdateSelect, onBeginDrag, onEndDrag;
    engine::Callback<void(const engine::PointerEvent&)> onDrag;

    float m_longClickTime = 1;
    int m_index = 0;
    std::string m_name;

private:
    void OnLongClick();

    bool _isLongClick = false;
};

} // namespace app
