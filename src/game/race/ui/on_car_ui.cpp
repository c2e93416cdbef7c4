/*
 * Hangs the canvas on the car's body when the car loads, switches it to world space after a delay,
 * and turns it with the camera each frame. CarLoaded does the attaching once, and RotateOnCarUI
 * works from the root's pose and the camera found in OnCreate.
 */
#include "game/race/ui/on_car_ui.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"

namespace polvera {

void OnCarUI::OnCreate() {
    if (SceneObject* camera = FindWithTag("MainCamera")) mainCamera = camera->transform;
    const GameManager* game = GameManager::Instance.Get();
    if (!(game && game->isMultiplayer) && positionPanel_Multiplayer) positionPanel_Multiplayer->SetActive(false);
}

void OnCarUI::OnEnable() {
    // Once the car has loaded, enabling the component again needs no new listener.
    if (!hasCarLoaded) Listen(EventManager::OnCarLoaded, &OnCarUI::CarLoaded);
}

void OnCarUI::CarLoaded(VehicleController& vehicle) {
    if (hasCarLoaded) return;
    hasCarLoaded = true;
    SceneObject& root = object.Root();
    canvas = root.Find<Canvas>();
    if (SceneObject* body = vehicle.object.FindChild("Body")) root.SetParent(body, Keep::WorldPose);
    StartRoutine(SwitchToWorldSpace());
}

Routine OnCarUI::SwitchToWorldSpace() {
    co_yield Seconds(worldSpaceDelay);
    if (canvas) {
        canvas->mode = CanvasMode::World;
        canvas->SetEnabled(true);
    }
}

void OnCarUI::RotateOnCarUI() {
    if (!mainCamera) return;
    rotation = vehicleRotation = object.Root().transform.EulerAngles();
    rotation.y = mainCamera->EulerAngles().y;
    // Takes the short way round and covers a share of the turn: at 0.02 s per frame, 90 degrees
    // off closes by 9. Pitch and roll follow the root without delay.
    const float heading = LerpAngle(transform.EulerAngles().y, rotation.y, Time::Delta() * lerpValue);
    transform.SetRotation(Euler(rotation.x, heading, rotation.z));
}

}  // namespace polvera
