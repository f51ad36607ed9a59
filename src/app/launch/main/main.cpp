// Strumbook in its window.
#include "app/launch/App.h"
#include "base/Config.h"
#include "engine/runtime/Application.h"

int main() {
    try {
        const app::App app({});
        engine::Application::runInWindow(base::config().productName);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Strumbook cannot start: {}\n", error.what());
        return 1;
    }
}
