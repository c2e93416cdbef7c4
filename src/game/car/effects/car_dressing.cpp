#include "game/car/effects/car_dressing.h"

#include "engine/core/time.h"
#include "game/foundation/game_manager.h"

namespace polvera {

namespace {

constexpr float kFlameSeconds = 0.3f;
constexpr float kShadowCameraBack = 4;   // m along the sunlight
constexpr float kShadowCameraUp = 2.5f;  // m

}  // namespace

void ExhaustFire::OnCreate() {
    for (ParticleSystem* flame : object.FindAllInChildren<ParticleSystem>(Inactive::Include))
        flames.emplace_back(flame);
    exhaustCount = int(flames.size());
}

void ExhaustFire::DoFlameAnimation() {
    if (object.IsActive()) StartRoutine(FlameBurst());
}

Routine ExhaustFire::FlameBurst() {
    if (!flames.empty() && !flames.front()) co_yield NextFrame;
    for (const Ref<ParticleSystem>& flame : flames) {
        if (flame) flame->isEmitting = true;
    }
    while (flameTime <= kFlameSeconds) {
        flameTime += Time::Delta();
        co_yield NextFrame;
    }
    flameTime = 0;
    for (const Ref<ParticleSystem>& flame : flames) {
        if (flame) flame->isEmitting = false;
    }
}

void ProxyShadowMoveWithCar::OnCreate() {
    if (GameManager::IsMenuScene()) {
        object.SetActive(false);
        return;
    }
    rootTransform = &object.Root().transform;
    carAngle = rootTransform->EulerAngles().y;
    const SceneObject* light = FindObject("Directional Light (High)");
    SceneObject* camera = object.FindChild("Camera");
    if (!light || !camera) return;
    const Vec3 sunward = light->transform.Forward() * kShadowCameraBack - kUp * kShadowCameraUp;
    camera->transform.SetPosition(rootTransform->Position() - sunward);
    camera->transform.LookAt(transform.Position());
}

void ProxyShadowMoveWithCar::RotateCarShadow() {
    if (!_enabled || !rootTransform) return;
    transform.SetLocalRotation(AngleAxis(carAngle - rootTransform->EulerAngles().y, kUp));
}

}  // namespace polvera
