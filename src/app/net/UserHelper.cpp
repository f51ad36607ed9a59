/*
 * Holds the login of the running app and mirrors it to the device. The constructor restores a
 * stored login; a new one passes from the server's reply into the shared user record, then into
 * the settings, with the token going to the credentials store instead. The login flag decides
 * whether uid, token and phone come from the record or from the values for a guest. Logging in or
 * out also resets the request headers and tells messaging.
 */
#include "app/net/UserHelper.h"

#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/net/ApiManager.h"
#include "app/net/HostServices.h"
#include "base/Config.h"
#include "base/Numbers.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace app {
namespace {

constexpr std::string_view loggedInKey = "KEY_IS_LOGGEDIN";
constexpr std::string_view uidKey = "KEY_UID";
constexpr std::string_view tokenKey = "KEY_TOKEN";
constexpr std::string_view phoneKey = "KEY_TELPHONE";
constexpr std::string_view avatarKey = "KEY_AVATAR";
constexpr std::string_view nicknameKey = "KEY_NICKNAME";
constexpr std::string_view conflictKey = "connect_conflict_flag";
const std::string customTypeKey = "KEY_CUSTOM_OPERN_TYPE_";
const std::string customDataKey = "KEY_CUSTOM_OPERN_DATA_";

// Read by both `restore` and `storeProfile`, so a text added here is saved and loaded alike. The
// uid and the token are not in it, since they are stored in other ways.
constexpr std::pair<std::string_view, std::string UserData::*> storedTexts[] = {
    {phoneKey, &UserData::telphone},
    {avatarKey, &UserData::avatar_url},
    {nicknameKey, &UserData::nickname},
    {"KEY_SEX", &UserData::sex},
    {"KEY_INSTITUTIONS_ID", &UserData::institutions_id}};

// An earlier version kept the token among the settings.
std::string storedToken() {
    const std::string exposed = settings().getString(tokenKey);
    if (exposed.empty())
        return Credentials::get(tokenKey).value_or("");
    // The copy in the settings goes only once the credentials store has taken the token. If that
    // fails, the copy stays and the next launch tries again.
    if (Credentials::set(tokenKey, exposed))
        settings().remove(tokenKey);
    return exposed;
}

} // namespace

UserHelper::UserHelper() {
    if (settings().has(loggedInKey))
        restore();
    if (!settings().has("SOUND-KEY"))
        settings().setInt("SOUND-KEY", 1);
}

void UserHelper::restore() {
    const std::optional<int> storedUid = parseInt(settings().getString(uidKey));
    const std::string token = storedToken();
    // With either part missing nothing is restored: the flag stays false and the record keeps its
    // defaults, so the app starts as a guest.
    if (!storedUid || token.empty())
        return;

    isLoggedIn = true;
    myUserData->uid = *storedUid;
    myUserData->token = token;
    for (const auto& [key, member] : storedTexts)
        *myUserData.*member = settings().getString(key);
    hostServices.logInToMessaging(*myUserData);
}

bool UserHelper::checkLoginForAction() {
    if (Instance().isLogin())
        return true;
    // Several lists of one page may ask at the same moment.
    if (!PanelManager::Instance().findPage(UIName::SigninPanel))
        PanelManager::Instance().ShowPanleWithAnim(UIName::SigninPanel);
    return false;
}

std::string UserHelper::TOKEN() const {
    // The guest token grants no rights; it only tells the server which app is asking.
    return isLoggedIn ? myUserData->token
                      : config().keys.get("guestToken", "strumbook:guest0000000000000000000000000000");
}

std::string UserHelper::getSavedPhone() const {
    return settings().getString(phoneKey);
}

bool UserHelper::isAppleAccount() const {
    // A configured value that is not a number parses to an empty optional, which equals no uid, so
    // the answer is then false.
    return parseInt(config().keys.get("reviewUid")) == myUserData->uid;
}

