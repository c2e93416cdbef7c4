#pragma once

#include <optional>
#include <vector>

#include "engine/physics/pose.h"
#include "engine/scene/component.h"

namespace polvera {

class WheelCollider;

/// A choice among the world's axes.
struct AxisSet {
    bool x = false, y = false, z = false;

    /// 0 on the chosen axes and 1 on the others.
    Vec3 Others() const { return {!x, !y, !z}; }
};

/// A body's settings, which may be changed at any time. "Body space" is metres along the axes of its object.
struct RigidBodyDef {
    /// kg, above 0.
    float mass = 1;
    /// Body space. Unset, it is the middle of the solid colliders.
    std::optional<Vec3> centerOfMass;
    /// kg m², about the body's x, y and z axes, each above 0. Unset, it comes from the solid colliders' boxes.
    std::optional<Vec3> inertia;
    /// 1/s: the rates at which the two velocities decay.
    float linearDrag = 0;
    float angularDrag = 0.05f;
    /// rad/s.
    float maxAngularVelocity = 20;
    /// m/s: how fast the body is moved out of what it overlaps. That never adds to its velocity.
    float maxDepenetrationVelocity = 10;
    AxisSet frozenPosition;
    AxisSet frozenRotation;
    bool usesGravity = true;
    /// A kinematic body has no velocity, stays where it is put and is a wall to others.
    bool isKinematic = false;
    /// Between steps, shows the transform between the last two poses: smooth, and up to a step late.
    bool interpolates = false;
};

/// Moves its object by forces and contacts. Its shape is the colliders on and under that object.
/// Writing the object's position or rotation teleports the body, which keeps its velocity.
class RigidBody final : public Component, public RigidBodyDef {
public:
    explicit RigidBody(const RigidBodyDef& def = {}) : RigidBodyDef(def) {}

    /// The nearest enabled body on or above the object, or null.
    static RigidBody* Carrying(const SceneObject& part);

    /// m/s, world space, of the centre of mass. Add to it for an instant change.
    Vec3 velocity;
    /// rad/s about the world's axes; positive about y turns to the right.
    Vec3 angularVelocity;

    /// The simulated pose, which an interpolated transform trails.
    Vec3 Position() const { return TruePose().position; }
    Quat Rotation() const { return TruePose().rotation; }
    /// Teleports, at once.
    void MovePosition(Vec3 position) { Teleport({position, Rotation()}); }
    void MoveRotation(Quat rotation) { Teleport({Position(), glm::normalize(rotation)}); }

    /// The values in force, whether set or computed.
    Vec3 CenterOfMass() const { return centerOfMass ? *centerOfMass : GetParts().center; }
    Vec3 Inertia() const { return inertia ? *inertia : GetParts().inertiaPerKg * mass; }
    Vec3 WorldCenterOfMass() const { return TruePose() * CenterOfMass(); }

    /// m/s, of the body's point that is at this place in the world.
    Vec3 PointVelocity(Vec3 point) const { return velocity + Cross(angularVelocity, point - WorldCenterOfMass()); }
    /// Newtons, world space, acting throughout the next step.
    void AddForce(Vec3 force) { forceSum += force; }
    void AddForceAtPoint(Vec3 force, Vec3 point);

private:
    friend class Collider;
    friend class ColliderWorld;
    friend class ContactSolver;
    friend class Physics;
    friend class WheelCollider;

    /// What follows from the objects under the body. Read from the tree on demand, so that it is right even while
    /// their components still wait for OnEnable.
    struct Parts {
        Vec3 center;
        Vec3 inertiaPerKg{1};
        std::vector<Ref<WheelCollider>> wheels;
    };

    void OnEnable() override;
    void OnDisable() override;
    void RehomeParts();
    const Parts& GetParts() const;
    void ForgetParts() { parts.reset(); }

    /// Takes up whatever the game has written to the transform.
    const Pose& TruePose() const;
    void Teleport(const Pose& target);
    void Show(const Pose& shownPose);

    /// Turns the step's forces into velocity.
    void Accelerate(float seconds);
    void Advance(float seconds);
    /// Moves the centre of mass, and turns the body about it.
    void Displace(Vec3 shift, Quat rotation);

    // Mutable because teleports and parts are noticed by whoever asks first.
    mutable Pose pose;
    mutable Pose previousPose;             // a step ago
    mutable std::optional<Pose> shown;     // the transform as this body last left or saw it
    mutable std::uint64_t poseSerial = 0;  // changes with each step and teleport
    mutable std::optional<Parts> parts;
    Vec3 forceSum;
    Vec3 torqueSum;
    Vec3 velocityBeforeContacts;
};

}  // namespace polvera
