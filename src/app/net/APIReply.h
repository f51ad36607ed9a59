// The end of an API call, with its JSON envelope read.
#pragma once

#include "base/Json.h"
#include "engine/core/Callback.h"

namespace app {

struct APIReply {
    /// The codes that the app acts on.
    static constexpr int loginExpired = 40001;
    static constexpr int phoneNotBound = 10010;

    APIReply(bool isSuccess, std::string responseText);

    /// The server answered with a success status and an envelope, whatever its "error". False is a network error.
    bool isSuccess;
    /// The status was a success, but the body is no envelope.
    bool isGarbled = false;
    /// The body, or why there is none.
    std::string responseText;
    /// The whole envelope; missing without `isSuccess`.
    base::Json json;

    /// The server did what was asked.
    bool ok() const { return isSuccess && error() == 0; }
    /// The caller cancelled; nothing should be shown.
    bool aborted() const { return !isSuccess && responseText == "Aborted"; }

    int error() const { return json["error"].asInt(); }
    std::string msg() const { return json["msg"].asText(); }
    base::Json data() const { return json["data"]; }

    /// What to tell the user of a reply that is not `ok`: the server's message, or else `networkText`.
    std::string problem(std::string_view networkText = "网络错误") const;
};

using APIResponseCallback = engine::Callback<void(const APIReply&)>;

} // namespace app
