// One of a list of texts, chosen from a list that drops down.
#pragma once

#include "engine/graphics/Text.h"
#include "engine/ui/Control.h"

namespace engine {

class ScrollRect;

class Dropdown : public Control, public SelectHandler {
public:
    static void describe(Schema<Dropdown> schema);

    const std::vector<std::string>& options() const { return _options; }
    void setOptions(std::vector<std::string> options);
    int value() const { return _value; }
    /// Clamps, and reports a change.
    void setValue(int value);
    void setValueWithoutNotify(int value);

    void open();
    void close();

    void onPointerClick(const PointerEvent&) override;
    void whileFocused() override;

    Ref<Text> caption;
    Signal<int> onValueChanged;

private:
    void onEnable() override;
    void onDisable() override { close(); }
    /// One toggle of the list for each option, the chosen one on.
    void fillList(ScrollRect& list);
    /// Towards the side of the screen with more room, and within it.
    void placeList(ScrollRect& list) const;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Node> _popup; ///< Hidden; holds "Blocker", the scroll view "List" and the toggle "Item".
};

} // namespace engine
