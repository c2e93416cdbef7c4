#include "game/race/ui/on_car_ui.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace polvera {

void OnCarUI::OnCreate() {
    if (SceneObject* camera = FindWithTag("MainCamera")) mainCamera = camera->transform;
}

void OnCarUI::InternalUpdate() {
    if (!mainCamera) return;
    const Vec3 rotation = object.Root().transform.EulerAngles();
    const float heading = LerpAngle(transform.EulerAngles().y, mainCamera->EulerAngles().y, Time::Delta() * lerpValue);
    transform.SetRotation(Euler(rotation.x, heading, rotation.z));
}

}  // namespace polvera
