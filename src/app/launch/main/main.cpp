// Strumbook in its window.
#include "app/launch/App.h"
#include "base/Config.h"
#include "base/Paths.h"
#include "engine/runtime/Application.h"
#include "platform/host/Activity.h"

int main() {
    try {
        platform::host::activity().connectToDesktop();
        const app::App app({});
        const auto logo = engine::Picture::load(base::contentFolder() / "art/common/logo.svg");
        engine::Application::runInWindow(base::config().productName, logo.value_or(engine::Picture()));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Strumbook cannot start: {}\n", error.what());
        return 1;
    }
}
