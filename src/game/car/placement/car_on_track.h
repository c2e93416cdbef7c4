#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

class RigidBody;

inline namespace Torvane {
class VehicleController;
}

/// The spawn point of a race scene: creates the selected car when the race has loaded, points the race camera at
/// it, and fits its tune a moment later.
class CarCreatorOnTrack : public Component {
public:
    /// m to the spawn point's right for the room's master online, and to its left for the other player.
    static constexpr float kOnlineSideOffset = 2;

    void InstantiateCar();

private:
    void OnEnable() override;
    void EventManager_OnCarLoaded(VehicleController& vehicleController);
    Routine ApplyTunes(Ref<VehicleController> vehicleController);
};

/// Rolls the player's car at 1 m/s along its own facing until the car enters its trigger at the start line, and
/// leaves the handbrake on there until the race starts. Alone only.
class CarStarter : public Component {
public:
    bool IsTriggered() const { return isTrigerred; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void CarLoadedAction(VehicleController& vehicleController);

    Ref<VehicleController> m_vehicleController;
    Ref<RigidBody> m_rigidBody;
    bool isTrigerred = false;
};

}  // namespace polvera
