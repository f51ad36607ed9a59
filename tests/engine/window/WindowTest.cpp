#include "engine/window/Window.h"

#include "engine/render/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {

// SDL's windows without a display stand on a display of 1024 × 768, which holds the portrait screen at about half
// size and the landscape one at two thirds.
TEST(Window, TurnedToWhereTheDisplayHoldsMoreItTakesBackTheSizeThatTheDisplayHeldBack) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    Screen::reset();
    Window window("test", 0.6f);
    const auto pointsHigh = [&] {
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
        return static_cast<float>(height);
    };
    EXPECT_LT(pointsHigh(), 0.6f * 1334);

    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    window.followScreen();
    EXPECT_NEAR(pointsHigh(), 0.6f * 750, 1);
    Screen::setOrientation(ScreenOrientation::Portrait);
    window.followScreen();
    EXPECT_FLOAT_EQ(window.scale(), 0.6f);
    Screen::reset();
}

// SDL's windows without a display keep the display's size after full screen; a desktop gives back the size from before.
TEST(Window, TurnedWhileItFillsTheDisplayItTakesTheNewShapeOnceItIsSmallAgain) {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    Screen::reset();
    Window window("test", 0.5f);
    SDL_Window* const handle = SDL_GL_GetCurrentWindow();
    SDL_SetWindowFullscreen(handle, SDL_WINDOW_FULLSCREEN_DESKTOP);
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    window.followScreen();
    SDL_SetWindowFullscreen(handle, 0);
    window.followScreen();
    int width = 0, height = 0;
    SDL_GetWindowSize(handle, &width, &height);
    EXPECT_NEAR(static_cast<float>(width) / static_cast<float>(height), 1334.0f / 750, 0.01f);
    Screen::reset();
}

} // namespace engine
