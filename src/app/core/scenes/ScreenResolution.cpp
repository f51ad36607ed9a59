/*
 * Works out a screen size for each orientation and applies it only once the device reports that
 * orientation. Both setters go through `request`, which logs and starts the polling in
 * `DelaySetResolution`, so the size may change after they return. `init` has to run first, since
 * sizes are derived from the launch size it records.
 */
#include "app/core/scenes/ScreenResolution.h"

#include "app/core/PlatformUtil.h"
#include "app/core/scenes/AISceneManager.h"

using namespace engine;

namespace app {

namespace {

constexpr int shortSide = 750;
constexpr int longSide = 1334;
constexpr const char* timerTag = "_SetResolution";
constexpr float pollSeconds = 0.05f;
constexpr double patienceSeconds = 5;

glm::ivec2 turned(glm::ivec2 size) {
    return {size.y, size.x};
}

glm::ivec2 scaledPortraitSize() {
    // Multiplying before dividing keeps the precision: a launch size of 1080 x 2340 gives 2340 *
    // 750 / 1080 = 1625. The `max` prevents a division by zero.
    if (!PlatformUtil::isIOS())
        return {shortSide, ScreenResolution::originalHeight * shortSide / std::max(ScreenResolution::originalWidth, 1)};
    if (PlatformUtil::isIpad())
        return {1000, longSide};
    return {shortSide, PlatformUtil::isiPhoneX() ? 1624 : longSide};
}

void request(std::string_view operation, ScreenOrientation orientation, glm::ivec2 size) {
    logError("SceneScreen=[{}]  ScreenResolution {} {} x {}", AISceneManager::Instance().CureentSceneName(), operation,
             size.x, size.y);
    ScreenResolution::DelaySetResolution(orientation, size.x, size.y);
}

} // namespace

void ScreenResolution::init() {
    originalWidth = Screen::width();
    originalHeight = Screen::height();
    logError("Screen ScreenResolution init {} x {}", originalWidth, originalHeight);
}

bool ScreenResolution::isPortrait() {
    return AISceneManager::Instance().CurOrientation() == ScreenOrientation::Portrait;
}

void ScreenResolution::resetResolution(ScreenOrientation orientation) {
    const bool portrait = orientation == ScreenOrientation::Portrait;
    request("resetResolution", orientation,
            portrait ? glm::ivec2(originalWidth, originalHeight) : turned(scaledPortraitSize()));
}

void ScreenResolution::setPortaitResolutionScale() {
    request("setPortaitResolutionScale", ScreenOrientation::Portrait, scaledPortraitSize());
}

void ScreenResolution::DelaySetResolution(ScreenOrientation orientation, int width, int height) {
    // The deadline is fixed when the lambda is made, not at each poll. Past it the timer stops and
    // the size stays as it was.
    const auto poll = [=, deadline = Time::now(Clock::Real) + patienceSeconds] {
        const bool hasTurned = Screen::orientation() == orientation;
        if (hasTurned)
            Screen::setResolution(width, height);
        if (hasTurned || Time::reached(deadline, Clock::Real))
            Timers::cancel(timerTag);
    };
    Timers::every(pollSeconds, poll, Clock::Real, timerTag);
}

Vec2 ScreenResolution::getAdjustBaseScreenSize() {
    if (isPortrait())
        return scaledPortraitSize();
    // Off iOS the landscape canvas keeps this fixed size, while the portrait one follows the
    // launch proportions.
    return PlatformUtil::isIOS() ? Vec2(turned(scaledPortraitSize())) : Vec2(longSide, shortSide);
}

} // namespace app
