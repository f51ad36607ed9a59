// Two kinds of input field: a bounded integer with minus and plus, and a field that reports its focus.
#pragma once

#include "engine/ui/InputField.h"

namespace app {

/// Its children are "InputField", "lessButton" and "plusButton".
class NumberInput : public engine::Component {
public:
    static void describe(engine::Schema<NumberInput> schema);

    /// Is held within the bounds and reported, as typed text is.
    void SetNumber(int number);
    /// While the text is no number, the last one that it was.
    int GetNumer() const { return _value; }

    void onCreate() override;

    int minNumber = 0;
    int maxNumber = 100;
    int defaultNumber = 0;
    engine::Callback<void(int)> onValueChangedDelegate;
    engine::Signal<int> onValueChanged;

private:
    engine::InputField& field() const { return node().at<engine::InputField>("InputField"); }
    int bounded(double number) const;
    void onTextChanged(const std::string& text);
    void showAndReport();

    int _value = 0;
};

class MyInputField : public engine::InputField {
public:
    void onFocusGained() override;
    void onFocusLost() override;
    void whileFocused() override;

    engine::Signal<> onSelect;
    engine::Signal<> onDeselect;
    /// Every frame while it has the focus.
    engine::Signal<> onUpdateSelected;
};

} // namespace app
