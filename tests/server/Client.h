// A small HTTP client that talks to the server the way the app does.
#pragma once

#include "base/Json.h"
#include "base/OrderedMap.h"

namespace server {

using base::Json;
using base::StringMap;

struct Answer {
    bool isComplete = false; ///< False when the connection was refused or broke off.
    long status = 0;
    std::string body;
};

struct Client {
    std::string address;
    std::string uid = "0";
    std::string token = "guest";

    /// `target` is a whole URL, a path from the root, or one under "/v1/". With files, the form is multipart.
    Answer send(const std::string& method, const std::string& target, const StringMap& fields = {},
                const StringMap& files = {}, const std::string& range = "") const;

    Answer fetch(const Json& target) const { return send("GET", target.asText()); }
    /// These give the reply's whole envelope.
    Json get(const std::string& target, const StringMap& fields = {}) const;
    Json post(const std::string& target, const StringMap& fields = {}, const StringMap& files = {}) const;
};

} // namespace server
