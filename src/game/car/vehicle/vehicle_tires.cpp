/*
 * Turns each wheel's contact with the ground into forces on the car's body and a pose for the
 * visible wheel. The steps share one WheelData and build on each other: suspension, local frame,
 * ground material, tyre forces, then applying them. Each reads what the earlier ones left there,
 * so a changed order would mix values of two steps. The wheel's spin is worked out last in the
 * tyre step and feeds the slip of the next one. Aerodynamics acts on the whole car and needs only
 * to know whether a wheel touches the ground.
 */
#include <cmath>

#include "engine/physics/physics.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/car/vehicle/vehicle_visuals.h"

namespace polvera {
inline namespace Torvane {

namespace {

constexpr float kTwoPiRadians = 6.28318548f;

/// The share of a value that a wheel gets from a balance: 0.5 gives all wheels the whole value.
float Ramp(float value, float bias, float ratio) {
    // With a bias of 0.75 a front wheel (ratio 1) gets the whole value and a rear one (ratio 0)
    // half of it.
    return value * (Clamp01(2 * bias) * ratio + Clamp01(2 * (1 - bias)) * (1 - ratio));
}

/// The same for a value that the balance shifts between the axles: 0.5 gives each the value, 1 twice it at the front.
float Balanced(float value, float bias, float ratio) {
    // With a bias of 0.75 the front gets 1.5 times the value and the rear 0.5 times.
    return 2 * value * (bias * ratio + (1 - bias) * (1 - ratio));
}

// A zero vector has no direction; dividing by its length would spread NaN into the forces.
Vec2 NormalizedOrZero(Vec2 v) {
    const float length = Length(v);
    return length > 0 ? v / length : Vec2(0);
}

// The ray starts inside the car, so the car's own body has to be left out.
RayFilter SolidGroundFilter(const RigidBody* car) {
    return {.layers = LayerMask::AllBut({kIgnoreRaysLayer}), .triggers = Triggers::Ignore, .ignoredBody = car};
}

}  // namespace

void VehicleController::UpdateSuspension(WheelData& wd) const {
    const WheelCollider& collider = *wd.collider;
    const std::optional<WheelHit> ground = collider.GroundHit();
    wd.grounded = ground.has_value();
    // Without contact the last hit stays; UpdateLocalFrame then replaces its point, normal and
    // collider, but not its directions.
    if (ground) wd.hit = *ground;
    wd.origin = wd.transform->PointToWorld(collider.center);
    const float reach = collider.suspensionDistance + collider.radius;
    // The ray straight down the wheel's axis replaces only point and normal; force, directions and
    // collider remain those of the wheel collider.
    if (wd.grounded && !disableWheelHitCorrection) {
        const Ray ray{wd.origin, -wd.transform->Up(), reach};
        if (const std::optional<RayHit> hit = Physics::CastRay(ray, SolidGroundFilter(m_rigidbody.Get()))) {
            wd.hit.point = hit->point;
            wd.hit.normal = hit->normal;
        }
    }
    if (wd.grounded) {
        const Vec3 p = wd.transform->PointToLocal(wd.hit.point) - collider.center;
        const float extension = -p.y - collider.radius;
        // With 0.2 m of travel, a radius of 0.3 and the contact 0.35 below the centre, the
        // extension is 0.05 and the compression 0.75. A suspension without travel counts as fully
        // compressed, which also avoids a division by zero.
        wd.suspensionCompression = collider.suspensionDistance > 0 ? 1 - extension / collider.suspensionDistance : 1.0f;
        wd.hit.force = std::max(wd.hit.force, 0.0f);
        wd.downforce = wd.hit.force;
    } else {
        wd.suspensionCompression = 0;
        wd.downforce = 0;
    }
}

void VehicleController::UpdateLocalFrame(WheelData& wd) {
    const WheelCollider& collider = *wd.collider;
    const Vec3 wheelUp = wd.transform->Up();
    if (!wd.grounded) {
        // In the air the contact is assumed at the end of the full travel, so that the velocity
        // below still has a point to be taken at.
        wd.hit.point = wd.origin - wheelUp * (collider.suspensionDistance + collider.radius);
        wd.hit.normal = wheelUp;
        wd.hit.collider = nullptr;
    }
    Vec3 v = m_rigidbody->PointVelocity(wd.hit.point);
    if (Collider* ground = wd.hit.collider.Get()) {
        RigidBody* groundBody = ground->Body();
        // On a moving body only the speed relative to it counts, otherwise a car parked on it
        // would seem to slide.
        if (groundBody) v -= groundBody->PointVelocity(wd.hit.point);
        // Counts the wheels that stand on something other than the current reference body. The
        // last such wheel names the candidate, which is null for ground without a body.
        if (groundBody != m_referenceBody.Get()) {
            m_referenceCandidate = groundBody;
            ++m_referenceCandidateCount;
        }
    }
    wd.velocity = ProjectOnPlane(v, wd.hit.normal);
    wd.localVelocity = {Dot(wd.hit.sidewaysDirection, wd.velocity), Dot(wd.hit.forwardDirection, wd.velocity)};
    if (!wd.grounded) {
        wd.localRigForce = Vec2(0);
        return;
    }

    // Below 0.5 m/s the tyre also holds the car against the slope, so that it stands still on a hill.
    const float r = InverseLerp(1, 0.25f, LengthSquared(wd.velocity));
    Vec2 slopeForce(0);
    // The hold fades in between 1 m/s and 0.5 m/s, compared as squares: at 0.75 m/s r is (1 -
    // 0.5625) / 0.75, about 0.58.
    if (r > 0) {
        const float u = Dot(kUp, wd.hit.normal);
        Vec3 f;
        if (u > 0.000001f) {
            // An upward force whose part along the normal equals the load; removing that part
            // leaves the uphill pull. On a slope of 10 degrees with 4000 N of load it is about 705
            // N.
            f = kUp * (wd.hit.force / u);
            f -= Project(f, wd.hit.normal);
        } else {
            // On a wall or an overhang u is zero or negative and the division above has no use, so
            // a large fixed force upwards takes its place.
            f = kUp * 100000.0f;
        }
        slopeForce = Vec2(Dot(wd.hit.sidewaysDirection, f), Dot(wd.hit.forwardDirection, f)) * r;
    }
    // The load as a mass, capped at the share of the car that the wheel carries, so that a hard
    // landing does not inflate the stopping force.
    const float m = Clamp(wd.hit.force / -kGravity.y, 0, collider.SprungMass());
    // Takes away half the sliding speed in one step: 300 kg at 1 m/s with steps of 0.02 s gives
    // 7500 N. deltaTime must be above zero.
    wd.localRigForce = wd.localVelocity * (-0.5f * m) / deltaTime + slopeForce;
}

void VehicleController::UpdateGroundMaterial(WheelData& wd) const {
    if (!wd.grounded) return;
    if (!m_groundMaterialManager) {
        // Null makes UpdateTireForces use the default grip and drag.
        wd.groundMaterial = nullptr;
        return;
    }
    const std::shared_ptr<const PhysicsMaterial> material =
        wd.hit.collider ? wd.hit.collider->material : std::shared_ptr<const PhysicsMaterial>();
    // The manager is asked only when the material under the wheel changes; null is a valid
    // material here too.
    if (material == wd.lastPhysicMaterial) return;
    wd.lastPhysicMaterial = material;
    wd.groundMaterial = m_groundMaterialManager->GetGroundMaterial(material.get());
}

void VehicleController::UpdateTireForces(WheelData& wd) {
    const Wheel& wheel = wd.wheel;
    const float forwardSpeed = wd.localVelocity.y;

    float driveSlipLimit = maxDriveSlip;
    const float t = wheel.drive ? throttleInput : 0.0f;
    // Throttle against the motion widens the limit by the current speed. At 5 m/s forwards in
    // reverse gear the wheel may slip 5 m/s more, enough to stop it and still spin it backwards by
    // maxDriveSlip.
    if (Sign(t) != Sign(forwardSpeed)) driveSlipLimit -= forwardSpeed * Sign(t);

    float b = 0, brakeSlip = 0, brakeRatio = 0;
    bool hasBrakeValues = true;
    BrakeMode mode = brakeMode;
    float maxSlip = maxBrakeSlip, maxRatio = maxBrakeRatio;
    const auto useHandbrake = [&] { mode = handbrakeMode, maxSlip = maxHandbrakeSlip, maxRatio = maxHandbrakeRatio; };
    if (wheel.brake && wheel.handbrake) {
        b = std::max(brakeInput, handbrakeInput);
        // The stronger input decides whose slip settings hold, and a tie goes to the handbrake.
        if (handbrakeInput >= brakeInput) useHandbrake();
    } else if (wheel.brake) {
        b = brakeInput;
    } else if (wheel.handbrake) {
        b = handbrakeInput;
        useHandbrake();
    } else {
        hasBrakeValues = false;
    }
    if (hasBrakeValues) {
        brakeSlip = mode == BrakeMode::Slip ? maxSlip : std::abs(forwardSpeed);
        brakeRatio = mode == BrakeMode::Slip ? 1.0f : maxRatio;
    }

    if (vehicleVisuals) {
        vehicleVisuals->BrakesOn(brakeInput);
        vehicleVisuals->HeadLightsActive();
    }

    const float rr = rollingResistance;
    // One signed balance of throttle, brake and rolling resistance. With rr = 0.05, full throttle
    // gives 1, full brake -1, no input -0.05, which is a light braking, and both pedals together
    // 0.05.
    const float c = std::abs(t) * (1 + rr) - rr - b * (1 - rr);
    float F;
    if (c >= 0) {
        wd.finalInput = c * Sign(t);
        wd.isBraking = false;
        const float W = Ramp(maxDriveForce, driveBalance, wd.positionRatio);
        F = ComputeDriveForce(W * wd.finalInput, W);
    } else {
        wd.finalInput = -c;
        wd.isBraking = true;
        // While braking F is a size without direction; while driving it carries the sign of the
        // throttle.
        F = wd.finalInput * Ramp(maxBrakeForce, brakeBalance, wd.positionRatio);
    }

    if (wd.grounded) {
        if (tractionControl) driveSlipLimit = Lerp(driveSlipLimit, 0.1f, tractionControlRatio);
        // A handbrake at least as strong as the brake switches the assist off, so that it can
        // still lock the wheels.
        if (brakeAssist && brakeInput > handbrakeInput) {
            brakeSlip = Lerp(brakeSlip, 0.1f, brakeAssistRatio);
            brakeRatio = Lerp(brakeRatio, brakeRatio * 0.1f, brakeAssistRatio);
        }
    }

    const float radius = wd.collider->radius;
    if (!wd.grounded) {
        wd.tireSlip = wd.tireForce = wd.dragForce = Vec2(0);
    } else {
        // Slip is the ground speed minus the rim speed, with the spin from the end of the previous
        // step.
        wd.tireSlip = {wd.localVelocity.x, forwardSpeed - wd.angularVelocity * radius};
        const float grip = wd.groundMaterial ? wd.groundMaterial->grip : defaultGroundGrip;
        const float drag = wd.groundMaterial ? wd.groundMaterial->drag : defaultGroundDrag;
        // The greatest friction force in N, for both directions together.
        const float M = grip * Balanced(tireFriction, tireFrictionBalance, wd.positionRatio) * wd.downforce;

        // The least forward slip that the demanded force needs; a tyre without friction needs none.
        float s = 0;
        if (M > 0) {
            // With 2000 N demanded, 1 m/s of sideways slip and M = 4000, the tyre needs 0.5 m/s of
            // forward slip.
            const float needed = std::abs(F * wd.tireSlip.x) / M;
            if (!wd.isBraking) {
                s = std::min(needed, driveSlipLimit);
                // Without sideways slip the need is zero, so any drive demand asks for at least
                // 0.1 m/s, even above driveSlipLimit.
                if (F != 0) s = std::max(s, 0.1f);
            } else {
                s = Clamp(needed, 0, std::max(std::abs(forwardSpeed * brakeRatio), brakeSlip));
            }
        }
        if (std::abs(wd.tireSlip.y) < s) wd.tireSlip.y = s * Sign(wd.tireSlip.y);

        // Friction points against the slip and is shared by both axes: a slip of (3, 4) with M =
        // 5000 leaves 3000 N sideways and 4000 N lengthwise.
        const Vec2 f = -NormalizedOrZero(wd.tireSlip) * M;
        // Never more than the force that stops the sliding, so grip cannot throw the car to the
        // other side.
        wd.tireForce.x = Clamp(wd.localRigForce.x, -std::abs(f.x), std::abs(f.x));
        if (!wd.isBraking) {
            wd.tireForce.y = Clamp(F, -std::abs(f.y), std::abs(f.y));
        } else {
            // Both friction and the pedal limit the braking, and the rig force keeps it from
            // pushing the car backwards.
            const float B = std::min(std::abs(f.y), F);
            wd.tireForce.y = Clamp(wd.localRigForce.y, -B, B);
        }
        // Drag grows with the square of the speed: with drag = 1, M = 4000 and 10 m/s it is 400 N.
        wd.dragForce = wd.localVelocity * -(drag * M * Length(wd.localVelocity) * 0.001f);
    }

    // The force the tyre could not pass to the ground spins the wheel.
    const float k = wd.isBraking ? brakeForceToMaxSlip : driveForceToMaxSlip;
    // With 3000 N demanded, 2000 N passed on and k = 2000, e is 0.5. In the air nothing is passed
    // on, so the whole demand counts.
    const float e = k > 0 ? Clamp01((std::abs(F) - std::abs(wd.tireForce.y)) / k) : 0.0f;
    const float spinSlip =
        wd.isBraking ? Clamp(-e * forwardSpeed * brakeRatio, -brakeSlip, brakeSlip) : driveSlipLimit * e * Sign(F);
    // With e = 0 the wheel simply rolls: 20 m/s on a radius of 0.4 m makes 50 rad/s.
    wd.angularVelocity = radius > 0 ? (spinSlip + forwardSpeed) / radius : 0.0f;
}

float VehicleController::ComputeDriveForce(float demandedForce, float maxForce) {
    const float topSpeed = (m_speed < 0 ? maxSpeedReverse : maxSpeedForward) * 0.36f;
    const float a = std::abs(m_speed);
    const bool opposes = (demandedForce > 0 && m_speed < 0) || (demandedForce < 0 && m_speed > 0);
    if (a < topSpeed) {
        // Slowing the car down is not subject to the force curve.
        if (opposes) return Clamp(demandedForce, -maxForce, maxForce);
        // The curve is read at the share of the top speed still left, 0.5 at half of it.
        const float limit = maxForce * CommonTools::BiasedLerp(1 - a / topSpeed, forceCurveShape, m_forceBiasCtx);
        return Clamp(demandedForce, -limit, limit);
    }
    // Past the top speed (or with none) a force against the motion grows with the excess, up to the maximum.
    const float excess = topSpeed > 0 ? std::max(1 - a / topSpeed, -1.0f) : (a > 0 ? -1.0f : 0.0f);
    // At 1.5 times the top speed half of maxForce acts against the motion, from twice on all of
    // it.
    const float f = excess * maxForce * Sign(m_speed);
    return opposes ? Clamp(f + demandedForce, -maxForce, maxForce) : f;
}

void VehicleController::ApplyTireForces(WheelData& wd) {
    if (!wd.grounded) return;
    if (!disallowRuntimeChanges) UpdateForceDistance(wd);
    const Vec3 longitudinal = wd.hit.forwardDirection * (wd.tireForce.y + wd.dragForce.y);
    const Vec3 lateral = wd.hit.sidewaysDirection * (wd.tireForce.x + wd.dragForce.x);
    // Raising the point towards the centre of mass shortens the lever that rolls the body;
    // antiRoll = 1 removes forceDistance entirely.
    Vec3 lateralPoint = wd.hit.point + wd.transform->Up() * (antiRoll * wd.forceDistance);
    // Moves the side force along the wheel's heading to change how strongly it turns the car. A
    // bias of 0.5 moves nothing; 1 moves it forward by half the distance between the axles.
    if (wd.wheel.steer && wd.steerAngle != 0 && Sign(wd.steerAngle) != Sign(wd.tireSlip.x))
        lateralPoint += wd.transform->Forward() *
                        ((m_vehicleFrame.frontPosition - m_vehicleFrame.rearPosition) * (handlingBias - 0.5f));
    m_rigidbody->AddForceAtPoint(longitudinal, wd.hit.point);
    m_rigidbody->AddForceAtPoint(lateral, lateralPoint);
    if (Collider* ground = wd.hit.collider.Get()) {
        // A movable body under the wheel gets the opposite forces at the same points.
        if (RigidBody* other = ground->Body(); other && !other->isKinematic) {
            other->AddForceAtPoint(-longitudinal, wd.hit.point);
            other->AddForceAtPoint(-lateral, lateralPoint);
        }
    }
}

void VehicleController::UpdateWheelSleep(WheelData& wd) const {
    // Coasting counts as braking, with the rolling resistance as finalInput, so it can hold the
    // car as well.
    const bool held = (wd.isBraking && wd.finalInput > 0.01f) || (m_usesHandbrake && handbrakeInput > 0.1f);
    const bool calm = Time::Now() - m_lastStrongImpactTime > 0.2f;
    const bool canSleep = Length(wd.localVelocity) < sleepVelocity && calm && held;
    // The tiny torque does not noticeably drive the car; it only keeps the wheel awake.
    wd.collider->motorTorque = canSleep ? 0.0f : 0.00001f;
}

void VehicleController::ComputeExtendedTireData(WheelData& wd, float referenceDownforce) const {
    const float speed = Length(wd.localVelocity);
    // Sideways slip counts by its share of the motion: 3 m/s of it at a local velocity of (3, 4)
    // counts as 1.8. Near standstill that share is undefined, so the plain length serves.
    wd.combinedTireSlip = speed > 0.01f
                              ? std::sqrt(Square(wd.tireSlip.y) + Square(wd.tireSlip.x * wd.localVelocity.x / speed))
                              : Length(wd.tireSlip);
    wd.downforceRatio = wd.hit.force / referenceDownforce;
}

void VehicleController::ApplyAerodynamics(bool anyGrounded) {
    const Vec3 v = m_rigidbody->velocity;
    const float s = LengthSquared(v);
    const Vec3 d = Normalized(v);
    const Vec3 dragForce = d * -(s * aeroDrag);
    // Only motion along the car's nose makes downforce; a pure sideways slide has none.
    const Vec3 downforce = transform.Up() * -(Dot(transform.Forward(), d) * s * aeroDownforce);
    const Vec3 point =
        transform.PointToWorld({0, m_rigidbody->CenterOfMass().y,
                                Lerp(m_vehicleFrame.rearPosition, m_vehicleFrame.frontPosition, aeroBalance)});
    m_rigidbody->AddForceAtPoint(dragForce, point);
    // A car with all wheels in the air is not pressed down.
    if (anyGrounded) m_rigidbody->AddForceAtPoint(downforce, point);
}

void VehicleController::UpdateTransform(WheelData& wd) const {
    const Wheel& wheel = wd.wheel;
    if (!wheel.wheelTransform && !wheel.caliperTransform) {
        wd.rayHit.point = wd.hit.point;
        wd.rayHit.normal = wd.hit.normal;
        return;
    }
    const WheelCollider& collider = *wd.collider;
    // Wrapping keeps the angle small, as a float growing without end would lose precision.
    wd.angularPosition = std::fmod(wd.angularPosition + wd.angularVelocity * deltaTime, kTwoPiRadians);

    const Vec3 up = wd.transform->Up();
    float h;
    if (wheelPositionMode == PositionMode::Fast) {
        // Both modes agree: with 0.2 m of travel, a compression of 0.75 and a radius of 0.3, h is
        // 0.065 here, and the ray's 0.35 - 0.285 gives the same.
        h = collider.suspensionDistance * (1 - wd.suspensionCompression) + collider.radius * 0.05f;
        wd.rayHit.point = wd.hit.point;
        wd.rayHit.normal = wd.hit.normal;
    } else {
        const Ray ray{wd.origin, -up, collider.suspensionDistance + collider.radius};
        if (const std::optional<RayHit> hit = Physics::CastRay(ray, SolidGroundFilter(m_rigidbody.Get()))) {
            wd.rayHit = *hit;
            h = hit->distance - collider.radius * 0.95f;
        } else {
            h = collider.suspensionDistance + collider.radius * 0.05f;
        }
    }
    const Vec3 p = wd.origin - up * h + wd.transform->Right() * (wd.camberAngleZ * 0.003f);
    const Quat rotation = wd.transform->Rotation();
    if (wheel.caliperTransform)
        wheel.caliperTransform->SetPose(p, rotation * Euler(0, wd.steerAngleDrifting, wd.camberAngleZ));
    if (wheel.wheelTransform) {
        // A child of the caliper already inherits its place and steering, so it adds just the
        // spin.
        if (wd.isWheelChildOfCaliper)
            wheel.wheelTransform->SetLocalRotation(Euler(Degrees(wd.angularPosition), 0, 0));
        else
            wheel.wheelTransform->SetPose(
                p, rotation * Euler(0, wd.steerAngle, wd.camberAngleZ) * Euler(Degrees(wd.angularPosition), 0, 0));
    }
}

}  // namespace Torvane
}  // namespace polvera
