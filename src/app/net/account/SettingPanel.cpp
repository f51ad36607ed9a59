// The settings page: profile, push switch, caches, and the ways out of the account.
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/SlidingPage.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/native/host/NativeBridgeHelper.h"
#include "app/net/APIRequest.h"
#include "app/net/ImageLoader.h"
#include "app/net/UserHelper.h"
#include "app/net/account/SignOut.h"
#include "base/Config.h"
#include "base/Paths.h"
#include "engine/graphics/Text.h"
#include "engine/http/HttpCache.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace app {
namespace {

// The cache folder lies within the data folder.
std::string cacheSize() {
    return fmt::format("{:.2f}M", folderSize(dataFolder()) / (1024.0 * 1024.0));
}

} // namespace

class SettingPanel : public SlidingPage {
public:
    static void describe(Schema<SettingPanel> schema) {
        SlidingPage::describe(schema);
        schema.field("rows", &SettingPanel::_rows)
            .handler("open", &SettingPanel::open)
            .handler("openAbout", &SettingPanel::openAbout)
            .handler("chooseSex", &SettingPanel::chooseSex)
            .handler("setPush", &SettingPanel::setPush)
            .handler("clearCaches", &SettingPanel::clearCaches)
            .handler("askToLogOut", &SettingPanel::askToLogOut)
            .handler("openBluetoothTest", &SettingPanel::openBluetoothTest);
    }

private:
    void onCreate() override {
        _rows->at("Third").setActive(!ApplicationData::Instance().appleInReview);
        EventManager::Instance().Register("ReloadSetting", bind([this] {
                                              isChange = true;
                                              fill();
                                          }));
        // A guest who signs in from one of the rows comes back to their own profile. The login's reply holds no sex
        // and no push switch: until the record comes, those rows would show the defaults of a blank one.
        EventManager::Instance().Register("Login", bind([this] {
                                              fill();
                                              NativeBridgeHelper::UpdateUserInfoRequset(bind(&SettingPanel::fill));
                                          }));
        fill();
        logError("{}", UserHelper::Instance().UID());
    }

    void onDisable() override {
        if (isChange)
            EventManager::Instance().Send("ReloadMinePanel", {false});
    }

    Text& valueOf(const std::string& row) { return _rows->at<Text>(row + "/content/Text"); }

    void fill() {
        const UserData& user = *UserHelper::Instance().myUserData;
        ImageLoader::Instance().LoadImage(user.avatar_url, _rows->at<Image>("Avatar/content/Image"));
        valueOf("Nickname").setText(user.nickname);
        valueOf("Sex").setText(user.sex);
        _rows->at<Toggle>("Message/content/Toggle").setIsOnWithoutNotify(user.isReceive);
        valueOf("Clear").setText(cacheSize());
        valueOf("Version").setText(config().version);
    }

    // A page that needs an account.
    void open(const std::string& page) {
        if (UserHelper::checkLoginForAction())
            PanelManager::Instance().ShowPanleWithAnim(findUIName(page).value());
    }

    void openAbout() { PanelManager::Instance().ShowPanleWithAnim(UIName::AboutPanel); }
    void openBluetoothTest() { AISceneManager::Instance().Open("BLETest", ScreenOrientation::LandscapeLeft); }

    void chooseSex() {
        if (!UserHelper::checkLoginForAction())
            return;
        const Callback<void(std::string)> onChosen = bind(&SettingPanel::setSex);
        PanelManager::Instance().ShowPanle(UIName::SelectSexPanel, {},
                                           {UserHelper::Instance().myUserData->sex, onChosen});
    }

    void setSex(std::string sex) { save(&UserData::sex, sex, "user", {{"sex", sex == "男" ? "1" : "0"}}); }
    void setPush(bool isOn) { save(&UserData::isReceive, isOn, isOn ? "user?is_push=1" : "user?is_push=0", {}); }

    // Shows the new value at once, and takes it back if the server does not; what it takes is kept on the device.
    template <class Value>
    void save(Value UserData::*member, Value value, const std::string& url, const StringMap& fields) {
        const std::shared_ptr<UserData> user = UserHelper::Instance().myUserData;
        const Value before = std::exchange(*user.*member, value);
        if (before == value)
            return;
        fill();
        APIRequest::Create()->Send(Post, url, fields, [=, refill = bind(&SettingPanel::fill)](const APIReply& reply) {
            if (reply.ok()) {
                if (user == UserHelper::Instance().myUserData)
                    UserHelper::Instance().reSaveUserData();
                return;
            }
            *user.*member = before;
            refill();
            showToast(reply.problem());
        });
    }

    void clearCaches() {
        showToast("清理中");
        HttpCache::clear();
        for (const std::string name : {"audio", "bgt"}) {
            const Path folder = dataFolder() / name;
            logInfo("{}Path: {}", name, folder.string());
            if (folderExists(folder) && removePath(folder))
                logInfo("Delete {}Path", name);
            if (createFolder(folder))
                logInfo("CreateDirectory {}Path", name);
        }
        // The toast tells what the data folder still holds; the row, that the cache is empty now.
        showToast("清理缓存占用" + cacheSize());
        valueOf("Clear").setText("0M");
    }

    void askToLogOut() {
        constexpr int stay = 1;
        showDialog(
            "退出", "是否退出当前账号?", "退出", "取消",
            [](int button) {
                if (button == 0)
                    signOutTo("MusicLibraryPanel");
            },
            stay);
    }

    Ref<Node> _rows;
    bool isChange = false; ///< The profile was edited while the page was open.
};
REGISTER_COMPONENT(SettingPanel);

} // namespace app
