// A developer's overlay of buttons, labels and text fields, written anew every frame in immediate mode.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A widget's place: its top-left corner in screen units from the top-left corner of the screen, and its size.
struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// A component derives from it and says in `onGui` what the overlay holds this frame:
///
///     void onGui() override {
///         label({20, 20, 300, 48}, fmt::format("Frame {}", _frame));
///         if (button({20, 80, 200, 64}, "Reset"))
///             reset();
///         textField({20, 160, 300, 64}, _name);
///     }
///
/// The widgets lie on a canvas above every other and take the
/// pointer and the keyboard through the same hit tests and fields as the app's own controls, so that a click or a
/// typed text comes back from the call of the next pass. A widget is known by its place among the calls of a pass.
/// `onGui` runs in the late update; a derived class uses `update` for anything else.
class DebugGui : public Component {
public:
    static void describe(Schema<DebugGui>) {}

    static constexpr float defaultFontSize = 24;
    /// Draws above every canvas of the app.
    static constexpr int canvasOrder = 30000;

    void lateUpdate() final;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    virtual void onGui() = 0;

    /// For the widgets that follow in this pass; each pass starts at `defaultFontSize`.
    void setFontSize(float size);
    /// For the text fields that follow in this pass; each pass starts with its fields' text at the left.
    void setFieldsCentred(bool centred);
    void label(GuiRect rect, std::string_view text);
    /// True in the pass after the button was clicked.
    bool button(GuiRect rect, std::string_view text);
    /// Shows `text` and, while the user edits it, writes the edit back; true when that changed it.
    bool textField(GuiRect rect, std::string& text);

private:
    enum class Kind { Label, Button, TextField };
    struct Widget {
        Kind kind;
        Ref<Node> node;
        bool clicked = false;
        bool edited = false;
    };

    Widget& next(Kind kind, GuiRect rect);
    Node& make(Kind kind);
    Node& overlay();

    std::vector<Widget> _widgets;
    size_t _used = 0;
    float _fontSize = defaultFontSize;
    bool _fieldsCentred = false;
    Ref<Node> _overlay;
};

} // namespace engine
