// Who is logged in, kept across launches.
#pragma once

#include "app/core/Singleton.h"
#include "app/net/APIReply.h"
#include "app/net/UserData.h"

namespace app {

class UserHelper : public Singleton<UserHelper> {
public:
    /// Restores the stored login.
    UserHelper();

    /// The gate before an action that needs an account: when nobody is logged in, opens the sign-in page.
    static bool checkLoginForAction();

    bool isLogin() const { return isLoggedIn; }
    int uid() const { return isLoggedIn ? myUserData->uid : 0; }
    std::string UID() const { return std::to_string(uid()); }
    /// The guest token while nobody is logged in.
    std::string TOKEN() const;
    std::string TELPHONE() const { return isLoggedIn ? myUserData->telphone : ""; }
    const std::string& getUserName() const { return myUserData->nickname; }
    const std::string& getUserAvatar() const { return myUserData->avatar_url; }
    const std::string& getInstitutions_id() const { return myUserData->institutions_id; }
    std::string getSavedPhone() const;
    /// Whether this is the account of the store's reviewers.
    bool isAppleAccount() const;

    /// Takes the "data" of a login reply, saves the login and joins messaging. False when it lacks a uid or a token.
    bool logIn(const base::Json& data);
    void SetLoginData(std::shared_ptr<UserData> userData, bool saveLocal);
    /// After the profile has changed on the server: keeps its texts on the device too. Signed out, it does nothing.
    void reSaveUserData();
    /// Wipes the settings of every feature with the login.
    void LogOut();
    /// Drops the login when messaging has reported it taken over by another device.
    bool checkEmchatConflict();

    int GetCustomOpernTypeInt(const std::string& score_id) const;
    void DeleteCustomOpernTypeInt(const std::string& score_id);
    void SetCustomOpernData(const std::string& score_id, std::string json, bool localTestData = false);
    /// The stored chord grades. With a callback, also asks the server for fresh ones.
    std::string GetCustomOpernData(const std::string& score_id, APIResponseCallback callback = {}) const;

    /// Never null; pages share it and change it in place.
    std::shared_ptr<UserData> myUserData = std::make_shared<UserData>();

private:
    void restore();
    /// The record's texts into the settings, unsaved.
    void storeProfile() const;

    bool isLoggedIn = false;
};

} // namespace app
