#pragma once

#include <array>

#include "engine/input/key.h"
#include "game/car/camera/camera_modes.h"

namespace polvera {

class ProxyShadowMoveWithCar;
class RigidBody;

inline namespace Torvane {

class VehicleViewConfig;

/// The race camera rig, "Camera Controller", with the main camera below it. It follows its target in one of four
/// modes, after every other update of the frame.
class VehicleCameraController : public Component {
public:
    enum class Mode { AttachTo, SmoothFollow, MouseOrbit, LookAt };

    Mode mode = Mode::SmoothFollow;
    /// Set when the player's car loads.
    Ref<Transform> target;
    bool followCenterOfMass = true;
    Key changeCameraKey = Key::C;

    CameraAttachTo attachTo;
    CameraSmoothFollow smoothFollow;
    CameraMouseOrbit mouseOrbit;
    CameraLookAt lookAt;

    /// Only while enabled; after LookAt comes AttachTo.
    void NextCameraMode();
    void ResetCamera();
    void SetViewConfig(const VehicleViewConfig& config);
    void SetProxyShadowMoveWithCar(Ref<ProxyShadowMoveWithCar> shadow) { proxyShadowMoveWithCar = shadow; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void AcquireTarget();
    void ComputeTargetOffset();
    CameraMode& Current() { return *m_cameraModes[std::size_t(mode)]; }

    Ref<ProxyShadowMoveWithCar> proxyShadowMoveWithCar;
    std::array<CameraMode*, 4> m_cameraModes{&attachTo, &smoothFollow, &mouseOrbit, &lookAt};
    Mode m_prevMode = Mode::SmoothFollow;
    Ref<Transform> m_prevTarget;
    Ref<RigidBody> m_targetRigidbody;
    Vec3 m_localTargetOffset{0};
    Vec3 m_targetOffset{0};
};

}  // namespace Torvane

/// The on-screen camera button.
class CameraButton : public Component {
public:
    void ChangeCamera();
};

}  // namespace polvera
