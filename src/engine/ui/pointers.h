#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "engine/input/touches.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_event.h"

namespace polvera {

/// The interface takes touches only while one of these is running.
class EventSystem : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Turns touches and the wheel into the pointer calls of components. A finger that lands on a graphic chooses, each
/// from there upwards, who is pressed, who may be clicked and who may be dragged.
///
/// - OnPointerUp and OnEndDrag always reach whoever got OnPointerDown and OnBeginDrag, even if hidden since.
/// - A click needs the finger lifted over the element on which it came down.
/// - A drag begins after a short way, or at once if the pressed object is the dragged one. Otherwise it calls off the
///   click, and lets go of an object that was pressed for one. What is only ever held, like a pedal, stays held.
class Pointers : public Service<Pointers> {
public:
    /// The nearest object, from this one upwards, with a running component that takes the call.
    static SceneObject* FindHandler(SceneObject* from, Hook hook);

    bool IsListening() const { return eventSystems > 0; }
    /// Begins the drag now for every finger that could come to drag this object. Not for use in a pointer call.
    void HastenDrag(const SceneObject& dragged);

    /// Driven by the engine's frame.
    void Route();

private:
    friend class EventSystem;
    using Receivers = std::vector<Ref<Component>>;

    struct Finger {
        PointerEvent event;
        Ref<SceneObject> pressed, clicked, dragged;
        Receivers awaitingUp, awaitingEndDrag;
        bool isDragging = false;
    };

    void Apply(const Touch& touch);
    static Finger Press(const Touch& touch);
    static void Drag(Finger& finger);
    static void BeginDrag(Finger& finger);
    static void Lift(Finger finger, bool isCancelled);
    static void Scroll();

    std::vector<Finger> fingers;
    int eventSystems = 0;
};

}  // namespace polvera
