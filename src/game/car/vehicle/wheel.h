#pragma once

#include <memory>

#include "engine/physics/ray.h"
#include "engine/physics/wheel_collider.h"
#include "game/car/vehicle/ground_material.h"

namespace polvera {
inline namespace Torvane {

/// One wheel of a car: its collider, the visual parts and what it does.
struct Wheel {
    Ref<WheelCollider> wheelCollider;
    /// Either may be empty.
    Ref<Transform> caliperTransform;
    Ref<Transform> wheelTransform;
    bool steer = false;
    bool drive = false;
    bool brake = true;
    bool handbrake = false;
};

/// A wheel's state, step to step. Vectors of two are (x sideways, y forward) in the ground's plane.
struct WheelData {
    Wheel wheel;
    Ref<WheelCollider> collider;
    Ref<Transform> transform;
    Vec3 origin;                   ///< world position of the collider's centre this step
    float forceDistance = 0;       ///< m from the centre of mass down to where the tyre pushes
    float steerAngle = 0;          ///< degrees
    float steerAngleDrifting = 0;  ///< degrees, as shown
    bool grounded = false;
    WheelHit hit;
    const GroundMaterial* groundMaterial = nullptr;
    float suspensionCompression = 0;  ///< 0 fully extended, 1 fully compressed
    float downforce = 0;              ///< N, 0 or more
    Vec3 velocity;                    ///< m/s of the contact point, in the ground's plane
    Vec2 localVelocity;
    Vec2 localRigForce;  ///< N that would stop the contact point
    bool isBraking = false;
    float finalInput = 0;       ///< signed drive input, or positive brake input
    Vec2 tireSlip;              ///< m/s
    Vec2 tireForce;             ///< N
    Vec2 dragForce;             ///< N
    float angularVelocity = 0;  ///< rad/s
    float angularPosition = 0;  ///< rad, within ±2π
    /// A fresh unnamed one at first, so that the first contact looks its ground up.
    std::shared_ptr<const PhysicsMaterial> lastPhysicMaterial = std::make_shared<PhysicsMaterial>();
    RayHit rayHit;
    float positionRatio = 0;  ///< 1 front, 0 rear
    bool isWheelChildOfCaliper = false;
    float combinedTireSlip = 0;  ///< m/s
    float downforceRatio = 0;
    float camberAngleZ = 0;  ///< degrees
};

}  // namespace Torvane
}  // namespace polvera
