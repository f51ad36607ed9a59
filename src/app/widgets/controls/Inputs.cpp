/*
 * Keeps a number within bounds while it is typed, stepped or set by code, and reports focus
 * changes of a text field as signals. In NumberInput the buttons and SetNumber write to the text
 * field, whose change handler then parses, bounds, shows and reports the value.
 */
#include "app/widgets/controls/Inputs.h"

#include "base/Numbers.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace app {

void NumberInput::describe(Schema<NumberInput> schema) {
    schema.field("minNumber", &NumberInput::minNumber)
        .field("maxNumber", &NumberInput::maxNumber)
        .field("defaultNumber", &NumberInput::defaultNumber)
        .event("change", &NumberInput::onValueChanged);
}
REGISTER_COMPONENT(NumberInput);

void NumberInput::onCreate() {
    _value = defaultNumber;
    field().setTextWithoutNotify(toText(_value));
    field().onValueChanged.add(bind(&NumberInput::onTextChanged));
    // Leaving the field replaces an unfinished text by the last valid number, and reports that
    // number again.
    field().onEndEdit.add(bind(&NumberInput::showAndReport));
    // Adding 1.0 makes the sum a double, which cannot overflow at the largest int.
    node().at<Button>("lessButton").onClick.add(bind([this] { SetNumber(bounded(_value - 1.0)); }));
    node().at<Button>("plusButton").onClick.add(bind([this] { SetNumber(bounded(_value + 1.0)); }));
}

void NumberInput::SetNumber(int number) {
    field().setText(toText(number));
}

int NumberInput::bounded(double number) const {
    // The upper bound is tested before the conversion to int, so a huge number becomes maxNumber.
    return number > maxNumber ? maxNumber : std::max(truncateToInt(number), minNumber);
}

void NumberInput::onTextChanged(const std::string& text) {
    // A text such as "-" is left to be finished.
    if (const std::optional<double> typed = text.empty() ? minNumber : parseDouble(text)) {
        // An empty text arrives here as minNumber, so clearing the field shows the minimum.
        _value = bounded(*typed);
        showAndReport();
    }
}

void NumberInput::showAndReport() {
    // Written without notice, as a notice would lead back into onTextChanged.
    field().setTextWithoutNotify(toText(_value));
    onValueChangedDelegate(_value);
    onValueChanged.emit(_value);
}

REGISTER_COMPONENT(MyInputField);

void MyInputField::onFocusGained() {
    InputField::onFocusGained();
    onSelect.emit();
}

void MyInputField::onFocusLost() {
    InputField::onFocusLost();
    onDeselect.emit();
}

void MyInputField::whileFocused() {
    InputField::whileFocused();
    // The focus may have gone during the base call.
    if (isFocused())
        onUpdateSelected.emit();
}

} // namespace app
