// The app as a whole, for the programs that run it: its backend and its first scene.
#pragma once

#include "engine/core/Signal.h"
#include "server/LocalServer.h"

#include <optional>

namespace app {

/// Comes to life with the first frame after its construction.
class App {
public:
    struct Options {
        bool keepRequests = false; ///< See `server::LocalServer::requests`.
    };

    /// On the UI thread: the local server has sent a login code.
    static inline engine::Signal<const server::TextMessage&> onTextMessage;

    explicit App(Options options);
    ~App();

    /// Null when hosts are configured.
    server::LocalServer* localServer() { return _server ? &*_server : nullptr; }

private:
    std::optional<server::LocalServer> _server;
};

} // namespace app
