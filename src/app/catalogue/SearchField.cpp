#include "app/catalogue/SearchField.h"

#include "base/Text.h"

using namespace engine;

namespace app {

void SearchField::describe(Schema<SearchField> schema) {
    schema.field("input", &SearchField::_input)
        .field("delete-button", &SearchField::deleteButton)
        .field("cancel-button", &SearchField::_cancelButton)
        .field("searches-on-leaving", &SearchField::_searchesOnLeaving)
        .field("focuses-on-start", &SearchField::_focusesOnStart)
        .event("search", &SearchField::onSearch)
        .event("clear", &SearchField::onClear)
        .event("cancel", &SearchField::onCancel);
}
REGISTER_COMPONENT(SearchField);

void SearchField::onCreate() {
    _input->onValueChanged.add(bind(&SearchField::onTextChanged));
    _input->onEndEdit.add(bind(&SearchField::onEditEnded));
    deleteButton->onClick.add(bind([this] { _input->setText(""); }));
    _cancelButton->onClick.add(bind([this] { onCancel.emit(); }));
}

void SearchField::onStart() {
    if (_focusesOnStart && _input->text().empty())
        _input->focus();
}

void SearchField::setText(std::string_view text) {
    _input->setTextWithoutNotify(text);
    deleteButton->node().setActive(!text.empty());
}

std::string SearchField::searchText() const {
    return isBlank(text()) ? "" : trim(text());
}

void SearchField::onTextChanged(std::string text) {
    deleteButton->node().setActive(!text.empty());
    if (text.empty())
        onClear.emit();
}

// Spaces around a word are no part of it, and a field of nothing but spaces is an empty one: it would search for
// everything and leave a blank chip in the history.
void SearchField::onEditEnded(std::string) {
    const std::string text = searchText();
    if (text.empty() || !(_searchesOnLeaving || _input->wasSubmitted()))
        return;
    _input->setTextWithoutNotify(text);
    onSearch.emit(text);
}

} // namespace app
