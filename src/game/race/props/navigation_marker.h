#pragma once

#include "engine/scene/component.h"

namespace polvera {

inline namespace Torvane {
class VehicleController;
}

/// A world object that the pointer layer shows the way to while this is enabled and its object is active.
class NavigationMarker : public Component {};

/// The pointer layer: an indicator that stands over the marked object when it is in sight and at the edge of the
/// screen, turned toward it, when it is not. Hidden until the race starts.
class NavigationMarkerCanvas : public Component {
public:
    /// Screen pixels that the indicator keeps from the screen's edge.
    float edgeMargin = 160;
    /// Over the marked object, in metres.
    float lift = 6.5f;

    /// The panel with the indicator; its child "Pointer" turns toward the marked object when it is off the screen.
    Ref<SceneObject> indicatorPanel;
    Ref<Transform> indicator;
    Ref<Transform> pointer;

    Ref<SceneObject> Player() const { return player; }

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void EventManager_OnRaceStarted();
    void EventManager_OnCarLoaded(VehicleController& vehicle);

    Ref<SceneObject> player;
};

}  // namespace polvera
