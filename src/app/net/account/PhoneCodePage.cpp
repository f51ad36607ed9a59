/*
 * Runs the part that pages with a phone number and a texted code have in common. Typing checks the
 * fields and enables the send button; a request for a code locks that button until the server
 * refuses or a countdown ends. For the login itself, a page asks `isFilledIn`, then calls
 * `awaitLogin`, and hands the reply to `completeLogin`, which must follow to release the page for
 * another try.
 */
#include "app/net/account/PhoneCodePage.h"

#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"
#include "base/Text.h"
#include "base/Url.h"

using namespace engine;

namespace app {

void PhoneCodePage::describe(Schema<PhoneCodePage> schema) {
    schema.field("countryCode", &PhoneCodePage::countryCode)
        .field("phoneField", &PhoneCodePage::phoneField)
        .field("authCodeField", &PhoneCodePage::authCodeField)
        .field("authCodeBtn", &PhoneCodePage::authCodeBtn)
        .field("topError", &PhoneCodePage::topError)
        .field("bottomError", &PhoneCodePage::bottomError)
        .handler("onPhoneTyped", &PhoneCodePage::onPhoneTyped)
        .handler("checkPhone", &PhoneCodePage::checkPhone)
        .handler("checkCode", &PhoneCodePage::checkCode)
        .handler("sendCode", &PhoneCodePage::sendCode);
}

void PhoneCodePage::onCreate() {
    authCodeBtn->setInteractable(false);
}

void PhoneCodePage::onDisable() {
    EventManager::Instance().Send("ReloadMinePanel");
}

std::string PhoneCodePage::phone() const {
    return replaceAll(phoneField->text(), " ", "");
}

std::string PhoneCodePage::code() const {
    return replaceAll(authCodeField->text(), " ", "");
}

std::string PhoneCodePage::zone() const {
    // "+86" becomes "86".
    return replaceAll(countryCode->text(), "+", "");
}

void PhoneCodePage::updateSendButton() {
    authCodeBtn->setInteractable(!_isWaiting && !phone().empty() && isPhoneNumber());
}

// A desktop has no keyboard to put away, so the button must not wait for the end of the edit.
void PhoneCodePage::onPhoneTyped() {
    updateSendButton();
    // Typing only takes the error away; `checkPhone` is what shows it, so a number still being
    // typed is not marked as wrong.
    if (isPhoneNumber())
        topError->setActive(false);
}

void PhoneCodePage::checkPhone() {
    topError->setActive(!phone().empty() && !isPhoneNumber());
    updateSendButton();
}

void PhoneCodePage::checkCode() {
    const std::string digits = code();
    // "12345" and "123456" pass, "1234" and "12a45" bring up the error. An empty field shows none.
    const bool isAuthCode =
        (digits.size() == 5 || digits.size() == 6) && digits.find_first_not_of("0123456789") == digits.npos;
    bottomError->setActive(!digits.empty() && !isAuthCode);
}

void PhoneCodePage::requestCode(const std::string& path) {
    // The old value is kept because a refusal starts no countdown, and `onCodeReply` then has to
    // put it back.
    _wasOver = std::exchange(isOver, false);
    _isWaiting = true;
    updateSendButton();
    APIRequest::Create()->Send(Post, withQuery(path, {{"zone", zone()}, {"phone", phone()}}), {},
                               bind(&PhoneCodePage::onCodeReply));
}

void PhoneCodePage::onCodeReply(const APIReply& reply) {
    // No code is on its way when the server refused, as for a number it cannot text: the user may correct the number
    // and ask again at once.
    if (!reply.ok()) {
        isOver = _wasOver;
        _isWaiting = false;
        updateSendButton();
        return showToast(reply.problem());
    }
    showToast(reply.msg());
    fixedTime = countdownSeconds;
    Timers::every(1, bind(&PhoneCodePage::tick), Clock::Real);
    // The first tick is made by hand so that the label changes at once. With `countdownSeconds` at
    // 60 it shows "59s" now and "0s" after 59 seconds; the tick at 60 seconds ends the wait.
    tick();
}

void PhoneCodePage::tick() {
    Text& label = authCodeBtn->node().at<Text>("Text");
    if (--fixedTime >= 0)
        return label.setText(fmt::format("{}s", fixedTime));

    // The timer repeats until it is cancelled; otherwise it would run this ending again every
    // second.
    cancelCall(&PhoneCodePage::tick);
    label.setText("发送验证码");
    isOver = true;
    _isWaiting = false;
    updateSendButton();
    // Comes last, so that the hook finds the waiting over and the button up to date.
    onCountdownOver();
}

bool PhoneCodePage::isFilledIn() {
    // Refuses without a message: a login is already running, or the number is not valid.
    if (_isLoggingIn || !isPhoneNumber())
        return false;
    if (code().empty())
        showToast("验证码为空");
    return !code().empty();
}

void PhoneCodePage::awaitLogin(std::string spinnerText) {
    _isLoggingIn = true;
    showSpinner(std::move(spinnerText), node());
}

bool PhoneCodePage::completeLogin(const APIReply& reply) {
    _isLoggingIn = false;
    hideToast();
    // `logIn` runs only for a good reply. If it still returns false, the reply lacked a uid or a
    // token, and the user gets the general network message.
    if (!reply.ok() || !UserHelper::Instance().logIn(reply.data())) {
        showToast(reply.ok() ? "网络错误" : reply.problem());
        return false;
    }
    for (const UIName page : {UIName::PhoneNumberPanel, UIName::SigninPanel})
        PanelManager::Instance().ClosePanelWidthAnim(page);
    // Sent after `logIn` has stored the user, so that listeners already see the new login.
    EventManager::Instance().Send("Login");
    return true;
}

} // namespace app
