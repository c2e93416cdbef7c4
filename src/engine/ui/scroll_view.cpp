/*
 * The content's local position, in the viewport's space, is what every kind of scrolling changes,
 * and Range() tells where it may rest. Dragging moves it at once, with resistance past an edge,
 * while OnLateFrame() turns the frame's movement into a velocity. Once the finger is gone, Coast()
 * spends that velocity and draws the content back within range. The wheel and the public setters
 * go through JumpTo(), which stops the motion and clamps.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointers.h"

namespace polvera {
namespace {

// Rates of decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionPastEdge = 30;
// An overshoot shrinks to about 37% in a twelfth of a second.
constexpr float kSpring = 12;
constexpr float kVelocityMemory = 25;

/// The share of a finger's way that the content follows past an edge.
constexpr float kStretch = 0.35f;
constexpr float kUnitsPerNotch = 140;
/// Motion ends outright below these, so that whoever waits for the list to stand still need not wait long.
constexpr float kSlowestSpeed = 15;
constexpr float kSmallestOvershoot = 0.25f;
/// A finger that lands on a list faster than this means to stop it, not to press what happens to pass by.
constexpr float kCatchSpeed = 150;

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const auto along = [&](int axis) {
        // Runs from max to min because the highest position shows the left or bottom end. With a
        // range of -600 to 0, position -150 gives 0.25.
        return range.Size()[axis] > 0 ? InverseLerp(range.max[axis], range.min[axis], Position()[axis]) : 0;
    };
    return {along(0), along(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Layout::ArrangeNow(object);
    const Rect range = Range();
    JumpTo(range.max - range.Size() * position);
}

void ScrollView::BringIntoView(const RectTransform& item) {
    Layout::ArrangeNow(object);
    const Transform& space = Viewport().transform;
    const Rect view = Viewport().LocalRect(), world = item.WorldRect();
    const Vec2 low = space.PointToLocal({world.min, 0}), high = space.PointToLocal({world.max, 0});
    // With a view of 0 to 400, an item at 450 to 550 moves the content by -150, and one wholly in
    // view by 0. If the item is larger than the view, the outer max favours its left or bottom
    // end.
    JumpTo(Position() + glm::max(view.min - low, glm::min(view.max - high, Vec2(0))));
}

void ScrollView::OnDisable() {
    finger.reset();
    velocity = {};
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    // For a waiting finger this leads to OnBeginDrag(), which sets `finger` and clears the
    // velocity, so the list stops within this very frame.
    if (!finger && Length(velocity) > kCatchSpeed) Pointers::Get().HastenDrag(object);
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    if (finger) {
        // At 60 frames a second the old velocity keeps about 66% of its weight. A finger that
        // rests before lifting therefore lets it fade, and the list is not flung.
        velocity = Lerp(dragged / seconds, velocity, std::exp(-kVelocityMemory * seconds));
    } else if (velocity != Vec2(0) || Overshoot(Position()) != Vec2(0)) {
        Interface::Get().Arrange();  // a list that was filled in this frame has yet to grow
        Coast(seconds);
    }
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (finger || !content) return;
    finger = event.id;
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (finger != event.id) return;
    const Transform& space = Viewport().transform;
    // The step is the difference of two converted points, so that the viewport's scale and turn
    // apply to it but its position does not.
    const Vec2 step = space.PointToLocal({event.position, 0}) - space.PointToLocal({event.position - event.delta, 0});
    const Vec2 before = Position();
    // Undoes the resistance, adds the step and applies it again, so a finger that returns brings
    // the content back with it. An overshoot of 35 stands for 100 of finger travel; 20 more makes
    // 120, shown as 42.
    const Vec2 unresisted = before + Overshoot(before) * (1 / kStretch - 1) + step;
    MoveTo(unresisted - Overshoot(unresisted) * (1 - kStretch));
    // Measured after the move, so an axis that does not scroll adds no velocity.
    draggedThisFrame += Position() - before;
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger != event.id) return;
    finger.reset();
    if (event.isCancelled) velocity = {};
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content) return;
    JumpTo(Position() + (vertical ? Vec2(0, -1) : Vec2(1, 0)) * event.scroll * kUnitsPerNotch);
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    Vec2 position = Position() + velocity * seconds;
    for (int axis = 0; axis < 2; ++axis) {
        const float rest = Clamp(position[axis], range.min[axis], range.max[axis]);
        const float overshoot = (position[axis] - rest) * std::exp(-kSpring * seconds);
        // Snapping to the edge and zeroing slow speeds lets OnLateFrame() stop coasting; decay
        // alone would only approach rest.
        position[axis] = std::abs(overshoot) < kSmallestOvershoot ? rest : rest + overshoot;
        velocity[axis] *= std::exp(-(overshoot == 0 ? kFriction : kFrictionPastEdge) * seconds);
        if (std::abs(velocity[axis]) < kSlowestSpeed) velocity[axis] = 0;
    }
    MoveTo(position);
}

void ScrollView::JumpTo(Vec2 position) {
    const Rect range = Range();
    velocity = {};
    MoveTo(glm::clamp(position, range.min, range.max));
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec3 now = content->transform.LocalPosition();
    content->transform.SetLocalPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y, now.z});
}

Rect ScrollView::Range() const {
    const Rect view = Viewport().LocalRect();
    // Content smaller than the view counts as being as large, which leaves a single resting
    // position. With a view of 0 to 400 and a pivot of 0.5, that is 200.
    const Vec2 size = glm::max(content->Size() * Vec2(content->transform.LocalScale()), view.Size());
    const Vec2 highest = view.min + size * content->Pivot();
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect range = Range();
    return (position - glm::clamp(position, range.min, range.max)) * Vec2(horizontal, vertical);
}

}  // namespace polvera
