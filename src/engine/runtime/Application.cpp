#include "engine/runtime/Application.h"

#include "base/Paths.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Renderer.h"
#include "engine/http/HttpCall.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/window/Window.h"

#include <algorithm>
#include <csignal>

namespace engine::Application {
namespace {

int targetFrameRate = 60;
/// Real seconds for which the end of the program waits for the server to receive what was sent last.
constexpr double sendsPatienceAtEnd = 3;
volatile std::sig_atomic_t quitting = false;

/// When the user last did something, and when the picture last changed.
struct Activity {
    double input = 0;
    double drawing = 0;
};

// Real seconds until something is due while the screen rests: a timer, a task, a tween that has yet to start or that
// runs unseen, a component's update or a call that another thread posted; 0 for something that needs the next frame
// or cannot tell when it is due, none when nothing is due.
std::optional<double> restSeconds() {
    std::optional<double> rest = Timers::restSeconds();
    for (const auto source : {&tasksRestSeconds, &tweensRestSeconds, &Lifecycle::restSeconds, &MainQueue::restSeconds})
        rest = Time::sooner(rest, source());
    return rest;
}

// Frames come less often while nothing moves, to spare the processor: a while after the last input, and a few frames
// after the last change on screen, so that a screen whose carousel slides now and then rests in between. A slide that
// starts in a resting frame is moved from the next frame on, which comes at the full rate. A tween on a shown node
// keeps the full rate for as long as it runs; after the last change, a tenth of a second at it is enough for anything
// that changes the picture ten times a second or more, and each frame of a longer wait would paint the same picture
// again. At rest the frames come at a slow pace while anything cannot tell when it is next due, and otherwise when the
// first thing is due; input and a thread's message end the wait early.
double frameSeconds(const Activity& last, double now) {
    constexpr double idleAfterInput = 3;
    constexpr double idleAfterDrawing = 0.1;
    constexpr int idleFrameRate = 12;
    // Whatever is due, a frame now and then looks at the world again.
    constexpr double longestRest = 1;
    if (now - last.input <= idleAfterInput || HttpClient::isBusy() || tweensAreMoving())
        return 1.0 / targetFrameRate;
    // Whatever changes the picture without a tween needs frames at once, and says so; nothing that is due later
    // than the drawing's tenth of a second needs that tenth at the full rate.
    const std::optional<double> rest = restSeconds();
    if (now - last.drawing <= idleAfterDrawing && rest && *rest < idleAfterDrawing)
        return 1.0 / targetFrameRate;
    return std::clamp(rest.value_or(longestRest), 1.0 / idleFrameRate, longestRest);
}

} // namespace

void step(double seconds) {
    // First, so that no reply arrives in the frame of its request.
    guarded([&] { HttpClient::pump(seconds); });
    Input::beginFrame();
    Frame::begin(seconds);
    guarded([&] { audioSystem().advance(seconds); });
    guarded(EventSystem::dispatch);
    Frame::update();
    updateTweens();
    updateLayouts();
    Frame::lateUpdate();
    fitCanvases();
    updateLayouts();
    Frame::end();
    settings().saveChanges();
}

void runInWindow(const std::string& title, const Picture& icon) {
    // Apart from the settings, which belong to the user who is signed in.
    Settings place(base::dataFolder() / "window.json");
    constexpr const char* scaleKey = "scale";
    Window window(title, place.getFloat(scaleKey, 1));
    if (!icon.empty())
        window.setIcon(icon);
    Renderer renderer;
    audioSystem().openDevices();
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { quitting = true; });

    double frameStart = Time::steadySeconds();
    Activity last{frameStart, frameStart};
    bool paused = false;
    while (!quitting) {
        // Input ends an idle wait, but never hurries a frame.
        do {
            const double due = frameStart + frameSeconds(last, frameStart);
            const Window::News news = window.readEvents(std::max(due - Time::steadySeconds(), 0.0));
            if (news.hadInput)
                last.input = Time::steadySeconds();
            if (news.needsRedraw)
                renderer.invalidate();
            if (news.focus)
                Frame::onFocusChanged().emit(*news.focus);
            quitting = quitting || news.closeRequested;
        } while (Time::steadySeconds() < frameStart + frameSeconds(last, frameStart) - 0.001 && !quitting);

        if (std::exchange(paused, window.isMinimized()) != window.isMinimized())
            Frame::setPaused(paused);
        const double now = Time::steadySeconds();
        step(now - std::exchange(frameStart, now));

        window.followScreen();
        window.keepDisplayAwake(Screen::keepsAwake());
        if (paused)
            continue;
        if (renderer.draw(window.pixelSize(), window.backBuffer())) {
            window.present(renderer.drawnParts());
            last.drawing = now;
        }
    }
    shutDown();
    audioSystem().closeDevices();
    if (!window.isMinimized()) {
        place.setFloat(scaleKey, window.scale());
        place.saveChanges();
    }
}

void setTargetFrameRate(int framesPerSecond) {
    targetFrameRate = std::max(framesPerSecond, 1);
}

void quit() {
    quitting = true;
}

void shutDown() {
    Frame::shutDown();
    // The pages that closed may have sent what they keep on the server; a slow or absent server holds the end up only
    // so long.
    HttpClient::finishSends(sendsPatienceAtEnd);
    HttpClient::abandonAll();
    settings().saveChanges();
}

} // namespace engine::Application
