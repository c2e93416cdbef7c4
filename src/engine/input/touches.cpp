/*
 * Push checks each report against `down` and queues it in `waiting`; BeginFrame then applies as
 * much of the queue as one frame may show. `touches` therefore lags behind `down` when reports
 * come quickly.
 */
#include "engine/input/touches.h"

#include <algorithm>

namespace polvera {

void TouchTracker::Push(int id, TouchPhase phase, Vec2 position) {
    const auto known = std::ranges::find(down, id, &Touch::id);
    if (known == down.end()) {
        if (phase == TouchPhase::Began) waiting.push_back(down.emplace_back(Touch{id, phase, position}));
    } else if (phase != TouchPhase::Began) {
        waiting.push_back({id, phase, position, position - known->position});
        known->position = position;
        if (waiting.back().IsOver()) down.erase(known);
    }
}

void TouchTracker::CancelAll() {
    while (!down.empty()) Push(down.front().id, TouchPhase::Cancelled, down.front().position);
}

void TouchTracker::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    // Resets the delta to zero, as Apply adds up this frame's moves.
    for (Touch& touch : touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
    events.clear();

    // Whatever comes after an event that must wait waits with it, which keeps the order.
    for (; !waiting.empty() && !MustWait(waiting.front()); waiting.pop_front()) Apply(waiting.front());
}

bool TouchTracker::MustWait(const Touch& event) const {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    // With Began and Ended queued together, this frame applies Began and holds Ended for the next.
    return touch != touches.end() && (touch->IsOver() || (touch->phase == TouchPhase::Began && event.IsOver()));
}

void TouchTracker::Apply(const Touch& event) {
    events.push_back(event);
    if (event.phase == TouchPhase::Began) {
        touches.push_back(event);
        return;
    }
    // Always found: Push queues a Began first, and MustWait holds back a reused id until the old
    // touch is gone.
    Touch& touch = *std::ranges::find(touches, event.id, &Touch::id);
    touch.position = event.position;
    touch.delta += event.delta;
    if (touch.phase != TouchPhase::Began) touch.phase = event.phase;
}

}  // namespace polvera
