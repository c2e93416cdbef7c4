/*
 * Places the camera rig each frame in one of four ways: fixed to an attach point, chasing,
 * orbiting, or watching from a spot. The three that smooth keep a goal apart from the current pose
 * and close part of the gap per step, scaled by the frame time. Their state has to be seeded
 * before stepping: Reset for the chase, Initialize for the orbit, and Initialize then EnterMode
 * for the watching view.
 */
#include "game/car/camera/camera_modes.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/axes.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/car/vehicle/vehicle_view_config.h"
#include "game/foundation/game_manager.h"
#include "game/online/realtime_in_race_manager.h"

namespace polvera {
inline namespace Torvane {

namespace {

float Yaw(const Transform& transform) {
    return transform.EulerAngles().y;
}

// A pause during the tutorial does not count, so the chase camera keeps moving then.
bool IsChasePaused() {
    const auto& manager = GameManager::Instance;
    return manager && manager->GamePaused() && !manager->isTutorialOn;
}

bool IsWatchingRival() {
    return GameManager::Instance && GameManager::Instance->isMultiplayer && RealtimeInRaceManager::Instance &&
           RealtimeInRaceManager::Instance->IsRivalCam();
}

}  // namespace

float CameraMode::GetInputForAxis(std::string_view axisName) {
    return axisName.empty() ? 0 : Axes::Get(axisName);
}

void CameraAttachTo::SetViewConfig(const VehicleViewConfig& config) {
    attachTarget = config.driverView;
    forward = config.forward;
    up = config.up;
}

void CameraAttachTo::StepMode(Transform& self, Transform* target, Vec3) {
    // Without an attach point the target itself is used. The pose is copied with no smoothing, and
    // the target offset is ignored.
    Transform* at = attachTarget ? attachTarget.Get() : target;
    if (!at) return;
    self.SetPose(at->Position() + at->Forward() * forward + at->Up() * up, at->Rotation());
    timeInCockpit += Time::Delta();
}

void CameraSmoothFollow::SetViewConfig(const VehicleViewConfig& config) {
    rotationDamping = config.viewDamping;
    // StepMode uses these differences, so a later change to the distance or height limits needs
    // this call again to take full effect.
    camDistanceDiff = maxDistance - minDistance;
    camHeightDiff = maxHeight - minHeight;
    if (SceneObject* camera = FindWithTag("MainCamera")) mainCamera = &camera->transform;
}

void CameraSmoothFollow::Reset(Transform& self, Transform* target, Vec3 targetOffset) {
    if (!target) return;
    const Vec3 p = target->Position() + targetOffset;
    // Seeding the last position keeps a moved car's jump from being read as a huge velocity in the
    // next step. The forward velocity gives the smoothing a direction to start from.
    m_smoothLastPos = p;
    m_smoothVelocity = target->Forward() * 2.0f;
    m_smoothTargetAngle = Yaw(*target);
    if (!m_vehicle) m_vehicle = target->object.FindInParents<VehicleController>();
    // Straight behind the car at rest: a car put back while the race stands still is seen as it will be driven.
    Vec3 position = p - AngleAxis(m_smoothTargetAngle, kUp) * kForward * minDistance;
    position.y = p.y + minHeight;
    self.SetPosition(position);
    self.LookAt(p + kUp * (minHeight * viewHeightRatio));
}

void CameraSmoothFollow::StepMode(Transform& self, Transform* target, Vec3 targetOffset) {
    const float dt = Time::Delta();
    // A zero frame time would divide by zero in the velocity below.
    if (!target || IsChasePaused() || dt == 0) return;
    const Vec3 p = target->Position() + targetOffset;
    Vec3 velocity = (p - m_smoothLastPos) / dt;
    m_smoothLastPos = p;
    velocity.y = 0;
    const float speed = Length(velocity);
    // At 1 m/s or less the direction of travel is too weak to use, so the last angle is held.
    if (speed > 1) {
        m_smoothVelocity = Lerp(m_smoothVelocity, velocity, velocityDamping * dt);
        m_smoothTargetAngle = Degrees(std::atan2(m_smoothVelocity.x, m_smoothVelocity.z));
    }
    // With the defaults, 12.5 m/s gives 0.5 and so a distance of 5 + 0.5 * 2.5 = 6.25 m; the full
    // 7.5 m is reached at 25 m/s. Watching a rival always uses the full distance.
    const float extension = IsWatchingRival() ? 1 : Clamp01(speed * maxMagnitudeForCamGoBack);
    if (!followVelocity) m_smoothTargetAngle = Yaw(*target);

    const float wantedHeight = p.y + minHeight + extension * camHeightDiff;
    const float yaw = LerpAngle(Yaw(self), m_smoothTargetAngle, rotationDamping * dt);
    const float height = Lerp(self.Position().y, wantedHeight, heightDamping * dt);
    Vec3 position = p - AngleAxis(yaw, kUp) * kForward * (minDistance + extension * camDistanceDiff);
    // Height has its own damping, so it replaces the value that came from the target's point.
    position.y = height;
    self.SetPosition(position);
    self.LookAt(p + kUp * (minHeight * viewHeightRatio));
    Roll();
}

void CameraSmoothFollow::Roll() {
    if (!mainCamera || !m_vehicle) return;
    const float dt = Time::Delta();
    const Quat current = mainCamera->LocalRotation();
    if (m_vehicle->speed() >= minSpeedForRotation) {
        const Ref<RigidBody> body = m_vehicle->cachedRigidbody();
        const float yawRate = body ? body->angularVelocity.y : 0;  // rad/s
        // Only the quaternion's z part is replaced, by a value near the sine of half the roll. A
        // yaw rate of 2 rad/s gives -0.05, roughly 6 degrees when w is close to 1, and the blend
        // by dt eases towards it.
        const Quat rolled(current.w, current.x, current.y, -yawRate * multiplierForRotation);
        mainCamera->SetLocalRotation(Lerp(current, rolled, dt));
    } else {
        mainCamera->SetLocalRotation(Lerp(current, Quat(), dt));
    }
}

void CameraMouseOrbit::SetViewConfig(const VehicleViewConfig& config) {
    distance = config.viewDistance;
    minDistance = config.viewMinDistance;
    minVerticalAngle = config.viewMinHeight;
}

void CameraMouseOrbit::Initialize(Transform& self) {
    m_orbitDistance = distance;
    const Vec3 angles = self.EulerAngles();
    // Euler angles read back in 0..360; the pitch limits are about level.
    m_orbitX = angles.y;
    // A pitch read as 350 becomes -10, within the default limits; left as 350, the first step
    // would clamp it to 80.
    m_orbitY = DeltaAngle(0, angles.x);
}

void CameraMouseOrbit::StepMode(Transform& self, Transform* target, Vec3 targetOffset) {
    if (!target) return;
    const float dt = Time::Delta();
    m_orbitX += GetInputForAxis(horizontalAxis) * horizontalSpeed;
    m_orbitY -= GetInputForAxis(verticalAxis) * verticalSpeed;
    distance -= GetInputForAxis(distanceAxis) * distanceSpeed;
    m_orbitY = Clamp(m_orbitY, minVerticalAngle, maxVerticalAngle);
    distance = Clamp(distance, minDistance, maxDistance);
    m_orbitDistance = Lerp(m_orbitDistance, distance, distanceDamping * dt);
    const Quat rotation = Slerp(self.Rotation(), Euler(m_orbitY, m_orbitX, 0), orbitDamping * dt);
    // The position is built from the same smoothed rotation as the view, so the target's point
    // stays centred while the camera lags behind the input.
    self.SetPose(target->Position() + targetOffset + rotation * Vec3(0, 0, -m_orbitDistance), rotation);
}

void CameraLookAt::Initialize(Transform& self) {
    m_camera = self.object.FindInChildren<Camera>(Inactive::Include);
}

void CameraLookAt::EnterMode(Transform& self, Transform*, Vec3) {
    // Goals start from the current position and field of view, so entering causes no jump. The
    // saved values are for ExitMode, and the near plane is also the wide end of StepMode's blend.
    m_position = self.Position();
    if (!m_camera) return;
    m_fov = m_savedFov = m_camera->fieldOfView;
    m_savedNearPlane = m_camera->nearPlane;
}

void CameraLookAt::ExitMode(Transform&, Transform*, Vec3) {
    if (!m_camera) return;
    m_camera->fieldOfView = m_savedFov;
    m_camera->nearPlane = m_savedNearPlane;
}

void CameraLookAt::StepMode(Transform& self, Transform* target, Vec3 targetOffset) {
    const float dt = Time::Delta();
    if (enableMovement) {
        const float step = movementSpeed * dt;
        Vec3 ahead = self.Forward();
        // Flattened so that moving forward stays level even when the camera looks down at the car.
        ahead.y = 0;
        m_position += Normalized(ahead) * step * GetInputForAxis(forwardAxis);
        m_position += self.Right() * step * GetInputForAxis(sidewaysAxis);
        m_position += self.Up() * step * GetInputForAxis(verticalAxis);
    }
    self.SetPosition(Lerp(self.Position(), m_position, movementDamping * dt));
    if (target) {
        const Vec3 p = target->Position() + targetOffset;
        const Quat wanted = LookRotation(p - self.Position());
        // A damping of 0 turns to the target at once.
        self.SetRotation(damping > 0 ? Slerp(self.Rotation(), wanted, damping * dt) : wanted);
    }
    if (!m_camera) return;
    if (autoFov && target) {
        targetRadius = std::max(0.0f, targetRadius - GetInputForAxis(fovAxis) * targetRadiusSpeed);
        // A radius of 5 m gives about 14 degrees at 20 m and 45 at 5 m. With the default limits,
        // the clamp below holds it at 10 beyond about 28 m, and at 60 when very close.
        m_fov = Degrees(std::atan2(targetRadius, Distance(target->Position(), self.Position())));
    } else {
        m_fov -= GetInputForAxis(fovAxis) * fovSpeed;
    }
    m_fov = Clamp(m_fov, minFov, maxFov);
    m_camera->fieldOfView = Lerp(m_camera->fieldOfView, m_fov, fovDamping * dt);
    if (adjustNearPlane) {
        // The limits are passed in reverse, so zooming in raises the ratio: 0 at 60 degrees, 0.5
        // at 35 and 1 at 10. From a saved near plane of 0.3, 35 degrees gives 0.9.
        m_camera->nearPlane =
            Lerp(m_savedNearPlane, nearPlaneAtMinFov, InverseLerp(maxFov, minFov, m_camera->fieldOfView));
    }
}

}  // namespace Torvane
}  // namespace polvera
