// Shows which of QQ and WeChat are bound to the account, and binds them.
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/SlidingPage.h"
#include "app/net/APIRequest.h"
#include "app/net/HostServices.h"
#include "app/net/UserHelper.h"

using namespace engine;

namespace app {

// Shows both bindings from the user record and carries out a new one in steps: bindAccount notes
// the tapped row and opens that provider's login, the host returns JSON to onHostResult, which
// posts it, and onReply marks the row. _binding carries the row across these steps, since the
// reply is not asked which one it was for.
class ThirdLoginBandingPanel : public SlidingPage {
public:
    static void describe(Schema<ThirdLoginBandingPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("qqRow", &ThirdLoginBandingPanel::_qqRow)
            .field("wxRow", &ThirdLoginBandingPanel::_wxRow)
            .handler("bindAccount", &ThirdLoginBandingPanel::bindAccount);
    }

private:
    void onStart() override {
        const UserData& user = *UserHelper::Instance().myUserData;
        // Only the value 1 counts as bound; any other shows the row as open for binding.
        show(*_qqRow, user.is_qq == 1);
        show(*_wxRow, user.is_wx == 1);
        hostServices.setBindingHandler(bind(&ThirdLoginBandingPanel::onHostResult));
    }

    // Sets both pairs of children on each call, one on and the other off, so it works whatever the
    // row showed before.
    static void show(Node& row, bool isBound) {
        for (const char* name : {"Light", "Finished"})
            row.at(name).setActive(isBound);
        for (const char* name : {"Nor", "Banding"})
            row.at(name).setActive(!isBound);
    }

    void bindAccount(Node& button) {
        // The button must sit directly in its row, as its parent is what gets compared: _qqRow
        // means QQ, and any other parent means WeChat.
        _binding = button.parent();
        hostServices.logInWith(_binding == _qqRow ? LoginProvider::QQ : LoginProvider::WeChat);
    }

    void onHostResult(const std::string& text) {
        const Json result = Json::parse(text);
        // Kept in a variable because it is tested before use: an empty token is sent as the text
        // "null".
        const std::string accessToken = result["accessToken"].asText();
        APIRequest::Create()->Send(Post, "third_login",
                                   {{"platform", result["platform"].asText()},
                                    {"openId", result["openId"].asText()},
                                    {"accessToken", accessToken.empty() ? "null" : accessToken},
                                    {"phone", UserHelper::Instance().TELPHONE()},
                                    {"nickname", result["nickname"].asText()}},
                                   bind(&ThirdLoginBandingPanel::onReply));
    }

    void onReply(const APIReply& reply) {
        // Comes first, since after the showToast below it would take away the message about the
        // problem.
        hideToast();
        if (reply.isSuccess)
            EventManager::Instance().Send("ReloadMinePanel");
        if (!reply.ok())
            showToast(reply.problem());
        else if (_binding)
            show(*_binding, true);
    }

    Ref<Node> _qqRow, _wxRow;
    Ref<Node> _binding; ///< The row whose binding is under way.
};
REGISTER_COMPONENT(ThirdLoginBandingPanel);

} // namespace app
