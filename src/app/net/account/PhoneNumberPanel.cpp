// Binds a phone number to a WeChat or QQ account that has none, and so completes its login. Takes the account's uid.
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/net/APIRequest.h"
#include "app/net/HostServices.h"
#include "app/net/account/PhoneCodePage.h"

#include <regex>

using namespace engine;

namespace app {

// Ties the typed number to the uid in parameter[0], and the same reply completes the login:
// bindPhone checks the form, starts the spinner and posts, and onBound hands the answer to the
// base page's completeLogin.
class PhoneNumberPanel : public PhoneCodePage {
public:
    static void describe(Schema<PhoneNumberPanel> schema) {
        PhoneCodePage::describe(schema);
        schema.handler("bindPhone", &PhoneNumberPanel::bindPhone).handler("close", &PhoneNumberPanel::close);
    }

private:
    void update() override {
        if (takeKey(*this, Key::Escape))
            close();
    }

    bool isPhoneNumber() const override {
        // Static, so the pattern is compiled once, on the first call. regex_match wants the whole
        // text to fit: 138 and eight more digits pass, while 120 and eight digits fail at the
        // prefix.
        static const std::regex phoneRegex(R"((13\d|14[57]|15[0-35-9]|17[035-8]|18\d|166|198|199)\d{8})");
        return std::regex_match(phone(), phoneRegex);
    }

    void bindPhone() {
        if (!isFilledIn())
            return;
        awaitLogin("正在绑定");
        APIRequest::Create()->Send(Post, "bind_phone",
                                   {{"uid", parameter[0].asText()}, {"phone", phone()}, {"code", code()}},
                                   bind(&PhoneNumberPanel::onBound));
    }

    void onBound(const APIReply& reply) {
        // A refused binding stops here, so the push is redelivered only to a user who is logged
        // in.
        if (completeLogin(reply))
            hostServices.redeliverPush();
    }

    void close() { PanelManager::Instance().closePage(node(), true); }
};
REGISTER_COMPONENT(PhoneNumberPanel);

} // namespace app
