// The app as a whole, for the programs that run it: its backend and its first scene.
#pragma once

#include "base/OrderedMap.h"
#include "engine/core/Signal.h"
#include "server/LocalServer.h"

#include <optional>

namespace app {

/// Comes to life with the first frame after its construction.
class App {
public:
    /// A scene that nothing in the app links to, with its parameters; "orientation=landscape" turns it.
    struct SceneRequest {
        std::string name;
        base::StringMap parameters;
    };

    struct Options {
        bool keepRequests = false; ///< See `server::LocalServer::requests`.
        /// Opened once the first-run pages are passed and home is ready.
        std::optional<SceneRequest> scene;
    };

    /// The scene of the options, until the launch has opened it.
    static inline std::optional<SceneRequest> startScene;

    /// Whether the local server was to run and could not start, as when the data folder can be neither written nor
    /// read; the app then works as with the server down, and tells the user once.
    static inline bool localServerFailed = false;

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
