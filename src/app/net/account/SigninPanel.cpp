// The login page: by a code sent to the phone, or through WeChat or QQ.
#include "app/catalogue/Links.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/net/APIRequest.h"
#include "app/net/HostServices.h"
#include "app/net/account/PhoneCodePage.h"
#include "base/Text.h"
#include "base/Url.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace app {
namespace {

// Builds the login form on the shared phone page and takes logins by two paths that meet in
// onLoginReply: logIn posts the phone and the code, while a WeChat or QQ login started through
// hostServices comes back as the "third_login_success" event. This table fills the country list,
// and the code of the picked cell becomes the zone that decides how isPhoneNumber judges the
// number. A voice code can be had only once a countdown has run out.
constexpr std::pair<const char*, int> countries[] = {{"中国大陆", 86},
                                                     {"中国香港", 852},
                                                     {"中国澳门", 853},
                                                     {"中国台湾", 886},
                                                     {"美国", 1},
                                                     {"加拿大", 1},
                                                     {"英国", 44},
                                                     {"德国", 49},
                                                     {"法国", 33},
                                                     {"泰国", 66},
                                                     {"日本", 81},
                                                     {"韩国", 82},
                                                     {"瑞典", 46},
                                                     {"俄罗斯", 7},
                                                     {"新加坡", 65},
                                                     {"马来西亚", 60},
                                                     {"澳大利亚", 61},
                                                     {"菲律宾", 63},
                                                     {"新西兰", 64},
                                                     {"西班牙", 34},
                                                     {"意大利", 39},
                                                     {"爱尔兰", 353},
                                                     {"阿拉伯联合酋长国", 971}};

} // namespace

class SigninPanel_Process : public PhoneCodePage {
public:
    static void describe(Schema<SigninPanel_Process> schema) {
        using Self = SigninPanel_Process;
        PhoneCodePage::describe(schema);
        schema.field("agreementToggle", &Self::agreementToggle)
            .field("SmsVerificationCodeObj", &Self::SmsVerificationCodeObj)
            .field("countryCodeScrollView", &Self::countryCodeScrollView)
            .field("countryCell", &Self::_countryCell)
            .field("wechatObj", &Self::wechatObj)
            .field("qqObj", &Self::qqObj)
            .field("thirdLoginTextObj", &Self::thirdLoginTextObj)
            .handler("showCountries", &Self::showCountries)
            .handler("pickCountry", &Self::pickCountry)
            .handler("requestVoiceCode", &Self::requestVoiceCode)
            .handler("logIn", &Self::logIn)
            .handler("logInWithWeChat", &Self::logInWithWeChat)
            .handler("logInWithQQ", &Self::logInWithQQ)
            .handler("openTerms", &Self::openTerms)
            .handler("openPrivacyPolicy", &Self::openPrivacyPolicy)
            .handler("close", &Self::close);
    }

private:
    void onCreate() override {
        PhoneCodePage::onCreate();
        // Each entry gets its own copy of the template cell under the same parent, so 852 is shown
        // as "+852". pickCountry later reads that label back, "+" included, and zone() gives it
        // without the sign.
        for (const auto& [name, callingCode] : countries) {
            Node& cell = _countryCell->clone(_countryCell->parent());
            cell.at<Text>("Name").setText(name);
            cell.at<Text>("Code").setText(fmt::format("+{}", callingCode));
            // Set on the copy, so that it shows even when the template itself is kept hidden.
            cell.setActive(true);
        }

        // While in_review is set, both buttons stay hidden whatever is installed, as the && below
        // ends before the host is asked.
        const bool offersOthers = !ApplicationData::Instance().in_review;
        wechatObj->setActive(offersOthers && hostServices.isInstalled(LoginProvider::WeChat));
        qqObj->setActive(offersOthers && hostServices.isInstalled(LoginProvider::QQ));
        // Reads back what the two lines above have set, so it has to follow them. One provider is
        // enough: with only QQ installed the text still shows.
        thirdLoginTextObj->setActive(wechatObj->activeSelf() || qqObj->activeSelf());
        // Whoever agreed on the first consent page is not asked a second time; the tick can still be taken back.
        agreementToggle->setIsOnWithoutNotify(ApplicationData::Instance().android_mobile_agreement == 1);

        // For as long as the page lives: the binding page may cover it when the login comes through.
        EventManager::Instance().Register("third_login_success", bind([this](const Args& args) {
                                              // Packs the event's flag and text into an APIReply,
                                              // so that a login through WeChat or QQ ends in the
                                              // same handler as one by code.
                                              onLoginReply(APIReply(args[0].asBool(), args[1].asText()));
                                          }));
    }

