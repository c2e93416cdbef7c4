/*
 * Keeps the simulated pose apart from the transform that shows it, and turns forces into motion.
 * Accelerate runs once a step and uses up the forces; Advance runs once a slice, after the contact
 * solver has changed the velocities. TruePose finds the game's own writes by comparing the
 * transform with what was last shown. Mass properties come from the colliders' boxes and are
 * cached until the parts are forgotten.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"

namespace polvera {
namespace {

/// Gives a flat or empty collider some volume, m.
constexpr float kThinnestPart = 0.01f;

/// Adds up boxes of one density.
class MassSum {
public:
    // Sums the mean square of each coordinate over the box, weighted by volume. A box 2 m wide
    // centred at x = 3 has 9 + 4 / 12 = 9.33 along x.
    void AddBox(const Pose& pose, Vec3 size) {
        const float boxVolume = size.x * size.y * size.z;
        Vec3 squares = pose.position * pose.position;
        for (int axis = 0; axis < 3; ++axis) {
            const Vec3 edge = glm::mat3_cast(pose.rotation)[axis] * size[axis];
            squares += edge * edge / 12.0f;
        }
        volume += boxVolume;
        positionSum += pose.position * boxVolume;
        squareSum += squares * boxVolume;
    }

    bool IsEmpty() const { return volume == 0; }
    Vec3 Center() const { return positionSum / volume; }
    Vec3 InertiaPerKg() const {
        // Taking off the centre's square moves the reference to the centre of mass: 9.33 - 9 =
        // 0.33 for that box alone. Products of inertia are left out.
        const Vec3 spread = squareSum / volume - Center() * Center();
        return {spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
    }

private:
    float volume = 0;
    Vec3 positionSum;
    Vec3 squareSum;
};

}  // namespace

RigidBody* RigidBody::Carrying(const SceneObject& part) {
    RigidBody* body = part.Find<RigidBody>();
    if (body && body->IsEnabled()) return body;
    return part.Parent() ? Carrying(*part.Parent()) : nullptr;
}

void RigidBody::AddForceAtPoint(Vec3 force, Vec3 point) {
    forceSum += force;
    torqueSum += Cross(point - WorldCenterOfMass(), force);
}

void RigidBody::OnEnable() {
    Physics::Get().bodies.push_back(this);
    RehomeParts();
}

void RigidBody::OnDisable() {
    std::erase(Physics::Get().bodies, this);
    RehomeParts();
}

void RigidBody::RehomeParts() {
    ForgetParts();
    // Inactive colliders are included, since they too may now belong to a different body.
    for (Collider* collider : object.FindAllInChildren<Collider>(Inactive::Include)) collider->ForgetBody();
}

const RigidBody::Parts& RigidBody::GetParts() const {
    if (parts) return *parts;
    const auto isMine = [this](const Component* part) { return part->IsEnabled() && Carrying(part->object) == this; };

    MassSum sum;
    for (const Collider* collider : object.FindAllInChildren<Collider>()) {
        if (collider->isTrigger || !isMine(collider)) continue;
        const Bounds bounds = collider->LocalBounds();
        // Mirrored scales make sizes negative, hence the absolute value.
        const Vec3 size = glm::max(glm::abs(bounds.Size() * collider->transform.Scale()), kThinnestPart);
        sum.AddBox(PoseWithin(transform, collider->transform, bounds.Center()), size);
    }
    // With no solid collider there is no volume to divide by, so the defaults stand: centre at the
    // origin, 1 kg m² per kg.
    parts = sum.IsEmpty() ? Parts() : Parts{sum.Center(), sum.InertiaPerKg()};
    for (WheelCollider* wheel : object.FindAllInChildren<WheelCollider>()) {
        if (isMine(wheel)) parts->wheels.emplace_back(wheel);
    }
    return *parts;
}

const Pose& RigidBody::TruePose() const {
    const Pose seen{transform.Position(), transform.Rotation()};
    if (shown == seen) return pose;
    // The half that was not written is only an interpolated picture of the truth.
    if (!shown || seen.position != shown->position) pose.position = seen.position;
    if (!shown || seen.rotation != shown->rotation) pose.rotation = seen.rotation;
    // Keeps interpolation from sweeping across a teleport.
    previousPose = pose;
    shown = seen;
    ++poseSerial;
    return pose;
}

void RigidBody::Teleport(const Pose& target) {
    previousPose = pose = target;
    ++poseSerial;
    Show(pose);
}

void RigidBody::Show(const Pose& shownPose) {
    if (shown == shownPose) return;
    transform.SetPose(shownPose.position, shownPose.rotation);
    // Read back, because the transform may round what it is given, and the difference would pass
    // for a teleport.
    shown = {transform.Position(), transform.Rotation()};
}

void RigidBody::Accelerate(float seconds) {
    const Vec3 force = std::exchange(forceSum, {}), torque = std::exchange(torqueSum, {});
    previousPose = TruePose();

    velocity += (force / mass + (usesGravity ? kGravity : Vec3(0))) * seconds;
    // Dividing means that drag, however strong, cannot reverse the motion: a drag times seconds of
    // 1 halves the velocity.
    velocity *= frozenPosition.Others() / (1 + linearDrag * seconds);
    // Inertia is given along the body's axes, so the torque is turned into body space and the
    // result back.
    angularVelocity += pose.rotation * (Inverse(pose.rotation) * torque / Inertia()) * seconds;
    angularVelocity *= frozenRotation.Others() / (1 + angularDrag * seconds);
    angularVelocity = ClampLength(angularVelocity, maxAngularVelocity);

    const bool isBroken = !IsFinite(velocity) || !IsFinite(angularVelocity);
    if (isBroken) Log::Error("{}: a force or a velocity is not finite", object.Path());
    if (isBroken || isKinematic) velocity = angularVelocity = Vec3(0);
    velocityBeforeContacts = velocity;
}

void RigidBody::Advance(float seconds) {
    // The solver may have raised the spin since Accelerate limited it.
    angularVelocity = ClampLength(angularVelocity, maxAngularVelocity);
    const float rate = Length(angularVelocity);
    const Quat turn = rate > 0 ? glm::angleAxis(rate * seconds, angularVelocity / rate) : Quat();
    Displace(velocity * seconds, rate > 0 ? glm::normalize(turn * pose.rotation) : pose.rotation);
}

void RigidBody::Displace(Vec3 shift, Quat rotation) {
    const Vec3 center = CenterOfMass();
    // The pose is that of the object's origin, so a turn must shift it to hold the centre still.
    // With the centre at (1, 0, 0), half a turn about y moves the origin by 1 - (-1) = 2 along x.
    // The small terms are added first, to lose less precision against a large position.
    pose = {pose.position + (shift + (pose.rotation * center - rotation * center)), rotation};
}

}  // namespace polvera