bool UserHelper::logIn(const Json& data) {
    const UserData user{.uid = data["uid"].asInt(),
                        .token = data["token"].asText(),
                        .nickname = data["nickname"].asText(),
                        .avatar_url = data["avatar_url"].asText(),
                        .telphone = data["phone"].asText()};
    // A uid of 0 stands for nobody, as in `uid()`. The check comes before anything is stored, so a
    // refused reply leaves the present login as it was.
    if (user.uid == 0 || user.token.empty())
        return false;
    SetLoginData(std::make_shared<UserData>(user), true);
    hostServices.logInToMessaging(user);
    return true;
}

void UserHelper::SetLoginData(std::shared_ptr<UserData> userData, bool saveLocal) {
    // The flag and the record must be set before the saving below: `UID()` gives "0" while the
    // flag is false, and that is what would be stored.
    isLoggedIn = true;
    myUserData = std::move(userData);
    if (saveLocal) {
        // Without its token, the next launch would find nobody signed in.
        if (Credentials::set(tokenKey, myUserData->token).lackedRoom())
            showNoRoomToast();
        settings().setInt(loggedInKey, 1);
        settings().setString(uidKey, UID());
        storeProfile();
        // A conflict left from the login before would make `checkEmchatConflict` drop this new
        // one.
        settings().setInt(conflictKey, 0);
        settings().setInt("is_qq_bangding", myUserData->is_qq);
        settings().setInt("is_wx_bangding", myUserData->is_wx);
        settings().save();
    }
    APIRequest::resetNativeHeaders();
}

void UserHelper::reSaveUserData() {
    if (!isLoggedIn)
        return;
    storeProfile();
    settings().save();
    hostServices.updateMessagingUser(*myUserData);
}

void UserHelper::storeProfile() const {
    for (const auto& [key, member] : storedTexts)
        settings().setString(key, *myUserData.*member);
}

void UserHelper::LogOut() {
    // The record itself is left as it is; `uid()`, `TOKEN()` and `TELPHONE()` turn to their guest
    // values through this flag.
    isLoggedIn = false;
    // Before the wipe, which also takes what the app data may write when it is first made here.
    ApplicationData::Instance().forgetInstrument();
    settings().clear();
    settings().setString("firstLaunch", "true");
    settings().save();
    // The token is kept outside the settings, so clearing those does not remove it.
    Credentials::remove(tokenKey);
    APIRequest::resetNativeHeaders();
    hostServices.logOutOfMessaging();
    // Sent last, so that listeners which ask for the login find it gone already.
    EventManager::Instance().Send("RefreshLoginStatus");
}

bool UserHelper::checkEmchatConflict() {
    if (settings().getInt(conflictKey) != 1)
        return false;
    // Without this key the next launch skips `restore`. The other settings stay, among them the
    // phone number that `getSavedPhone` returns.
    settings().remove(loggedInKey);
    isLoggedIn = false;
    return true;
}

int UserHelper::GetCustomOpernTypeInt(const std::string& score_id) const {
    // Each score has a key of its own: the id "42" gives "KEY_CUSTOM_OPERN_TYPE_42".
    return settings().getInt(customTypeKey + score_id);
}

void UserHelper::DeleteCustomOpernTypeInt(const std::string& score_id) {
    settings().remove(customTypeKey + score_id);
}

void UserHelper::SetCustomOpernData(const std::string& score_id, std::string json, bool localTestData) {
    // While the app runs on local data, only calls marked as local test data may write, so other
    // data does not replace it.
    if (localTestData || !ApplicationData::useLocalBGTData)
        settings().setString(customDataKey + score_id, std::move(json));
}

std::string UserHelper::GetCustomOpernData(const std::string& score_id, APIResponseCallback callback) const {
    if (callback)
        ApiManager::GetCustomOpernData(score_id, std::move(callback));
    // The caller gets what is stored at this moment; the server's answer goes to the callback.
    return settings().getString(customDataKey + score_id);
}

} // namespace app
