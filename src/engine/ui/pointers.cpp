/*
 * Once a frame, Route() feeds touches to Apply(), sends the movement gathered for each finger as
 * one drag, and then handles the wheel. A Finger carries its state from Press() to Lift(): the
 * objects chosen at the press, and the components still owed an OnPointerUp or OnEndDrag. Handlers
 * can change the scene or stop the listening, so targets are held as Refs and IsListening() is
 * asked again before each step. When nothing listens any longer, the remaining fingers are lifted
 * as cancelled.
 */
#include "engine/ui/pointers.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/ui/interface.h"

namespace polvera {
namespace {

/// As a share of the screen's height: a little over a millimetre on a phone.
constexpr float kDragThreshold = 0.018f;

using Call = void (Component::*)(const PointerEvent&);

SceneObject* ObjectAt(Vec2 point) {
    Graphic* graphic = Interface::Get().GraphicAt(point);
    return graphic ? &graphic->object : nullptr;
}

/// Answers with the components that got the call.
std::vector<Ref<Component>> Send(SceneObject* object, Call call, const PointerEvent& event) {
    std::vector<Ref<Component>> receivers;
    if (!object) return receivers;
    object->Send([&](Component& component) {
        if (!component.IsRunning()) return;
        // Noted before the call, since the handler may destroy the component. One that is not
        // running gets no call and is owed none later.
        receivers.emplace_back(component);
        (component.*call)(event);
    });
    return receivers;
}

/// Makes the call that each of them is still owed.
void Conclude(std::vector<Ref<Component>>& receivers, Call call, const PointerEvent& event) {
    // The list is emptied before the calls, so a second Conclude() repeats nothing: after
    // BeginDrag() has called off a press, Lift() finds no one waiting. Components disabled since
    // are still called; destroyed ones are passed over.
    for (const Ref<Component>& receiver : std::exchange(receivers, {})) {
        if (Component* component = receiver.Get()) Stage::Guarded(*component, [&] { (component->*call)(event); });
    }
}

}  // namespace

void EventSystem::OnEnable() {
    // A count rather than a flag, so that disabling one of two systems leaves the other listening.
    ++Pointers::Get().eventSystems;
}

void EventSystem::OnDisable() {
    --Pointers::Get().eventSystems;
}

SceneObject* Pointers::FindHandler(SceneObject* from, Hook hook) {
    const auto handles = [hook](const Component* each) { return each->IsRunning() && each->Overrides(hook); };
    while (from && std::ranges::none_of(from->FindAll<Component>(), handles)) from = from->Parent();
    return from;
}

void Pointers::HastenDrag(const SceneObject& dragged) {
    for (Finger& finger : fingers) {
        // Skips the distance that Drag() asks for. A finger already dragging is left out, or it
        // would get OnBeginDrag twice.
        if (finger.dragged.Get() == &dragged && !finger.isDragging) BeginDrag(finger);
    }
}

void Pointers::Route() {
    // Any handler may switch the event system off.
    for (const Touch& touch : Input::TouchEvents()) {
        if (IsListening()) Apply(touch);
    }
    for (Finger& finger : fingers) {
        if (IsListening()) Drag(finger);
    }
    if (IsListening() && Input::Wheel() != 0) Scroll();
    if (IsListening()) return;
    for (Finger& finger : std::exchange(fingers, {})) Lift(std::move(finger), true);
}

void Pointers::Apply(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        fingers.push_back(Press(touch));
        return;
    }
    // A finger that came down while nothing was listening is not in the list, and the rest of its
    // touch is ignored.
    const auto found = std::ranges::find(fingers, touch.id, [](const Finger& finger) { return finger.event.id; });
    if (found == fingers.end()) return;
    found->event.position = touch.position;
    // Several moves in a frame add up: 3 and then 4 pixels to the right reach OnDrag as 7.
    found->event.delta += touch.delta;
    if (!touch.IsOver()) return;

    // Taken out of the list before its last calls, so that handlers no longer find it among the
    // fingers. The final movement is still delivered as a drag before the lift.
    Finger finger = std::move(*found);
    fingers.erase(found);
    Drag(finger);
    Lift(std::move(finger), touch.phase == TouchPhase::Cancelled);
}

Pointers::Finger Pointers::Press(const Touch& touch) {
    SceneObject* touched = ObjectAt(touch.position);
    Finger finger{.event = {touch.id, touch.position},
                  .pressed = FindHandler(touched, Hook::PointerDown),
                  .clicked = FindHandler(touched, Hook::Click),
                  .dragged = FindHandler(touched, Hook::Drag)};
    finger.awaitingUp = Send(finger.pressed.Get(), &Component::OnPointerDown, finger.event);
    return finger;
}

void Pointers::Drag(Finger& finger) {
    if (!finger.dragged || finger.event.delta == Vec2(0)) return;
    if (!finger.isDragging) {
        const bool isFarEnough = Length(finger.event.delta) >= kDragThreshold * float(Screen::Height());
        // Returning without clearing the delta lets short moves add up until they reach the
        // threshold, 18 pixels on a screen 1000 high. The first OnDrag then covers the whole way
        // from the press.
        if (!isFarEnough && finger.dragged != finger.pressed) return;
        BeginDrag(finger);
    }
    Send(finger.dragged.Get(), &Component::OnDrag, finger.event);
    finger.event.delta = {};
}

void Pointers::BeginDrag(Finger& finger) {
    finger.isDragging = true;
    if (finger.dragged != finger.pressed) {
        PointerEvent takenAway = finger.event;
        takenAway.isCancelled = true;
        // Only an object that was pressed for a click is let go. The copy keeps the cancelled mark
        // out of the event that OnBeginDrag gets.
        if (finger.pressed == finger.clicked) Conclude(finger.awaitingUp, &Component::OnPointerUp, takenAway);
    }
    // The click survives a drag only if one object is pressed, clicked and dragged.
    if (finger.dragged != finger.pressed || finger.dragged != finger.clicked) finger.clicked = nullptr;
    finger.awaitingEndDrag = Send(finger.dragged.Get(), &Component::OnBeginDrag, finger.event);
}

void Pointers::Lift(Finger finger, bool isCancelled) {
    finger.event.isCancelled = isCancelled;
    // Decided before OnPointerUp, whose handler may hide or move the element. The finger may be
    // over another graphic, as long as the nearest click handler above it is the same.
    const bool clicks = !isCancelled && finger.clicked &&
                        FindHandler(ObjectAt(finger.event.position), Hook::Click) == finger.clicked.Get();
    Conclude(finger.awaitingUp, &Component::OnPointerUp, finger.event);
    if (clicks) Send(finger.clicked.Get(), &Component::OnClick, finger.event);
    Conclude(finger.awaitingEndDrag, &Component::OnEndDrag, finger.event);
}

void Pointers::Scroll() {
    const PointerEvent event{.id = Touch::kMouse, .position = Input::MousePosition(), .scroll = Input::Wheel()};
    Send(FindHandler(ObjectAt(event.position), Hook::Scroll), &Component::OnScroll, event);
}

}  // namespace polvera
