// The Mine tab: who is logged in, their counts, the ways to the other personal pages, and their lists.
#include "app/catalogue/HomeTabs.h"
#include "app/catalogue/Links.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/BasePanel.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "app/user/MineLists.h"
#include "app/user/TabPager.h"
#include "app/user/UserPieces.h"
#include "app/widgets/TextExtend.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Numbers.h"

using namespace engine;

namespace app {
namespace {

/// The message badge's least width, as the template draws it.
constexpr float badgeWidth = 44;

} // namespace

class MinePanel : public BasePanel {
public:
    static void describe(Schema<MinePanel> schema) {
        schema.field("pager", &MinePanel::_pager).handler("findScores", &MinePanel::findScores);
    }

    void InitUserData(bool isReloadOtherData) {
        const UserData& user = *UserHelper::Instance().myUserData;
        Node& top = node().at("TopPanel");
        ImageLoader::Instance().LoadImage(user.avatar_url, top.at<Image>("User/Clover/Image"));
        top.at<Text>("User/NickName").setText(user.nickname);
        TextExtend::ClipText(top.at<Text>("User/NickName"), 1, 300);
        showLevel(top.at("User/LevelPanel"), user.level);
        top.at<Text>("FansHorizontal/learnStatus/Value")
            .setText(user.learn_duration.empty() ? "0" : user.learn_duration);
        top.at<Text>("FansHorizontal/attention/Value").setText(toText(user.attention_count));
        top.at<Text>("FansHorizontal/fans/Value").setText(toText(user.fans_count));
        Text& count = top.at<Text>("Horizontal/notice/Value");
        count.setText(toText(user.message_count));
        // Two digits fit the badge as it is drawn; a longer count widens it, keeping its rounded ends clear.
        Node& badge = top.at("Horizontal/notice/Badge");
        const float width = std::max(badgeWidth, count.preferredWidth() + badge.size().y);
        for (Node* piece : {&badge, &count.node()})
            piece->setSize({width, piece->size().y});
        // The red badge is for what has not been read; the count counts the read ones too.
        const bool showsBadge = user.isRemind && user.message_count > 0;
        top.at("Horizontal/notice/Value").setActive(showsBadge);
        top.at("Horizontal/notice/Badge").setActive(showsBadge);
        top.at("Horizontal/notice/point").setActive(user.isRemind);
        _pager->node().at("Tabs/MyCollect").setActive(user.isScoreShow);
        _pager->node().at("Tabs/MyProduct").setActive(user.isPostShow);
        if (isReloadOtherData)
            node().require<MineLists>().reload();
        else
            node().require<MineLists>().showAllowed();
    }

    /// Fetches the user's record, then binds the header again, and reloads the lists too if asked. Showing the tab
    /// and a page's word that something changed often come in the same moment: one record answers both.
    void refresh(bool reloadsLists) {
        if (!UserHelper::Instance().isLogin())
            return;
        _reloadsLists = _reloadsLists || reloadsLists;
        if (std::exchange(_isFetching, true))
            return;
        NativeBridgeHelper::UpdateUserInfoRequset(bind([this] {
            _isFetching = false;
            InitUserData(std::exchange(_reloadsLists, false));
        }));
    }

private:
    void onCreate() override {
        showInstrument();
        EventManager::Instance().Register(HomeEvent::instrumentChanged,
                                          bind([this](const Args&) { showInstrument(); }));
        NativeBridgeHelper::Instance().onReceiveCommendRemoteNotificationCallback =
            bind([this] { _pager->SwitchCurView(2, 0.2f); });

        enum Gate { Open, Login };
        const auto entry = [this](const char* path, Gate gate, std::function<void()> action) {
            constexpr float safeTime = 2;
            ClickListener::Get(node().at("TopPanel").at(path), safeTime).onClick = [gate, action](Node&) {
                if (gate == Open || UserHelper::checkLoginForAction())
                    action();
            };
        };
        entry("User/changeInstrument/changeInstrumentObj", Open, [] { slideIn(UIName::InstrumentPanel, {"1"}); });
        entry("User/Clover", Login, [] { slideOverHome(UIName::EditPanel); });
        entry("FansHorizontal/learnStatus", Open, [] { slideOverHome(UIName::MyStudayInfoPanel); });
        entry("FansHorizontal/attention", Login, [] { openRelations(UserHelper::Instance().myUserData, 0, true); });
        entry("FansHorizontal/fans", Login, [] { openRelations(UserHelper::Instance().myUserData, 1, true); });
        entry("Horizontal/tools", Open, [] { slideOverHome(UIName::ToolPanel); });
        entry("Horizontal/setting", Open, [] { slideOverHome(UIName::SettingPanel); });
        entry("Horizontal/feedBack", Login, [] { slideOverHome(UIName::FeedbackPanel); });
        entry("Horizontal/notice", Login, [] {
            if (UserHelper::Instance().myUserData->message_count < 1)
                showToast("消息列表为空");
            else
                slideIn(UIName::MessageCenterPanel, {0});
        });
    }

    void onStart() override { InitUserData(true); }

    void onEnable() override { refresh(false); }

    /// The switch names the instrument in use.
    void showInstrument() {
        node()
            .at<Text>("TopPanel/User/changeInstrument/changeInstrumentObj/Instrument")
            .setText(ApplicationData::isGuitar() ? "吉他" : "尤克里里");
    }

    /// The empty lists' way to fill them: every one of them starts from a score.
    void findScores() { goToHomeTab(PanelIndex::MusicLibraryPanel); }

    Ref<TabPager> _pager;
    bool _isFetching = false;
    bool _reloadsLists = false;
};
REGISTER_COMPONENT(MinePanel);

/// Reloads the user's record when another page says that it has changed, and then the Mine page on its node.
class MinePanel_Process : public BasePanel {
    void onCreate() override {
        EventManager::Instance().Register(HomeEvent::reloadMine, bind(&MinePanel_Process::PanelProcess_ReloadMine));
    }

    void PanelProcess_ReloadMine(const Args& parameters) {
        node().require<MinePanel>().refresh(parameters.empty() || parameters[0].asBool());
    }
};
REGISTER_COMPONENT(MinePanel_Process);

} // namespace app
