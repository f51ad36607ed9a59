/*
 * Fills the dialog from its arguments, whose count alone decides between one button and two, and
 * passes the chosen button to the callback.
 */
#include "app/core/pages/DialogPanel.h"

#include "app/core/pages/PanelManager.h"

using namespace engine;

namespace app {

void DialogPanel::describe(Schema<DialogPanel> schema) {
    schema.field("titleText", &DialogPanel::titleText)
        .field("contentText", &DialogPanel::contentText)
        .field("cancelbButton", &DialogPanel::cancelbButton)
        .field("okButton", &DialogPanel::okButton)
        .handler("answer", &DialogPanel::answer);
}
REGISTER_COMPONENT(DialogPanel);

void DialogPanel::onStart() {
    const int count = parameter.size();
    logInfo("Dialog with {} arguments", count);
    if (count < 4 || count > 6)
        return;

    // With four arguments the OK text is at 2 and the callback at 3; a cancel text at 2 moves them
    // to 3 and 4.
    const bool hasCancel = count > 4;
    const int okIndex = hasCancel ? 3 : 2;
    titleText->setText(parameter[0].asText());
    contentText->setText(parameter[1].asText());
    okButton->componentInChildren<Text>()->setText(parameter[okIndex].asText());
    onDialogCallback = parameter[okIndex + 1].as<DialogCallback>();
    if (count == 6)
        _backButton = parameter[5].asInt();

    cancelbButton->setActive(hasCancel);
    if (hasCancel)
        cancelbButton->componentInChildren<Text>()->setText(parameter[2].asText());
    else
        okButton->setAnchoredX(0);
}

void DialogPanel::update() {
    if (!takeBackKey(*this))
        return;
    // Tests whether a button was given, not its number, so 0 is an answer too.
    if (_backButton)
        answer(*_backButton);
    else
        PanelManager::Instance().closePage(node());
}

void DialogPanel::answer(int button) {
    // Closing comes first, so the callback already finds the dialog gone from the open pages.
    PanelManager::Instance().closePage(node());
    onDialogCallback(button);
}

} // namespace app
