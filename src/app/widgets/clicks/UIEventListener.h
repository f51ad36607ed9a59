// Relays the pointer and focus events of a node to callbacks, a long click among them.
#pragma once

#include "app/widgets/clicks/TapTarget.h"

namespace app {

class UIEventListener : public TapTarget, public HoverHandler, public SelectHandler {
public:
    using NodeCallback = Callback<void(Node&)>;

    static UIEventListener& Get(const Ref<Node>& node) { return attachTo<UIEventListener>(node); }
    static UIEventListener& Get(const Ref<Node>& node, int index);
    static UIEventListener& Get(const Ref<Node>& node, std::string name);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent&) override;
    void onPointerEnter(const PointerEvent&) override { onEnter(node()); }
    void onPointerExit(const PointerEvent&) override { onExit(node()); }
    void onFocusGained() override { onSelect(node()); }
    void whileFocused() override { onUpdateSelect(node()); }
    void onDisable() override;

    /// The listener takes no drags, which would keep a list from scrolling; these are for its owner to call.
    void OnBeginDrag() { onBeginDrag(node()); }
    void OnDrag(const PointerEvent& event) { onDrag(event); }
    void OnEndDrag() { onEndDrag(node()); }

    NodeCallback onClick, onLongClick;
    Callback<void(Node&, int index)> onIntClick;
    Callback<void(Node&, const std::string& name)> onStringClick;
    NodeCallback onDown, onUp, onEnter, onExit, onSelect, onUpdateSelect, onBeginDrag, onEndDrag;
    Callback<void(const PointerEvent&)> onDrag;

    float m_longClickTime = 1;
    int m_index = 0;
    std::string m_name;

private:
    void OnLongClick();

    bool _isLongClick = false;
};

} // namespace app
