/*
 * Keeps one record of the app's screen for the whole process and converts points between that
 * screen and a window. The setters change the record, while viewport() fits its shape into a
 * window. Both point conversions go through viewport(), so they undo each other apart from float
 * rounding.
 */
#include "engine/render/Screen.h"

#include "base/Log.h"

namespace engine {

namespace {

struct State {
    int width = 750;
    int height = 1334;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool keepsAwake = false;
    float softKeyboardHeight = 0;
} state;

bool isSideways(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

} // namespace

int Screen::width() {
    return state.width;
}

int Screen::height() {
    return state.height;
}

ScreenOrientation Screen::orientation() {
    return state.orientation;
}

// AutoRotation is settled first, so it is never stored: a landscape stays as it is, and a portrait
// turns to LandscapeLeft. The sides swap only when their shape disagrees, so 750 x 1334 becomes
// 1334 x 750 once, and turning from one landscape to the other changes no size.
void Screen::setOrientation(ScreenOrientation orientation) {
    if (orientation == ScreenOrientation::AutoRotation)
        orientation = isSideways(state.orientation) ? state.orientation : ScreenOrientation::LandscapeLeft;
    state.orientation = orientation;
    if (isSideways(orientation) != isLandscape())
        std::swap(state.width, state.height);
}

void Screen::setResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        logError("Ignoring the screen resolution {} x {}", width, height);
        return;
    }
    state.width = width;
    state.height = height;
}

bool Screen::keepsAwake() {
    return state.keepsAwake;
}

void Screen::setKeepsAwake(bool awake) {
    state.keepsAwake = awake;
}

float Screen::softKeyboardHeight() {
    return state.softKeyboardHeight;
}

void Screen::setSoftKeyboardHeight(float height) {
    state.softKeyboardHeight = std::max(height, 0.0f);
}

void Screen::reset() {
    state = {};
}

Rect Screen::viewport(Vec2 windowSize) {
    // The smaller ratio wins: 750 x 1334 in a window of 1000 x 1000 is shown at 562 x 1000, with
    // its corner at (219, 0). The lower limit of one pixel keeps fromWindow() from dividing by
    // zero in a window without area.
    const Vec2 fit = windowSize / size();
    Vec2 shown = glm::max(glm::round(size() * std::min(fit.x, fit.y)), 1.0f);
    // A window that misses the shape by rounding alone gets no hairline bars.
    constexpr float roundingError = 2;
    if (glm::distance(shown, windowSize) <= roundingError)
        shown = glm::max(windowSize, 1.0f);
    const Vec2 corner = glm::floor((windowSize - shown) / 2.0f);
    return {corner, corner + shown};
}

Vec2 Screen::fromWindow(Vec2 windowPoint, Vec2 windowSize) {
    const Rect shown = viewport(windowSize);
    // The flip comes first, because the viewport counts from the bottom. Points in the bars land
    // outside the screen's rectangle.
    return (Vec2(windowPoint.x, windowSize.y - windowPoint.y) - shown.min) / shown.size() * size();
}

Vec2 Screen::toWindow(Vec2 screenPoint, Vec2 windowSize) {
    const Rect shown = viewport(windowSize);
    const Vec2 point = shown.min + screenPoint / size() * shown.size();
    return {point.x, windowSize.y - point.y};
}

} // namespace engine
