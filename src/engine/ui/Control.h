// The base of whatever the user operates: it can be switched off, and shows when it is pressed.
#pragma once

#include "engine/ui/PointerHandlers.h"

namespace engine {

enum class ControlLook { Normal, Pressed, Disabled };

/// Darkens a pressed node's own background, or lights it where it is dark, or, where it has none, dims what it
/// holds; fades a disabled one.
void showControlLook(Node& node, ControlLook look);

class Control : public Component, public PressHandler {
public:
    static void describe(Schema<Control> schema);

    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    /// Also minds the canvas groups above.
    bool isInteractable() const;

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;

protected:
    explicit Control(bool showsPress = true) : _showsPress(showsPress) {}

    void onEnable() override { show(false); }

private:
    void show(bool pressed);

    bool _interactable = true;
    bool _showsPress;
    ControlLook _look = ControlLook::Normal;
};

} // namespace engine
