#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace polvera {

class Canvas;
inline namespace Torvane {
class VehicleController;
}

/// On the canvas tagged "Canvas3DMainPanel", which carries what is drawn round the car. Once the player's car has
/// loaded the canvas rides on its body, stands in the world from 2 s later, and keeps turning to face the way the
/// camera looks, with the car's pitch and roll.
class OnCarUI : public Component {
public:
    /// Of the turn towards the camera's heading, per second.
    float lerpValue = 5;
    /// s of game time between the car's loading and the canvas standing in the world.
    float worldSpaceDelay = 2;
    /// The position label of an online race.
    Ref<SceneObject> positionPanel_Multiplayer;
    Ref<SceneObject> captureFlagArrow;

    /// Each frame, also while the game is paused.
    void InternalUpdate() { RotateOnCarUI(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void CarLoaded(VehicleController& vehicle);
    Routine SwitchToWorldSpace();
    void RotateOnCarUI();

    Ref<Transform> mainCamera;
    Ref<Canvas> canvas;
    Vec3 rotation{0};
    Vec3 vehicleRotation{0};
    bool hasCarLoaded = false;
};

}  // namespace polvera
