/*
 * Builds SDL events by hand, passes them to translateInput, and checks the engine input that comes
 * out and the memory that is given back. No window is opened: Screen::size is passed as the
 * window's size, so points keep their scale and just y is turned over.
 */
#include "engine/window/WindowInput.h"

#include "engine/render/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {

TEST(WindowInput, ButtonsPointWithTheirNumbersAndTheBackButtonGoesBackAsEscapeDoes) {
    const Vec2 window = Screen::size();
    // Makes a press or release of the given SDL button at (10, 20), counted from the top left as
    // SDL does.
    const auto translated = [&](Uint8 button, bool pressed) {
        SDL_Event event{};
        event.button = {.type = static_cast<Uint32>(pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                        .button = button,
                        .state = static_cast<Uint8>(pressed ? SDL_PRESSED : SDL_RELEASED),
                        .clicks = 1,
                        .x = 10,
                        .y = 20};
        return translateInput(event, window);
    };

    const auto back = translated(SDL_BUTTON_X1, true);
    // The result may be empty, so it is tested before the variant inside is looked at.
    ASSERT_TRUE(back && std::holds_alternative<input::KeyPressed>(*back));
    EXPECT_EQ(std::get<input::KeyPressed>(*back).key, Key::Escape);
    const auto backUp = translated(SDL_BUTTON_X1, false);
    ASSERT_TRUE(backUp && std::holds_alternative<input::KeyReleased>(*backUp));

    const auto left = translated(SDL_BUTTON_LEFT, true);
    ASSERT_TRUE(left && std::holds_alternative<input::PointerPressed>(*left));
    EXPECT_EQ(std::get<input::PointerPressed>(*left).position, Vec2(10, window.y - 20));
    EXPECT_EQ(std::get<input::PointerPressed>(*left).button, 0);
    // SDL numbers the middle button 2 and the right one 3, while the engine has right as 1 and
    // middle as 2, so subtracting one would swap them.
    for (const auto& [sdl, ours] : {std::pair<Uint8, int>{SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2}}) {
        const auto down = translated(sdl, true);
        ASSERT_TRUE(down && std::holds_alternative<input::PointerPressed>(*down));
        EXPECT_EQ(std::get<input::PointerPressed>(*down).button, ours);
        const auto up = translated(sdl, false);
        ASSERT_TRUE(up && std::holds_alternative<input::PointerReleased>(*up));
        EXPECT_EQ(std::get<input::PointerReleased>(*up).button, ours);
    }
    // The second side button has no meaning here and gives an empty result.
    EXPECT_FALSE(translated(SDL_BUTTON_X2, true));
}

TEST(WindowInput, FreesTheTextsThatEventsBringWhetherOrNotTheyAreInput) {
    // SDL_strdup below raises SDL's count of allocations by one, so the count comes back to this
    // value only if translateInput frees the text.
    const int before = SDL_GetNumAllocations();
    for (const Uint32 type : {SDL_DROPFILE, SDL_DROPTEXT, SDL_TEXTEDITING_EXT}) {
        SDL_Event event{};
        event.type = type;
        // The text sits in a different member of the event union for this type; both drop types
        // share drop.file.
        if (type == SDL_TEXTEDITING_EXT)
            event.editExt.text = SDL_strdup("zh");
        else
            event.drop.file = SDL_strdup("/home/someone/song.bgt");
        translateInput(event, Screen::size());
        EXPECT_EQ(SDL_GetNumAllocations(), before) << "event " << type;
    }
}

} // namespace engine
