#include "game/car/camera/main_menu_camera.h"

#include "engine/core/time.h"

namespace polvera {

void MainMenuCamera::SetCameraTarget(MainMenuStates state) {
    const auto found = stateCameraDict.find(state);
    if (found != stateCameraDict.end()) MoveCameraToTarget(found->second->transform);
}

void MainMenuCamera::SetCameraTarget(Mods mod) {
    MoveCameraToTarget(modCameraTransformDict.at(modCameraTransformDict.contains(mod) ? mod : Mods::Color)->transform);
}

void MainMenuCamera::MoveCameraToTarget(const Transform& target) {
    newPos = target.LocalPosition();
    newRot = target.Rotation();
    isCameraRotating = true;
}

void MainMenuCamera::OnPhysicsStep() {
    constexpr float kGlideRate = 5;      // 1/s
    constexpr float kTolerance = 0.01f;  // metres, and degrees
    if (!isCameraRotating || isModificationChanger) return;
    Transform& camera = mainCamera->transform;
    if (Distance(camera.LocalPosition(), newPos) <= kTolerance && Angle(transform.Rotation(), newRot) <= kTolerance) {
        isCameraRotating = false;
        return;
    }
    transform.SetRotation(Slerp(transform.Rotation(), newRot, Time::Delta() * kGlideRate));
    camera.SetLocalPosition(Lerp(camera.LocalPosition(), newPos, Time::Delta() * kGlideRate));
}

}  // namespace polvera
