#include "bench/LiveApp.h"

#include "app/core/pages/PanelManager.h"
#include "app/launch/App.h"
#include "base/Config.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "bench/Process.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "platform/host/Activity.h"

#include <SDL.h>
#include <sys/resource.h>

#include <filesystem>

namespace bench {
namespace {

using namespace engine;

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// What Mesa's software rasteriser has spent so far, its threads told by their names. A graphics card would do that
// work, so the app's own share is the rest.
double rasteriserSeconds() {
    double seconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        if (!base::readFile(task.path() / "comm").value_or("").starts_with("llvmpipe"))
            continue;
        // Nanoseconds on the processor come first.
        const std::vector<std::string> fields =
            base::split(base::readFile(task.path() / "schedstat").value_or(""), ' ');
        if (!fields.empty())
            seconds += base::parseDouble(fields.front()).value_or(0) / 1e9;
    }
    return seconds;
}

double residentMegabytes() {
    for (const std::string& line : base::splitLines(base::readFile("/proc/self/status").value_or("")))
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

bool isShown(std::string_view name) {
    return Scenes::find(name) != nullptr;
}

bool homeHasOpened() {
    return std::ranges::any_of(
        Scenes::all(), [](const Ref<Scene>& scene) { return scene->name() == "HomeScene" && scene->isLoaded(); });
}

// The first bar of tablature is drawn and nothing covers the screen.
bool scoreIsShown() {
    return Scenes::active().name() == "MultiScoreScene" && isShown("ccNode-0") && !isShown("LoadingScenePanel");
}

/// Through the window's own queue of events, as the mouse would.
void click(Vec2 screenPoint) {
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    const Vec2 point = glm::round(Screen::toWindow(screenPoint, size));
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.button = {.type = type,
                        .windowID = SDL_GetWindowID(window),
                        .button = SDL_BUTTON_LEFT,
                        .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                        .clicks = 1,
                        .x = static_cast<Sint32>(point.x),
                        .y = static_cast<Sint32>(point.y)};
        SDL_PushEvent(&event);
    }
}

void print(std::string_view name, double value) {
    fmt::print("{} {}\n", name, value);
    std::fflush(stdout);
}

class Probe : public Component {
public:
    static constexpr const char* song = "xiaoxingxing-guitar";
    /// The home scene moves by itself now and then: its banner slides every 5 s and its row of reminders steps every
    /// 7 s. Measured over a whole number of both, the idle figure is the scene's average, whatever the phase in which
    /// the window starts; a shorter window would count one of each and weigh the busiest seconds alone.
    static constexpr float settleSeconds = 5, idleSeconds = 35;

    void onStart() override { startTask(useTheApp()); }
    void update() override { ++_frames; }
    /// Counting the frames asks for none.
    std::optional<double> updateDueIn() const override { return std::nullopt; }

private:
    Task useTheApp() {
        co_await until(homeHasOpened);
        // Drawn and shown at the end of the frame in which it opened.
        co_await nextFrame();
        print("home", steadyNow());

        co_await seconds(settleSeconds, Clock::Real);
        const double idleStart = steadyNow(), idleProcessor = processorSeconds(), idleRasteriser = rasteriserSeconds();
        const int idleFrames = _frames;
        co_await seconds(idleSeconds, Clock::Real);
        const double idleTime = steadyNow() - idleStart;
        const double rasteriser = rasteriserSeconds() - idleRasteriser;
        print("idle", (processorSeconds() - idleProcessor - rasteriser) / idleTime);
        print("idle-rasteriser", rasteriser / idleTime);
        print("idle-frames", (_frames - idleFrames) / idleTime);
        print("home-resident", residentMegabytes());

        app::PanelManager::Instance().ShowPanle(app::UIName::SingleDetailPanel, {}, {Json(song)});
        co_await until([] { return isShown("Defult"); });
        co_await seconds(2, Clock::Real);
        const Ref<Node> button = Scenes::find("Defult");
        if (!button) {
            Application::quit();
            co_return;
        }
        const double tapped = steadyNow();
        click(button->worldRect().center());
        co_await until(scoreIsShown);
        co_await nextFrame();
        print("score", steadyNow() - tapped);

        co_await seconds(2, Clock::Real);
        print("resident", residentMegabytes());
        Application::quit();
    }

    int _frames = 0;
};

} // namespace

int runLiveApp() {
    try {
        platform::host::activity().connectToDesktop();
        const app::App app({});
        Node& probe = Node::create("BenchProbe");
        Scenes::keepAcrossLoads(probe);
        probe.addComponent<Probe>();
        Application::runInWindow(base::config().productName);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "The app cannot start: {}\n", error.what());
        return 1;
    }
}

} // namespace bench
