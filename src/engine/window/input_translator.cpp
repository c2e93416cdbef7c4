/*
 * Sorts SDL's events by type and hands each to Input in the engine's own terms: its keys, touch
 * ids, screen points and a single tilt value. Fingers arrive as fractions of the window and the
 * mouse in window units, so both are brought to fractions and then go through ToScreen. The only
 * state kept between events is the table of fingers that are down. Event types without a case are
 * ignored.
 */
#include "engine/window/input_translator.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace polvera {
namespace {

std::optional<Key> ToKey(SDL_Keycode code) {
    // These three ranges need Key to list its letters, digits and function keys in SDL's order and
    // without gaps: SDLK_c becomes A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Key(int(Key::Digit0) + code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Key(int(Key::F1) + code - SDLK_F1);
    switch (code) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        default: return std::nullopt;
    }
}

void TranslateKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = ToKey(event.keysym.sym);
    const bool down = event.state == SDL_PRESSED;
    // Repeats are dropped here, so a held key counts as one press.
    if (key && !event.repeat) Input::Get().PushKey(*key, down);
    // SDL's text events do not carry a backspace, so it is added to the text by hand. Repeats do
    // pass here, so holding the key sends more of them.
    if (key == Key::Backspace && down && Input::WantsText()) Input::Get().PushText("\b");
}

/// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

Vec2 MouseToScreen(int x, int y, SDL_Window* window) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // Half a unit is added to aim at the middle of the spot. Dividing by the window's size also
    // bridges units and pixels: in a window 1000 units wide on a screen of 2000 pixels, x = 499
    // gives 0.4995 and then 999.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
}

/// The sensor's axes are those of the upright device, however the picture is turned.
float ToTilt(const SDL_SensorEvent& accelerometer, SDL_Window* window) {
    const Vec2 up = Vec2(accelerometer.data[0], accelerometer.data[1]) / SDL_STANDARD_GRAVITY;
    // Picks the device axis that runs along the picture's width, with its sign: y when the device
    // lies on its side, x when it stands. An unknown orientation counts as upright.
    switch (SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window))) {
        case SDL_ORIENTATION_LANDSCAPE: return up.y;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return -up.y;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return up.x;
        default: return -up.x;
    }
}

}  // namespace

void InputTranslator::Translate(const SDL_Event& event, SDL_Window* window) {
    Input& input = Input::Get();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return input.PushText(event.text.text);
        case SDL_FINGERDOWN: return TranslateFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return TranslateFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return TranslateFinger(event.tfinger, TouchPhase::Ended);
        case SDL_MOUSEMOTION: return input.PushMouseMove(MouseToScreen(event.motion.x, event.motion.y, window));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.PushMouseButton(event.button.state == SDL_PRESSED,
                                         MouseToScreen(event.button.x, event.button.y, window));
        case SDL_MOUSEWHEEL: return input.PushWheel(event.wheel.preciseY);
        case SDL_SENSORUPDATE: return input.PushTilt(ToTilt(event.sensor, window));
    }
}

void InputTranslator::TranslateFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    const std::pair key(finger.touchId, finger.fingerId);
    // A finger that is already in the table keeps its id, as try_emplace changes nothing then.
    if (phase == TouchPhase::Began) fingerIds.try_emplace(key, LowestFreeId());
    const auto known = fingerIds.find(key);
    // A move or an end whose beginning was not seen has no id and is dropped.
    if (known == fingerIds.end()) return;
    Input::Get().PushTouch(known->second, phase, ToScreen({finger.x, finger.y}));
    // The id becomes free only after the end has been pushed under it.
    if (phase == TouchPhase::Ended) fingerIds.erase(known);
}

int InputTranslator::LowestFreeId() const {
    // With ids 0 and 2 taken the answer is 1, so ids stay small however large the system's own
    // are.
    int id = 0;
    while (std::ranges::any_of(fingerIds, [id](const auto& finger) { return finger.second == id; })) ++id;
    return id;
}

}  // namespace polvera
