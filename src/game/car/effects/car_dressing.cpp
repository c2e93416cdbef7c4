/*
 * Fires short bursts of exhaust flame and turns a shadow rig against the car's rotation.
 * DoFlameAnimation starts FlameBurst, which counts flameTime over several frames and switches the
 * flames through SetEmitting. The shadow rig notes the car's heading in OnCreate, and
 * RotateCarShadow turns back whatever the car has turned since then.
 */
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

void ExhaustFire::OnFirstFrame() {
    subEmissions = flames;
}

void ExhaustFire::SetEmitting(bool emitting) {
    // Before the first frame the flames themselves are at hand.
    for (const Ref<ParticleSystem>& flame : subEmissions.empty() ? flames : subEmissions) {
        if (flame) flame->isEmitting = emitting;
    }
}

void ExhaustFire::DoFlameAnimation() {
    if (object.IsActive()) StartRoutine(FlameBurst());
}

Routine ExhaustFire::FlameBurst() {
    if (!flames.empty() && !flames.front()) co_yield NextFrame;
    SetEmitting(true);
    while (flameTime <= kFlameSeconds) {
        // Frames of 0.125 s give 0.125, 0.25 and 0.375, so emission stops after three waits.
        flameTime += Time::Delta();
        co_yield NextFrame;
    }
    flameTime = 0;
    SetEmitting(false);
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
    // Subtracted from the car's position, this puts the camera 4 m back against the light's
    // direction and 2.5 m up.
    const Vec3 sunward = light->transform.Forward() * kShadowCameraBack - kUp * kShadowCameraUp;
    camera->transform.SetPosition(rootTransform->Position() - sunward);
    camera->transform.LookAt(transform.Position());
}

void ProxyShadowMoveWithCar::RotateCarShadow() {
    if (!_enabled || !rootTransform) return;
    // A heading of 30 degrees at creation and 50 now gives -20, which cancels the turn.
    transform.SetLocalRotation(AngleAxis(carAngle - rootTransform->EulerAngles().y, kUp));
}

}  // namespace polvera
