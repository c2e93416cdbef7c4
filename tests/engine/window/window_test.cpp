/*
 * Pushes raw SDL events through a real window without a display, and reads what arrives in Input,
 * Screen and the pause callback. Each delivery pumps the events and then runs one frame, so events
 * that must be seen in order of time need separate deliveries.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

using testing::ElementsAre;

class WindowTest : public EngineTest {
protected:
    WindowTest() {
        // SDL reads this when its video starts, so it must come before the window.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", true);
        window.emplace(WindowSettings{
            .width = 800, .height = 400, .setPaused = [this](bool paused) { pauses.push_back(paused); }});
        // Drains the events of the opening window; any pause they cause is then forgotten.
        Deliver({});
        pauses.clear();
    }

    void Deliver(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        window->PumpEvents();
        RunFrames(1);
    }

    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x = 0, float y = 0) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
    }
    static SDL_Event KeyDown(SDL_Keycode code) {
        return {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = code}}};
    }
    static SDL_Event OfWindow(Uint8 event) { return {.window = {.type = SDL_WINDOWEVENT, .event = event}}; }

    // Declared before the window, so it outlives the callback that writes to it.
    std::vector<bool> pauses;
    std::optional<Window> window;
};

TEST_F(WindowTest, FingersGetSmallIdsAndPixelsFromTheBottomLeft) {
    EXPECT_EQ(Screen::Size(), Vec2(800, 400));
    // SDL gives fractions from the top left: 0.25 of 800 is 200, and 0.75 of 400 is left below,
    // 300.
    Deliver({Finger(SDL_FINGERDOWN, 9001), Finger(SDL_FINGERDOWN, 9002, 0.25f, 0.25f)});
    ASSERT_TRUE(Input::FindTouch(1));
    EXPECT_EQ(Input::FindTouch(1)->position, Vec2(200, 300));

    Deliver({Finger(SDL_FINGERUP, 9001)});
    // The lifted finger freed id 0, and the newcomer takes it over as a fresh touch.
    Deliver({Finger(SDL_FINGERDOWN, 9003)});
    ASSERT_TRUE(Input::FindTouch(0));
    EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Began);
}

TEST_F(WindowTest, LosingFocusReleasesKeysButOnlyHidingPauses) {
    Deliver({KeyDown(SDLK_AC_BACK), KeyDown(SDLK_z), KeyDown(SDLK_9), KeyDown(SDLK_F12)});
    for (const Key key : {Key::Escape, Key::Z, Key::Digit9, Key::F12}) EXPECT_TRUE(Input::IsHeld(key)) << EnumName(key);

    Deliver({OfWindow(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_FALSE(Input::IsHeld(Key::Z));
    Deliver({OfWindow(SDL_WINDOWEVENT_MINIMIZED), OfWindow(SDL_WINDOWEVENT_RESTORED)});
    // Exactly two entries, so the lost focus added none.
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

}  // namespace
}  // namespace polvera
