// What the sign-in and the phone binding page share: a phone number, a code sent to it, and the login that follows.
#pragma once

#include "app/core/pages/BasePanel.h"
#include "app/net/APIReply.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace app {

class PhoneCodePage : public BasePanel {
public:
    static void describe(engine::Schema<PhoneCodePage> schema);

protected:
    void onCreate() override;
    void onDisable() override;

    virtual bool isPhoneNumber() const = 0;
    virtual void onCountdownOver() {}

    /// These three are without blanks, and the zone without its "+".
    std::string phone() const;
    std::string code() const;
    std::string zone() const;

    /// `path` is "code" or "voice_code".
    void requestCode(const std::string& path);
    /// Shows whether the number is valid.
    void checkPhone();
    /// Whether the form can be sent; says so when the code is missing. False while a login sent from this page has not
    /// been answered, as a code is good for one login only: a second would be refused after the first had let the user
    /// in.
    bool isFilledIn();
    /// Shows the spinner on this page, so that it goes with the page when the user leaves before the answer comes.
    void awaitLogin(std::string spinnerText);
    /// Logs in and closes both pages, or shows why not.
    bool completeLogin(const APIReply& reply);

    engine::Ref<engine::Text> countryCode;
    bool isOver = false; ///< A countdown has run out.

private:
    void sendCode() { requestCode("code"); }
    void onPhoneTyped();
    void checkCode();
    void onCodeReply(const APIReply& reply);
    void tick();
    void updateSendButton();

    static constexpr int countdownSeconds = 60;

    engine::Ref<engine::InputField> phoneField, authCodeField;
    engine::Ref<engine::Button> authCodeBtn;
    engine::Ref<engine::Node> topError, bottomError;
    int fixedTime = countdownSeconds;
    bool _isWaiting = false;   ///< For the reply or the end of the countdown.
    bool _wasOver = false;     ///< What `isOver` was before the code was asked for, for a request that fails.
    bool _isLoggingIn = false; ///< A login has been sent and not answered.
};

} // namespace app
