// The one optional configuration file: the product's name, the servers it talks to, and the keys of outside services.
#pragma once

#include "base/Json.h"
#include "base/OrderedMap.h"

#include <string>

namespace base {

/// Read from $STRUMBOOK_CONFIG, or else from "config.json" in the data folder. Every member may be left out:
///
///     {"productName": "弹唱本",
///      "hosts": {"api": "https://api.example.org", "catalogue": "…", "log": "…", "web": "…"},
///      "keys": {"guestToken": "…"}}
struct Config {
    std::string productName = "弹唱本";
    std::string version = "1.0.0";
    std::string bundleId = "org.strumbook.app";
    /// Scheme and host by role, with no closing slash. When there are none, the launch starts the local server and
    /// enters its address under "api".
    StringMap hosts;
    StringMap keys;

    /// The host of that role, or else the one of "api".
    std::string host(std::string_view role) const { return hosts.get(role, hosts.get("api")); }

    static Config fromJson(const Json& json);
    /// The defaults when there is no file. A file that is no JSON object is logged as an error and ignored.
    static Config load();
};

/// The configuration of this process, loaded at first use. Change it only before other threads read it.
Config& config();

} // namespace base
