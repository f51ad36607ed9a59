// The script of <search-bar>: a text field with a button that empties it, beside a cancel button.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace app {

class SearchField : public engine::Component {
public:
    static void describe(engine::Schema<SearchField> schema);

    std::string text() const { return _input->text(); }
    /// What a search takes from the field: the text without the spaces around it, and nothing for a blank one.
    std::string searchText() const;
    /// Reports nothing.
    void setText(std::string_view text);

    /// Never with a blank text, and never with spaces at its ends.
    engine::Signal<std::string> onSearch;
    /// The field has been emptied, by the keyboard or the button.
    engine::Signal<> onClear;
    engine::Signal<> onCancel;

private:
    void onCreate() override;
    void onStart() override;
    void onTextChanged(std::string text);
    void onEditEnded(std::string text);

    engine::Ref<engine::InputField> _input;
    engine::Ref<engine::Button> deleteButton, _cancelButton;
    /// Otherwise only Enter searches.
    bool _searchesOnLeaving = false;
    /// A search page is opened to type in it at once, unless it came with a text.
    bool _focusesOnStart = true;
};

} // namespace app
