// Runs the real app on a virtual clock, and keeps the commands that scripts are made of.
#pragma once

#include "app/launch/App.h"
#include "base/Json.h"
#include "devtools/drive/script/Script.h"
#include "engine/graphics/Renderer.h"
#include "engine/http/HttpMessage.h"
#include "engine/scene/Scenes.h"
#include "engine/window/GlSurface.h"

namespace drive {

class Driver {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    Driver();

    /// Settles, then steps. Throws `StepFailure` when the app has logged an exception.
    void frame();
    /// Waits for the replies that are due and for the work handed to other threads, as though time had passed. A
    /// reply that the local server holds back is not due until it is let go.
    void settle();
    /// One frame of the app on the UI thread.
    void step();
    void wait(double seconds);
    /// Runs frames until the condition holds; false when it still does not after `seconds`.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 5);
    /// Until the launch is over and the home scene has started.
    void waitForHome();
    /// Until a scene of that name, other than `before`, is loaded and showing. A scene opened over one of the same
    /// name is a new scene: the next steps are for it, not for the one going. False when it has not after 5 s.
    bool waitForNewScene(std::string_view name, const engine::Ref<engine::Scene>& before);

    void perform(const Step& step);

    server::LocalServer& server();
    /// Asks the server as the app would, and gives the reply's "data". A refusal fails the step.
    base::Json request(engine::HttpMethod method, const std::string& path);
    /// Drawing is set up only for the scripts that look.
    void needRenderer();
    bool draws() const { return _renderer.has_value(); }
    /// Draws the screen whole into the hidden window, in the phone's own pixels, and waits until the driver is done.
    void drawWhole();

    /// What $NAME stands for: RECORDINGS, CONTENT, DATA, SERVER (the local server's address), CODE (the last login
    /// code sent) and LINK (the last opened).
    base::StringMap variables;

private:
    std::optional<std::string> _exception;
    base::LogSubscription _log;
    std::optional<engine::GlSurface> _surface;
    std::optional<engine::Renderer> _renderer;
    app::App _app{{.keepRequests = true}};
};

struct Command {
    std::string name;
    std::function<void(Driver&, const Step&)> run;
};

/// A file adds its commands with `const Commands commands{{"name", function}, ...};`.
struct Commands {
    Commands(std::initializer_list<Command> commands);
};

/// The KEY=VALUE arguments from that one on.
base::StringMap pairsOf(const Step& step, int first);

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw StepFailure(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace drive
