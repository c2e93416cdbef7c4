#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace polvera {

inline namespace Torvane {
class VehicleController;
}

/// The canvas of what is drawn round the car. Once the player's car has loaded it rides on the car's body, and each
/// frame it turns to the camera's heading, keeping the car's pitch and roll.
class OnCarUI : public Component {
public:
    float lerpValue = 5;

    /// Called every frame by the edge scorer, also while the game is paused.
    void InternalUpdate();

private:
    void OnCreate() override;
    void OnEnable() override;
    void EventManager_OnCarLoaded(VehicleController& vehicle);

    Ref<Transform> mainCamera;
};

}  // namespace polvera
