// The tuner's buttons, one for each string: checked or not, with a flag for "in tune", and enabled or dimmed.
#pragma once

#include "app/widgets/clicks/TapTarget.h"
#include "engine/render/Sprite.h"

namespace app {

/// Its children are "bgImg" with "SelectedFlagImg", "name", and "name1" with "Image".
class NoteButton : public TapTarget {
public:
    static void describe(engine::Schema<NoteButton> schema);

    bool isCheck() const { return _isChecked; }
    /// A hidden button keeps the state, and shows it at its next `check`.
    void check(bool checked);
    bool getIsSelected() const { return _isSelected; }
    void setSelect(bool selected);
    void setEnable(bool enable);
    const std::string& nameStr() const { return _name; }
    void setStringName(std::string name);

    void onPointerClick(const engine::PointerEvent&) override;

    int StringIndex = 1;
    /// It may call `check` to overrule the click.
    engine::Callback<void(int index, bool checked)> stringClick;

protected:
    virtual void showChecked(bool checked) = 0;
    virtual void showName(const std::string& name) = 0;
    void colorName(base::Color color);

private:
    bool _isChecked = false;
    bool _isSelected = false;
    bool _isEnabled = true;
    std::string _name;
};

/// Spells its name in pictures: a letter, and perhaps a flat or a sharp.
class StringButton : public NoteButton {
public:
    static void describe(engine::Schema<StringButton> schema);

    engine::Sprite spUncheck;
    engine::Sprite spChecked;

private:
    void showChecked(bool checked) override;
    void showName(const std::string& name) override;
};

/// Has a text on "name1", and tints in place of sprites.
class KeyButton : public NoteButton {
public:
    static void describe(engine::Schema<KeyButton> schema);

    KeyButton();

    /// The theme's accent and ink.
    base::Color clorCheck;
    base::Color clorName;

private:
    void showChecked(bool checked) override;
    void showName(const std::string& name) override;
};

} // namespace app
