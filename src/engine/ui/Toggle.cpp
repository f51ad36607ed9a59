/*
 * Switches toggles and keeps those of a group exclusive. A tap that changes something goes through
 * `set`, as do both public setters: it stores the state, shows it, switches off the rest of the
 * group and then reports. Enabling shows the stored state without a report.
 */
#include "engine/ui/Toggle.h"

namespace engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::describe(Schema<ToggleGroup> schema) {
    schema.field("allow-switch-off", &ToggleGroup::allowSwitchOff);
}

std::vector<Ref<Toggle>> ToggleGroup::toggles() const {
    std::vector<Ref<Toggle>> members = node().componentsInChildren<Toggle>();
    // A toggle below this node may stay out of groups or belong to a nearer one, so its own
    // `group` decides.
    std::erase_if(members, [&](const Ref<Toggle>& toggle) { return toggle->group().get() != this; });
    return members;
}

void Toggle::describe(Schema<Toggle> schema) {
    Control::describe(schema);
    schema.field("checked", &Toggle::_isOn)
        .field("grouped", &Toggle::_joinsGroup)
        .field("when-on", &Toggle::_shownWhenOn)
        .field("when-off", &Toggle::_shownWhenOff)
        .field("colored", &Toggle::_colored)
        .field("checked-color", &Toggle::_onColor)
        .field("unchecked-color", &Toggle::_offColor)
        .event("change", &Toggle::onValueChanged);
}

Ref<ToggleGroup> Toggle::group() const {
    return _joinsGroup ? node().componentInParents<ToggleGroup>() : nullptr;
}

void Toggle::onEnable() {
    Control::onEnable();
    showState();
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!isInteractable())
        return;
    if (_isOn && group() && !group()->allowSwitchOff)
        onValueChanged.emit(true);
    else
        setIsOn(!_isOn);
}

void Toggle::set(bool isOn, bool notifies) {
    // Stored before anything else, so a call that comes back here with the same value ends at
    // once.
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    showState();
    // Only switching on touches the group, so the calls with false go no deeper. A listener may
    // switch this toggle off meanwhile; the check of `_isOn` then spares the others.
    if (const Ref<ToggleGroup> own = group(); own && isOn)
        for (const Ref<Toggle>& other : own->toggles())
            if (other && other.get() != this && _isOn)
                other->set(false, notifies);
    if (notifies)
        onValueChanged.emit(_isOn);
}

void Toggle::showState() {
    for (const Ref<Node>& shown : _shownWhenOn)
        shown->setActive(_isOn);
    for (const Ref<Node>& shown : _shownWhenOff)
        shown->setActive(!_isOn);
    for (const Ref<Graphic>& graphic : _colored)
        graphic->setColor(_isOn ? _onColor : _offColor);
}

} // namespace engine
