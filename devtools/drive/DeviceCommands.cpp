// `devices on|off`: the sound devices as the window has them, each served by its own thread, on the real clock.
#include "base/Paths.h"
#include "devtools/drive/Driver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Timers.h"

#include <thread>

namespace drive {

using namespace engine;

namespace {

constexpr std::string_view pacing = "drive-pacing";

/// Holds each frame back until the real clock has caught up with the app's, so that the devices, which keep real
/// time, and the app stay in step, as they do in the window.
void pace() {
    static double startedAt = 0, appStartedAt = 0;
    startedAt = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    appStartedAt = Time::now(Clock::Real);
    Timers::every(
        0,
        [] {
            const double due = startedAt + Time::now(Clock::Real) - appStartedAt;
            std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(due))));
        },
        Clock::Real, std::string(pacing));
}

void devices(Driver& driver, const Step& step) {
    if (step.isOn(0)) {
        // No sound card is needed: SDL's dummy driver plays into nothing and records silence, on threads of its own.
        if (!environmentVariable("SDL_AUDIODRIVER"))
            setenv("SDL_AUDIODRIVER", "dummy", 1);
        audioSystem().openDevices();
        pace();
    } else {
        Timers::cancel(pacing);
        audioSystem().closeDevices();
    }
    driver.frame();
}

const Commands commands{{"devices", devices}};

} // namespace
} // namespace drive
