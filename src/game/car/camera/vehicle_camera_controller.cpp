/*
 * Places the race camera by handing the work to the current camera mode. Each late frame takes up
 * a changed target, then the centre of mass offset, then a changed mode, and only then steps the
 * mode. m_prevTarget and m_prevMode remember what was last taken up, so target and mode can simply
 * be assigned from outside.
 */
#include "game/car/camera/vehicle_camera_controller.h"

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "game/car/effects/car_dressing.h"
#include "game/car/vehicle/vehicle_view_config.h"

namespace polvera {
inline namespace Torvane {

void VehicleCameraController::OnEnable() {
    for (CameraMode* each : m_cameraModes) each->Initialize(transform);
    AcquireTarget();
    ComputeTargetOffset();
    // Stored after AcquireTarget, which may swap the target for its look-at point; stored earlier,
    // it would make the next late frame acquire again.
    m_prevTarget = target;
    Current().EnterMode(transform, target.Get(), m_targetOffset);
    Current().Reset(transform, target.Get(), m_targetOffset);
    m_prevMode = mode;
}

void VehicleCameraController::OnDisable() {
    Current().ExitMode(transform, target.Get(), m_targetOffset);
}

void VehicleCameraController::AcquireTarget() {
    if (target) {
        if (const auto* config = target->object.Find<VehicleViewConfig>()) {
            if (config->lookAtPoint) target = config->lookAtPoint;
            SetViewConfig(*config);
        }
    }
    m_targetRigidbody = followCenterOfMass && target ? target->object.FindInParents<RigidBody>() : nullptr;
    if (m_targetRigidbody) m_localTargetOffset = m_targetRigidbody->CenterOfMass();
    ResetCamera();
}

void VehicleCameraController::ComputeTargetOffset() {
    // The centre of mass is kept in the body's axes, so it is turned into world axes anew as the
    // car turns.
    m_targetOffset =
        followCenterOfMass && m_targetRigidbody && target ? target->DirectionToWorld(m_localTargetOffset) : Vec3(0);
}

void VehicleCameraController::OnLateFrame() {
    if (!target) return;
    if (target != m_prevTarget) {
        AcquireTarget();
        m_prevTarget = target;
    }
    ComputeTargetOffset();
    if (Input::WentDown(changeCameraKey)) NextCameraMode();
    if (mode != m_prevMode) {
        // The mode to leave is found through m_prevMode, since mode already names the new one.
        m_cameraModes[std::size_t(m_prevMode)]->ExitMode(transform, target.Get(), m_targetOffset);
        Current().EnterMode(transform, target.Get(), m_targetOffset);
        Current().Reset(transform, target.Get(), m_targetOffset);
        m_prevMode = mode;
    }
    Current().StepMode(transform, target.Get(), m_targetOffset);
    if (proxyShadowMoveWithCar) proxyShadowMoveWithCar->RotateCarShadow();
}

void VehicleCameraController::NextCameraMode() {
    if (!IsRunning()) return;
    // Steps by number, so Mode and m_cameraModes must keep the same order: SmoothFollow, 1,
    // becomes MouseOrbit, 2.
    mode = mode == Mode::LookAt ? Mode::AttachTo : Mode(int(mode) + 1);
}

void VehicleCameraController::ResetCamera() {
    if (IsRunning()) Current().Reset(transform, target.Get(), m_targetOffset);
}

void VehicleCameraController::SetViewConfig(const VehicleViewConfig& config) {
    for (CameraMode* each : m_cameraModes) each->SetViewConfig(config);
}

}  // namespace Torvane

void CameraButton::ChangeCamera() {
    SceneObject* camera = FindWithTag("MainCamera");
    SceneObject* rig = camera ? camera->Parent() : nullptr;
    if (auto* controller = rig ? rig->Find<VehicleCameraController>() : nullptr) controller->NextCameraMode();
}

}  // namespace polvera
