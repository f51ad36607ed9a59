// A running server on a fresh folder, with a clock and a phone that the test holds.
#pragma once

#include "server/LocalServer.h"
#include "tests/server/Client.h"
#include "tests/support/SentCode.h"

#include <gmock/gmock.h>

namespace base {
inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.dump();
}
} // namespace base

namespace server {

MATCHER(IsOk, "") {
    return arg["error"] == Json(0);
}

/// With words for the user, and not with the code that wipes the app's settings.
MATCHER(IsRefused, "") {
    return arg["error"].asInt() != 0 && arg["error"].asInt() != 40001 && !arg["msg"].asText().empty();
}

/// One member of each item, as text.
inline std::vector<std::string> column(const Json& items, std::string_view key) {
    std::vector<std::string> values;
    for (const Json& item : items)
        values.push_back(item[key].asText());
    return values;
}

class ServerTest : public testing::Test {
protected:
    static constexpr int64_t day = 24 * 3600;
    static inline const std::string picture = "\x89PNG a picture";

    ServerTest() { start(); }

    void start() {
        server.reset();
        server.emplace(ServerOptions{.dataFolder = folder.path(),
                                     .clock = [this] { return now.load(); },
                                     .sendTextMessage = [this](const TextMessage& sent) { _code.keep(sent.code); },
                                     .keepRequests = true});
        guest.address = server->address();
    }

    std::string askForCode(const std::string& phone, const std::string& zone = "86") {
        EXPECT_THAT(guest.post("code?zone=" + zone + "&phone=" + phone), IsOk());
        return _code();
    }

    Client clientOf(const Json& login) const {
        EXPECT_THAT(login, IsOk());
        return {server->address(), login["data"]["uid"].asText(), login["data"]["token"].asText()};
    }

    Client logIn(const std::string& phone = "13800138000", const std::string& zone = "86") {
        return clientOf(guest.post("login?phone=" + phone + "&code=" + askForCode(phone, zone)));
    }

    base::TemporaryFolder folder;
    std::atomic<int64_t> now = 1'591'185'600; // Noon on Wednesday, 3 June 2020.
    std::optional<LocalServer> server;
    Client guest;

private:
    support::SentCode _code;
};

} // namespace server
