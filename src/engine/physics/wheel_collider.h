#pragma once

#include <optional>

#include "engine/physics/pose.h"
#include "engine/scene/component.h"

namespace polvera {

class RigidBody;
struct Contact;

struct SuspensionSpring {
    /// N/m.
    float stiffness = 35000;
    /// N s/m. Applied once a step, so keep it under about 40 for each kilogram of sprung mass.
    float damper = 4000;
    /// Where in its travel the spring carries exactly the sprung weight: 0 is fully extended, 1 fully compressed.
    float targetPosition = 0.5f;
};

/// A wheel's settings, which may be changed at any time.
struct WheelColliderDef {
    /// The hub at full compression, in the object's space. The wheel travels down the object's y axis from there.
    Vec3 center;
    /// Metres, whatever the object's scale.
    float radius = 0.33f;
    float suspensionDistance = 0.2f;
    SuspensionSpring spring;
};

/// Where a wheel stands. Everything is in world space, and the directions are unit vectors.
struct WheelHit {
    Vec3 point;
    Vec3 normal;
    /// In the ground's plane: where the steered wheel rolls, and to its right.
    Vec3 forwardDirection;
    Vec3 sidewaysDirection;
    /// Newtons along the normal, 0 or more: the load on spring and damper.
    float force = 0;
    Ref<Collider> collider;
};

/// A ray on a spring that holds up the rigid body above it, with a hard stop at full compression. It has no volume
/// and no friction: tyre forces are the game's. It stands on solid colliders whose layer collides with its own.
class WheelCollider final : public Component, public WheelColliderDef {
public:
    explicit WheelCollider(const WheelColliderDef& def = {}) : WheelColliderDef(def) {}

    /// Degrees, positive to the right.
    float steerAngle = 0;
    /// Above 0 while the game wants the wheel awake. It moves nothing, and bodies never sleep.
    float motorTorque = 0;

    /// kg: this wheel's share of the body's mass when it stands level; 0 for a wheel that is switched off.
    float SprungMass() const;
    /// Empty in the air. During OnPhysicsStep its force is the one that this step applies.
    std::optional<WheelHit> GroundHit() const;

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;
    /// Null unless the wheel is one of a body's parts.
    RigidBody* Body() const;
    /// The top of the travel, in the body's space.
    Pose Mount(const RigidBody& body) const;
    std::optional<WheelHit> Probe(const RigidBody& body) const;
    void ApplySpring(RigidBody& body) const;
    /// The contact that keeps the wheel from passing full compression in the next `seconds`, if it would.
    std::optional<Contact> BumpStop(RigidBody& body, float seconds) const;

    mutable Ref<RigidBody> carrier;
    mutable std::optional<WheelHit> ground;
    mutable std::optional<std::uint64_t> probedPose;  // the body's pose serial that `ground` is for
};

}  // namespace polvera
