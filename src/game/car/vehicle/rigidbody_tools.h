#pragma once

#include "engine/input/key.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace polvera {
inline namespace Torvane {

class VehicleController;

/// Kicks the body on its object when a key goes down.
class RigidbodyImpulse : public Component {
public:
    float velocity = 6;  ///< m/s
    Vec3 direction = kUp;
    Key key = Key::E;

    void Kick();

private:
    void OnEnable() override { m_rigidbody = object.Find<RigidBody>(); }
    void OnFrame() override;

    Ref<RigidBody> m_rigidbody;
};

/// Freezes the body on its object, and its car, while `pause` is set; the motion it had comes back after.
class RigidbodyPause : public Component {
public:
    bool pause = false;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void SetCarRunning(bool running);

    Ref<RigidBody> m_rigidbody;
    bool m_pausedState = false;
    Vec3 m_velocity{0};
    Vec3 m_angularVelocity{0};
    Ref<VehicleController> m_vehicle;
};

/// Hot keys of a test scene: one reloads it, one slows time down.
class SceneTools : public Component {
public:
    bool slowTimeMode = false;
    float slowTime = 0.3f;
    Key hotkeyReset = Key::R;
    Key hotkeyTime = Key::T;

private:
    void OnFrame() override;
};

}  // namespace Torvane
}  // namespace polvera
