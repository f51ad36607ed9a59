// Two kinds of input field: a bounded integer with minus and plus, and a field that reports its focus.
#pragma once

#include "engine/ui/InputField.h"

namespace app {

using namespace engine;

/// Its children are "InputField", "lessButton" and "plusButton".
class NumberInput : public Component {
public:
    static void describe(Schema<NumberInput> schema);

    /// Is held within the bounds and reported, as typed text is.
    void SetNumber(int number);
    /// While the text is no number, the last one that it was.
    int GetNumer() const { return _value; }

    void onCreate() override;

    int minNumber = 0;
    int maxNumber = 100;
    int defaultNumber = 0;
    Callback<void(int)> onValueChangedDelegate;
    Signal<int> onValueChanged;

private:
    InputField& field() const { return node().at<InputField>("InputField"); }
    int bounded(double number) const;
    void onTextChanged(const std::string& text);
    void showAndReport();

    int _value = 0;
};

class MyInputField : public InputField {
public:
    void onFocusGained() override;
    void onFocusLost() override;
    void whileFocused() override;

    Signal<> onSelect;
    Signal<> onDeselect;
    /// Every frame while it has the focus.
    Signal<> onUpdateSelected;
};

} // namespace app
