// Strumbook in its window.
#include "app/launch/App.h"
#include "base/Config.h"
#include "base/Paths.h"
#include "engine/runtime/Application.h"
#include "platform/host/Activity.h"

namespace {

// Turns the command line into App::Options, creates the App and runs the window until it closes.
// The exit code is 0 after a normal run, 1 when an exception ends it and 2 when the arguments are
// refused, in which case nothing has been started.
constexpr std::string_view usage = "usage: strumbook [--scene NAME [KEY=VALUE ...]]\n";

/// Null after saying what is wrong with the arguments.
std::optional<app::App::Options> optionsOf(std::span<char*> arguments) {
    app::App::Options options;
    if (arguments.empty())
        return options;
    // The option has to come first and needs a name after it; "--scene" alone leaves one argument
    // and prints the usage.
    if (arguments.front() != std::string_view("--scene") || arguments.size() < 2) {
        fmt::print(stderr, "{}", usage);
        return std::nullopt;
    }
    app::App::SceneRequest scene{.name = arguments[1]};
    for (const std::string_view pair : arguments.subspan(2)) {
        // The first "=" divides the pair: "a=b=c" sets a to "b=c" and "a=" sets it to an empty
        // text, while "=b" is refused for want of a key.
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            fmt::print(stderr, "strumbook: \"{}\" is not KEY=VALUE\n{}", pair, usage);
            return std::nullopt;
        }
        scene.parameters.set(std::string(pair.substr(0, equals)), std::string(pair.substr(equals + 1)));
    }
    options.scene = std::move(scene);
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<app::App::Options> options = optionsOf(std::span(argv + 1, argc - 1));
    if (!options)
        return 2;
    try {
        platform::host::activity().connectToDesktop();
        // Lives to the end of the block, so its destructor shuts things down after the window loop
        // has returned, or while an exception is on its way out.
        const app::App app(*options);
        const auto logo = engine::Picture::load(base::contentFolder() / "art/common/logo.svg");
        engine::Application::runInWindow(base::config().productName, logo.value_or(engine::Picture()));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "Strumbook cannot start: {}\n", error.what());
        return 1;
    }
}
