/*
 * Gives test scenes a key-driven kick, a physics pause that restores motion, and reset and
 * slow-motion keys.
 */
#include "game/car/vehicle/rigidbody_tools.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scenes.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/game_manager.h"

namespace polvera {
inline namespace Torvane {

void RigidbodyImpulse::Kick() {
    // This adds velocity directly, so the kick does not depend on mass.
    if (m_rigidbody) m_rigidbody->velocity += Normalized(direction) * velocity;
}

void RigidbodyImpulse::OnFrame() {
    if (Input::WentDown(key)) Kick();
}

void RigidbodyPause::OnEnable() {
    m_rigidbody = object.Find<RigidBody>();
    m_vehicle = object.Find<VehicleController>();
}

void RigidbodyPause::SetCarRunning(bool running) {
    if (m_vehicle) m_vehicle->SetEnabled(running);
    for (WheelCollider* wheel : object.FindAllInChildren<WheelCollider>(Inactive::Include)) wheel->SetEnabled(running);
}

void RigidbodyPause::OnPhysicsStep() {
    // Work is done only when pause changes; repeating it would overwrite the saved motion with
    // that of the frozen body.
    if (!m_rigidbody || pause == m_pausedState) return;
    RigidBody& body = *m_rigidbody;
    if (pause) {
        m_velocity = body.velocity;
        m_angularVelocity = body.angularVelocity;
        body.isKinematic = true;
        SetCarRunning(false);
    } else {
        // The body must be dynamic again before its motion is given back. The saved velocities are
        // added to whatever it has by then.
        body.isKinematic = false;
        SetCarRunning(true);
        body.velocity += m_velocity;
        body.angularVelocity += m_angularVelocity;
    }
    m_pausedState = pause;
}

void SceneTools::OnFrame() {
    if (Input::WentDown(hotkeyReset)) Scenes::Load(GameManager::kFirstScene);
    if (Input::WentDown(hotkeyTime)) slowTimeMode = !slowTimeMode;
    // The scale is set every frame, so it overrides a value set elsewhere.
    Time::SetScale(slowTimeMode ? slowTime : 1);
}

}  // namespace Torvane
}  // namespace polvera
