#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/per_run.h"
#include "engine/input/key.h"
#include "engine/input/touches.h"

namespace polvera {

/// What the player is doing. The answers stay the same for a whole frame. Positions are screen pixels.
class Input : public Service<Input> {
public:
    static bool IsHeld(Key key) { return Get().now.held[std::size_t(key)]; }
    /// A key that was pressed and released between two frames both went down and went up.
    static bool WentDown(Key key) { return Get().now.wentDown[std::size_t(key)]; }
    static bool WentUp(Key key) { return Get().now.wentUp[std::size_t(key)]; }

    /// This frame's typing as UTF-8, with a '\b' in its place for each stroke of the backspace key.
    static const std::string& TypedText() { return Get().now.text; }
    /// Text arrives only while a field asks for it. On a phone this shows the keyboard.
    static void SetWantsText(bool wanted) { Get().wantsText = wanted; }
    static bool WantsText() { return Get().wantsText; }

    /// The fingers and the pressed mouse, oldest first. A touch is listed once more in the frame in which it is over.
    static std::span<const Touch> Touches() { return Get().touches.Touches(); }
    static const Touch* FindTouch(int id);
    /// Every beginning, move and end of this frame, in the order they happened.
    static std::span<const Touch> TouchEvents() { return Get().touches.Events(); }

    static Vec2 MousePosition() { return Get().now.mousePosition.value_or(Vec2()); }
    /// The oldest finger stands in for the mouse.
    static Vec2 MouseDelta();
    /// Notches in this frame, positive away from the player.
    static float Wheel() { return Get().now.wheel; }
    /// -1..1, positive with the right edge of the screen down; 0 without a sensor.
    static float Tilt() { return Get().now.tilt; }

    // For whoever hosts the engine. Each takes effect at the start of the next frame.
    void PushKey(Key key, bool down);
    void PushText(std::string_view text) { next.text += text; }
    void PushTouch(int id, TouchPhase phase, Vec2 position) { touches.Push(id, phase, position); }
    void PushMouseMove(Vec2 position);
    void PushMouseButton(bool down, Vec2 position);
    void PushWheel(float notches) { next.wheel += notches; }
    void PushTilt(float tilt) { next.tilt = Clamp(tilt, -1, 1); }
    /// Lets go of every key and cancels every touch: for when their release would go unseen.
    void ReleaseAll();

    /// Driven by the engine's frame.
    void BeginFrame();

private:
    using Keys = std::bitset<kEnumLimit<Key>>;

    struct State {
        Keys held;
        Keys wentDown;
        Keys wentUp;
        std::string text;
        std::optional<Vec2> mousePosition;
        Vec2 mouseDelta;
        float wheel = 0;
        float tilt = 0;
    };

    State now;
    State next;
    TouchTracker touches;
    bool wantsText = false;
};

}  // namespace polvera
