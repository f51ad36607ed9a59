// Deletes the account, once the user has accepted the risks twice.
#include "app/core/ApplicationData.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/SlidingPage.h"
#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"
#include "app/net/account/SignOut.h"

#include <utility>

using namespace engine;

namespace app {

class CancelAccountPanel : public SlidingPage {
public:
    static void describe(Schema<CancelAccountPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("checkmarkObj", &CancelAccountPanel::checkmarkObj)
            .field("riskStatementObj", &CancelAccountPanel::riskStatementObj)
            .handler("flipTick", &CancelAccountPanel::flipTick)
            .handler("confirm", &CancelAccountPanel::confirm)
            .handler("hideStatement", &CancelAccountPanel::hideStatement)
            .handler("removeAccount", &CancelAccountPanel::removeAccount);
    }

private:
    // The back key takes the risk statement away first, as its "再想想" does, and leaves the page only after.
    void update() override {
        if (riskStatementObj->activeSelf() && takeBackKey(*this))
            hideStatement();
        else
            SlidingPage::update();
    }

    void flipTick() { checkmarkObj->setActive(!checkmarkObj->activeSelf()); }
    void hideStatement() { riskStatementObj->setActive(false); }

    void confirm() {
        if (checkmarkObj->activeSelf())
            riskStatementObj->setActive(true);
        else
            showToast("请先阅读账号注销的风险提示，并勾选已清楚风险!");
    }

    // Not bound to the page: once the account is gone, the login must end whether or not the page is still there.
    // A second tap while the server has not answered sends nothing: its request would find the login gone and report
    // an error after the removal succeeded. A reply that comes once another user has signed in is not theirs to act on.
    void removeAccount() {
        if (std::exchange(_removing, true))
            return;
        const auto onReply = [page = Ref(this), asker = UserHelper::Instance().uid()](const APIReply& reply) {
            if (page)
                page->_removing = false;
            if (UserHelper::Instance().uid() == asker)
                onRemoved(reply);
        };
        APIRequest::Create()->Send(Post, "remove", {}, onReply);
    }

    static void onRemoved(const APIReply& reply) {
        if (!reply.isSuccess)
            return showToast(reply.isGarbled ? "数据异常！" : "网络错误");
        if (!reply.ok())
            return showToast("错误：" + reply.msg());
        signOutTo(ApplicationData::Instance().appleInReview ? "CoursePanel" : "MusicLibraryPanel");
        Timers::after(
            0.5f, [] { showToast("注销成功"); }, Clock::Real, "AccountTip");
    }

    Ref<Node> checkmarkObj, riskStatementObj;
    bool _removing = false; ///< A removal has been asked for and not answered yet.
};
REGISTER_COMPONENT(CancelAccountPanel);

} // namespace app
