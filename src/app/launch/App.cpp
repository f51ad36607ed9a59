#include "app/launch/App.h"

#include "app/core/Singleton.h"
#include "app/score/play/AudioTake.h"
#include "base/Config.h"
#include "base/Files.h"
#include "base/Heap.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace app {

App::App(Options options) {
    keepFreedHeap();
    startScene = std::move(options.scene);
    // A kill in the middle of a save leaves its temporary file behind; the saved file itself is whole.
    if (const int removed = removeUnfinishedWrites(dataFolder()))
        logInfo("Removed {} unfinished writes", removed);
    AudioTake::removeLeftWavs();
    localServerFailed = false;
    if (config().hosts.empty()) {
        const auto deliver = [](const server::TextMessage& message) {
            MainQueue::post([message] { onTextMessage.emit(message); });
        };
        // On a full disk the database cannot be opened. The app then runs as with the server down, and says so, so
        // that what it keeps itself still serves and the next launch, with room again, finds everything.
        try {
            _server.emplace(server::ServerOptions{.clock = [] { return Time::unixMilliseconds() / 1000; },
                                                  .sendTextMessage = deliver,
                                                  .keepRequests = options.keepRequests});
            config().hosts.set("api", _server->address());
        } catch (const std::runtime_error& error) {
            logError("The local server cannot start: {}", error.what());
            localServerFailed = true;
        }
    }
    Scenes::load("LaunchScene");
}

App::~App() {
    Application::shutDown();
    SingletonBase::releaseAll();
    // The singletons may leave nodes, timers or posted work of their own behind; they are settled in turn.
    Application::shutDown();
    closeSettings();
}

} // namespace app
