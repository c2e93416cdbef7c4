#pragma once

#include <string_view>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace polvera {
inline namespace Torvane {

class VehicleController;
class VehicleViewConfig;

/// A way of looking at the target. `self` is the camera rig; the offset takes the target's point to its centre of
/// mass, in world space.
class CameraMode {
public:
    virtual ~CameraMode() = default;

    virtual void SetViewConfig(const VehicleViewConfig&) {}
    virtual void Initialize(Transform& /*self*/) {}
    virtual void EnterMode(Transform& /*self*/, Transform* /*target*/, Vec3 /*targetOffset*/) {}
    virtual void Reset(Transform& /*self*/, Transform* /*target*/, Vec3 /*targetOffset*/) {}
    virtual void StepMode(Transform& /*self*/, Transform* /*target*/, Vec3 /*targetOffset*/) {}
    virtual void ExitMode(Transform& /*self*/, Transform* /*target*/, Vec3 /*targetOffset*/) {}

protected:
    /// 0 for no name.
    static float GetInputForAxis(std::string_view axisName);
};

/// The cockpit or bonnet view.
class CameraAttachTo : public CameraMode {
public:
    Ref<Transform> attachTarget;
    /// m ahead of and above the attach point.
    float forward = 3.5f;
    float up = 3.5f;

    /// Seconds spent in this view with a target, over the whole scene.
    float TimeInCockpit() const { return timeInCockpit; }

    void SetViewConfig(const VehicleViewConfig& config) override;
    void StepMode(Transform& self, Transform* target, Vec3 targetOffset) override;

private:
    float timeInCockpit = 0;
};

/// The chase camera: behind the direction of travel, backing away and rising with speed, rolling with the yaw rate.
class CameraSmoothFollow : public CameraMode {
public:
    /// m behind and above the target, at rest and from 1 / maxMagnitudeForCamGoBack m/s.
    float minDistance = 5;
    float maxDistance = 7.5f;
    float minHeight = 5;
    float maxHeight = 5;
    /// The camera looks at a point this share of `minHeight` above the target.
    float viewHeightRatio = 0.5f;
    /// 1/s.
    float heightDamping = 2;
    float rotationDamping = 3;
    /// Along the direction of travel rather than the car's heading.
    bool followVelocity = true;
    float velocityDamping = 5;
    /// Roll per rad/s of yaw rate.
    float multiplierForRotation = 0.025f;
    /// m/s below which the roll returns to level.
    float minSpeedForRotation = 5;
    /// Extension per m/s.
    float maxMagnitudeForCamGoBack = 0.04f;
    float camDistanceDiff = 2.5f;
    float camHeightDiff = 0;
    bool isRivalCam = false;
    /// Rolled with the car.
    Ref<Transform> mainCamera;

    void SetViewConfig(const VehicleViewConfig& config) override;
    void Reset(Transform& self, Transform* target, Vec3 targetOffset) override;
    void StepMode(Transform& self, Transform* target, Vec3 targetOffset) override;

private:
    void Roll();

    Vec3 m_smoothLastPos{0};
    Vec3 m_smoothVelocity{0};
    float m_smoothTargetAngle = 0;  // degrees
    Ref<VehicleController> m_vehicle;
};

/// Turns round the target by dragging, and zooms with the wheel.
class CameraMouseOrbit : public CameraMode {
public:
    float distance = 10;
    /// Degrees.
    float minVerticalAngle = -20;
    float maxVerticalAngle = 80;
    float horizontalSpeed = 5;
    float verticalSpeed = 2.5f;
    float orbitDamping = 4;
    float minDistance = 5;
    float maxDistance = 50;
    float distanceSpeed = 10;
    float distanceDamping = 4;
    std::string_view horizontalAxis = "Mouse X";
    std::string_view verticalAxis = "Mouse Y";
    std::string_view distanceAxis = "Mouse ScrollWheel";

    void SetViewConfig(const VehicleViewConfig& config) override;
    void Initialize(Transform& self) override;
    void StepMode(Transform& self, Transform* target, Vec3 targetOffset) override;

private:
    float m_orbitX = 0;
    float m_orbitY = 0;
    float m_orbitDistance = 10;
};

/// Stands where it was and turns to the car, zooming so that a circle round it fills the view.
class CameraLookAt : public CameraMode {
public:
    float damping = 6;
    /// Degrees.
    float minFov = 10;
    float maxFov = 60;
    float fovSpeed = 20;
    float fovDamping = 4;
    std::string_view fovAxis = "Mouse ScrollWheel";
    bool autoFov = true;
    /// m round the target that the view takes in.
    float targetRadius = 5;
    float targetRadiusSpeed = 5;
    bool adjustNearPlane = false;
    float nearPlaneAtMinFov = 1.5f;
    bool enableMovement = false;
    float movementSpeed = 2;
    float movementDamping = 5;
    std::string_view forwardAxis;
    std::string_view sidewaysAxis;
    std::string_view verticalAxis;

    void Initialize(Transform& self) override;
    void EnterMode(Transform& self, Transform* target, Vec3 targetOffset) override;
    void StepMode(Transform& self, Transform* target, Vec3 targetOffset) override;
    void ExitMode(Transform& self, Transform* target, Vec3 targetOffset) override;

private:
    Ref<Camera> m_camera;
    Vec3 m_position{0};
    float m_fov = 60;
    float m_savedFov = 60;
    float m_savedNearPlane = 0.3f;
};

}  // namespace Torvane
}  // namespace polvera
