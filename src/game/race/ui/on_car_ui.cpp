#include "game/race/ui/on_car_ui.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"

namespace polvera {

void OnCarUI::OnCreate() {
    if (SceneObject* camera = FindWithTag("MainCamera")) mainCamera = camera->transform;
}

void OnCarUI::OnEnable() {
    Listen(EventManager::OnCarLoaded, &OnCarUI::EventManager_OnCarLoaded);
}

void OnCarUI::EventManager_OnCarLoaded(VehicleController& vehicle) {
    EventManager::OnCarLoaded.Remove(this, &OnCarUI::EventManager_OnCarLoaded);
    if (SceneObject* body = vehicle.object.FindChild("Body")) object.Root().SetParent(body);
}

void OnCarUI::InternalUpdate() {
    if (!mainCamera) return;
    const Vec3 rotation = object.Root().transform.EulerAngles();
    const float heading = LerpAngle(transform.EulerAngles().y, mainCamera->EulerAngles().y, Time::Delta() * lerpValue);
    transform.SetRotation(Euler(rotation.x, heading, rotation.z));
}

}  // namespace polvera
