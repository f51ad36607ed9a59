// What the local server needs from the program that runs it.
#pragma once

#include "base/Files.h"

#include <cstdint>
#include <functional>
#include <string>

namespace server {

/// A login code on its way to the user's phone.
struct TextMessage {
    std::string phone;
    std::string code;
    std::string text; ///< The whole message, to be shown as it is.
};

/// The functions are called on the server's threads, one call at a time.
struct ServerOptions {
    /// The server keeps its state in "server" under this folder and finds the user's own scores in "library".
    /// By default the app's data folder.
    base::Path dataFolder;
    /// Unix seconds; by default the system's.
    std::function<int64_t()> clock;
    /// Called on one of the server's threads, before the request for a code is answered. Without it, no code can be
    /// sent.
    std::function<void(const TextMessage&)> sendTextMessage;
    bool keepRequests = false;
};

} // namespace server
