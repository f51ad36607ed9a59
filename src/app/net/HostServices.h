// What requests, the login state and the shared pages need of the host. The host bridge lies above them, so the launch
// fills this in.
#pragma once

#include "app/net/UserData.h"
#include "base/OrderedMap.h"
#include "engine/core/Callback.h"

namespace app {

enum class LoginProvider { WeChat, QQ };

struct HostServices {
    engine::Callback<base::StringMap()> requestHeaders;
    engine::Callback<std::string()> channelName;
    engine::Callback<void(const UserData&)> logInToMessaging;
    engine::Callback<void(const UserData&)> updateMessagingUser;
    /// Also forgets the count of pending messages.
    engine::Action logOutOfMessaging;

    /// In the system's browser.
    engine::Callback<void(const std::string& url)> openUrl;
    /// The user has accepted the agreements, so the host may start its own services.
    engine::Action onAppStart;
    /// What the last crash left behind; "" when there was none.
    engine::Callback<std::string()> crashLog;
    engine::Action deleteCrashLog;

    engine::Callback<bool(LoginProvider)> isInstalled;
    /// The outcome comes as the event "third_login_success" or, with a user logged in, to the binding handler.
    engine::Callback<void(LoginProvider)> logInWith;
    engine::Callback<void(engine::Callback<void(const std::string& result)>)> setBindingHandler;
    /// Dispatches the push, if any, that arrived while nobody was logged in.
    engine::Action redeliverPush;
};

inline HostServices hostServices;

} // namespace app
