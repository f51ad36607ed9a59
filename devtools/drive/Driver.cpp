/*
 * Turns script steps into calls on the running app. A step's command is looked up by name in a
 * registry that other files fill before main runs, and the command drives the app through frame(),
 * which lets pending replies and background work finish before advancing one frame. The waits are
 * built on waitUntil(), so they run through frame() too. The first exception the app logs is kept
 * and never cleared, so from then on step() and perform() throw.
 */
#include "devtools/drive/Driver.h"

#include "app/net/APIRequest.h"
#include "base/Paths.h"
#include "engine/core/Background.h"
#include "engine/http/HttpCall.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "platform/host/Activity.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <map>

namespace drive {

using namespace engine;

namespace {

// Built on first use, because `Commands` constants in other files register during static
// initialisation, whose order across files is not fixed.
auto& registry() {
    static std::map<std::string, Command> commands;
    return commands;
}

} // namespace

Commands::Commands(std::initializer_list<Command> commands) {
    // emplace keeps the first command of a name; a later one with the same name is dropped.
    for (const Command& command : commands)
        registry().emplace(command.name, command);
}

StringMap pairsOf(const Step& step, int first) {
    StringMap pairs;
    for (int index = first; index < step.size(); ++index) {
        const std::string& pair = step.text(index);
        // Splits at the first "=", so "url=a?b=c" gives the key "url" and the value "a?b=c".
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            fail("{} is not KEY=VALUE", pair);
        pairs.set(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return pairs;
}

Driver::Driver()
    : variables{{"CONTENT", contentFolder()}, {"GENERATED", generatedFolder()}, {"DATA", dataFolder()}},
      _log([this](const LogLine& line) {
          // `_exception` and `_log` are declared before `_app`, so what the app logs while it is
          // being constructed is caught too.
          if (line.level == LogLevel::Exception && !_exception)
              _exception = line.text;
      }) {
    if (const auto recordings = environmentVariable("STRUMBOOK_RECORDINGS"))
        variables.set("RECORDINGS", *recordings);
    app::App::onTextMessage.add([this](const server::TextMessage& message) { variables.set("CODE", message.code); });
    platform::host::activity().onLinkOpened.add([this](const std::string& url) { variables.set("LINK", url); });
    if (const server::LocalServer* const local = _app.localServer())
        variables.set("SERVER", local->address());
}

void Driver::frame() {
    settle();
    step();
}

void Driver::settle() {
    constexpr double patienceSeconds = 15;
    server::LocalServer* const local = _app.localServer();
    HttpClient::settle(patienceSeconds,
                       local ? [local](int port) { return local->isHolding(port); } : HttpClient::IsHeld());
    Background::settle();
}

void Driver::step() {
    Application::step(frameSeconds);
    if (_exception)
        fail("the app logged an exception: {}", *_exception);
}

void Driver::wait(double seconds) {
    // The condition never holds, so the false that comes back is the normal end and is ignored.
    waitUntil([] { return false; }, seconds);
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the clock: one that already holds costs no frame, and one met
    // by the last frame still counts.
    for (const double end = Time::now(Clock::Real) + seconds; !condition(); frame())
        if (Time::reached(end, Clock::Real))
            return false;
    return true;
}

void Driver::waitForHome() {
    const auto isHome = [](const Ref<Scene>& scene) { return scene->name() == "HomeScene" && scene->isLoaded(); };
    if (!waitUntil([&] { return std::ranges::any_of(Scenes::all(), isHome); }, 60))
        fail("the home scene did not open");
    frame();
}

bool Driver::waitForNewScene(std::string_view name, const Ref<Scene>& before) {
    return waitUntil([&] {
        const Scene& now = Scenes::active();
        return now.name() == name && now.isLoaded() && (!before || &now != before.get());
    });
}

void Driver::perform(const Step& step) {
    const auto found = registry().find(step.command());
    if (found == registry().end())
        fail("unknown command \"{}\"", step.command());
    found->second.run(*this, step);
    // A command may log an exception without running a frame, which step() would not have seen.
    if (_exception)
        fail("the app logged an exception: {}", *_exception);
}

server::LocalServer& Driver::server() {
    if (!_app.localServer())
        fail("the app talks to configured hosts, not to the local server");
    return *_app.localServer();
}

Json Driver::request(HttpMethod method, const std::string& path) {
    // Shared with the callback, since a reply may still arrive after the wait has given up and
    // this call has thrown.
    const auto result = std::make_shared<std::optional<app::APIReply>>();
    app::APIRequest::Create()->Send(method, path, {}, [result](const app::APIReply& reply) { *result = reply; });
    if (!waitUntil([&] { return result->has_value(); }) || !(*result)->ok())
        fail("{} failed: {}", path, *result ? (*result)->problem() : "no reply");
    frame();
    return (*result)->data();
}

void Driver::needRenderer() {
    if (_renderer)
        return;
    // Room for the screen whole, either way up.
    _surface.emplace(GlSurface::Kind::Offscreen, "", std::max(Screen::width(), Screen::height()));
    _renderer.emplace();
}

void Driver::drawWhole() {
    needRenderer();
    // Read on each call, so a turned screen is drawn at its new size: 1080 by 1920 and 1920 by
    // 1080 both fit a surface of 1920.
    const PixelSize size(Screen::width(), Screen::height());
    _renderer->invalidate();
    _renderer->draw(size);
    SDL_GL_SwapWindow(_surface->handle());
    glFinish();
}

} // namespace drive