    void update() override {
        // With the country list open, Escape closes only the list, and it takes another press to
        // leave the page. Enter is left untaken while the list is open, because the list is tested
        // before takeKey is called.
        if (takeKey(*this, Key::Escape))
            countryCodeScrollView->activeSelf() ? showCountries(false) : close();
        // As on any form, Enter sends it, also once the focus has gone to the agreement's tick.
        else if (!countryCodeScrollView->activeSelf() && takeKey(*this, Key::Enter))
            logIn();
    }

    // Only zone 86 has a length to meet, eleven characters. Under another zone this answers true
    // for whatever is typed, even for nothing.
    bool isPhoneNumber() const override { return zone() != "86" || characterCount(phone()) == 11; }
    // Once shown it stays: nothing in this class hides it again.
    void onCountdownOver() override { SmsVerificationCodeObj->setActive(true); }

    void showCountries(bool shown) {
        // A field below keeps no focus: what is typed, and the first Escape, would go to it unseen.
        if (shown)
            EventSystem::setSelected({});
        countryCodeScrollView->setActive(shown);
    }

    void pickCountry(Node& cell) {
        showCountries(false);
        countryCode->setText(cell.at<Text>("Code").text());
        // Has to come after the new code is set, because the same digits may change their verdict:
        // eight of them fail under 86 and pass under 852.
        checkPhone();
    }

    void requestVoiceCode() {
        // Before a countdown has run out the user gets the toast and no request goes out.
        if (isOver)
            requestCode("voice_code");
        else
            showToast("请稍等, 注意接听电话!");
    }

    void logIn() {
        // Asked before the form is looked at: without the tick the toggle shakes, the toast names
        // the two documents, and neither the code check nor the request is reached.
        if (!agreementToggle->isOn()) {
            tween(agreementToggle->node()).shake(0.15f, Vec2(10)).loops(2, Loop::Yoyo);
            return showToast("请先阅读并勾选同意《用户使用条款》和《隐私政策》");
        }
        if (!isFilledIn())
            return;
        // From the sending until the answer, isFilledIn gives false, so a second Enter or tap ends
        // at the check above.
        awaitLogin("正在登录");
        // Phone and code go into the query of the address; the empty braces are the form fields,
        // of which this request has none.
        APIRequest::Create()->Send(Post, withQuery("login", {{"phone", phone()}, {"code", code()}}), {},
                                   bind(&SigninPanel_Process::onLoginReply));
    }

    void onLoginReply(const APIReply& reply) {
        // On a refusal completeLogin has already told the user why, so the page stays as it is.
        // What follows needs a login: the profile page reloads for the new user, and the push is
        // delivered again.
        if (!completeLogin(reply))
            return;
        EventManager::Instance().Send("ReloadMinePanel", {true});
        hostServices.redeliverPush();
    }

    void logInWithWeChat() { hostServices.logInWith(LoginProvider::WeChat); }
    void logInWithQQ() { hostServices.logInWith(LoginProvider::QQ); }
    void openTerms() { openLink(ApplicationData::Instance().user_agreement_url); }

    void openPrivacyPolicy() { openLink(ApplicationData::Instance().privacy_agreement); }

    void close() { PanelManager::Instance().closePage(node()); }

    Ref<Toggle> agreementToggle;
    Ref<Node> SmsVerificationCodeObj;
    Ref<Node> countryCodeScrollView, _countryCell;
    Ref<Node> wechatObj, qqObj, thirdLoginTextObj;
};
REGISTER_COMPONENT(SigninPanel_Process);

} // namespace app
