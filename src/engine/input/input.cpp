/*
 * Gathers what the host pushes in `next` and the touch tracker while readers see `now`, and
 * BeginFrame moves the one into the other.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace polvera {

const Touch* Input::FindTouch(int id) {
    const auto touch = std::ranges::find(Touches(), id, &Touch::id);
    return touch == Touches().end() ? nullptr : &*touch;
}

Vec2 Input::MouseDelta() {
    const bool hasFinger = !Touches().empty() && Touches().front().id != Touch::kMouse;
    return hasFinger ? Touches().front().delta : Get().now.mouseDelta;
}

void Input::PushKey(Key key, bool down) {
    const auto index = std::size_t(key);
    // A repeated report of the same state stops here, so only a real change counts as going down
    // or up.
    if (next.held[index] == down) return;
    next.held[index] = down;
    (down ? next.wentDown : next.wentUp).set(index);
}

void Input::PushMouseMove(Vec2 position) {
    // The first known position yields a delta of zero rather than a jump from the origin.
    next.mouseDelta += position - next.mousePosition.value_or(position);
    next.mousePosition = position;
    touches.Push(Touch::kMouse, TouchPhase::Moved, position);
}

void Input::PushMouseButton(bool down, Vec2 position) {
    next.mousePosition = position;
    touches.Push(Touch::kMouse, down ? TouchPhase::Began : TouchPhase::Ended, position);
}

void Input::ReleaseAll() {
    next.wentUp |= std::exchange(next.held, {});
    touches.CancelAll();
}

void Input::BeginFrame() {
    // Held keys, mouse position and tilt carry over, while key changes, text, mouse delta and
    // wheel start empty.
    now = std::exchange(next, {.held = next.held, .mousePosition = next.mousePosition, .tilt = next.tilt});
    touches.BeginFrame();
}

}  // namespace polvera
