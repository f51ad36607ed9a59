// Strumbook in its window.
#include "platform/host/Activity.h"
#include "app/launch/App.h"
#include "base/Config.h"
#include "engine/runtime/Application.h"

int main() {
    try {
        platform::host::activity().connectToDesktop();
        const app::App app({});
        engine::Application::runInWindow(base::config().productName);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Strumbook cannot start: {}\n", error.what());
        return 1;
    }
}
