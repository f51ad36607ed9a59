// A control that is on or off, alone or as one choice of a group.
#pragma once

#include "engine/graphics/Graphic.h"
#include "engine/ui/Control.h"

namespace engine {

class Toggle;

/// Of the toggles below its node, at most one is on.
class ToggleGroup : public Component {
public:
    static void describe(Schema<ToggleGroup> schema);

    std::vector<Ref<Toggle>> toggles() const;

    /// Whether a tap on the toggle that is on switches it off. If not, that tap reports "on" again.
    bool allowSwitchOff = false;
};

class Toggle : public Control {
public:
    static void describe(Schema<Toggle> schema);

    bool isOn() const { return _isOn; }
    /// Reports a change, after the toggle of the group that was on has reported its own.
    void setIsOn(bool isOn) { set(isOn, true); }
    void setIsOnWithoutNotify(bool isOn) { set(isOn, false); }

    Ref<ToggleGroup> group() const;

    void onPointerClick(const PointerEvent&) override;

    Signal<bool> onValueChanged;

protected:
    void onEnable() override;

private:
    void set(bool isOn, bool notifies);
    void showState();

    bool _isOn = false;
    bool _joinsGroup = true;
    std::vector<Ref<Node>> _shownWhenOn, _shownWhenOff;
    std::vector<Ref<Graphic>> _colored;
    Color _onColor, _offColor;
};

} // namespace engine
