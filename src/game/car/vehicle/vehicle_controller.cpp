/*
 * Sets up the car from its list of wheels and then runs it, with the steering and visual wheels
 * updated either per frame or per physics step. OnEnable measures the wheel layout, places the
 * centre of mass and builds one WheelData for each wheel, which the later loops work on.
 * OnPhysicsStep clamps the inputs, measures speed and takes each wheel from suspension to tyre
 * force in a fixed order, then applies aerodynamics and reports impacts. ResetVehicle works on the
 * running body, while the last two methods turn scene objects into settings.
 */
#include "game/car/vehicle/vehicle_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/car/vehicle/vehicle_visuals.h"
#include "game/race/drift/drift_manager.h"

namespace polvera {
inline namespace Torvane {

void VehicleSettings::Validate() {
    for (float* value : {&maxDriveSlip, &maxBrakeSlip, &maxHandbrakeSlip, &maxDriveForce, &maxBrakeForce,
                         &maxSpeedForward, &maxSpeedReverse, &aeroDrag})
        *value = std::max(*value, 0.0f);
    // The floor here is 1 rather than 0, so 0.2 becomes 1.
    driveForceToMaxSlip = std::max(driveForceToMaxSlip, 1.0f);
    brakeForceToMaxSlip = std::max(brakeForceToMaxSlip, 1.0f);
}

void VehicleController::OnCreate() {
    driftManager = object.Find<DriftManager>();
}

void VehicleController::OnEnable() {
    m_transform = transform;
    m_rigidbody = object.Find<RigidBody>();
    m_groundMaterialManager = FindComponent<GroundMaterialManager>();
    // Both lists are rebuilt each time the component is enabled and stay parallel: entry i of
    // m_colLayers is the layer to give back to collider i. Inactive colliders are included, so one
    // switched on later is covered too.
    m_colliders.clear();
    m_colLayers.clear();
    for (Collider* collider : object.FindAllInChildren<Collider>(Inactive::Include)) {
        m_colliders.emplace_back(collider);
        m_colLayers.push_back(collider->object.Layer());
    }
    if (m_rigidbody) {
        m_rigidbody->maxAngularVelocity = 14;
        m_rigidbody->maxDepenetrationVelocity = 8;
    }
    if (wheels.empty()) {
        Log::Warning(
            "The wheels property is empty. You must configure wheels and WheelColliders first. Component is "
            "disabled.");
        SetEnabled(false);
        return;
    }

    // The order matters: the parametric centre of mass is computed from the frame, and the wheel
    // loop needs both, the frame for positionRatio and the centre of mass for forceDistance.
    ComputeVehicleFrame();
    UpdateCenterOfMass();
    m_usesHandbrake = false;
    m_wheelData.clear();
    for (const Wheel& wheel : wheels) {
        WheelData wd;
        wd.wheel = wheel;
        if (!wheel.wheelCollider) {
            Log::Error("A WheelCollider is missing in the list of wheels for this vehicle: {}", object.name);
            // Drops the wheels already added, so that no later loop runs on a partial set.
            m_wheelData.clear();
            SetEnabled(false);
            return;
        }
        const bool bothParts = wheel.caliperTransform && wheel.wheelTransform;
        if (bothParts && wheel.caliperTransform->object.IsUnder(wheel.wheelTransform->object))
            Log::Warning(
                "{} (VehicleController): caliper ({}) should not be child of wheel ({}).\nVisual issues will surely "
                "appear. Either make wheel child of caliper, or put both at the same level (siblings).",
                object.name, wheel.caliperTransform->object.name, wheel.wheelTransform->object.name);
        wd.isWheelChildOfCaliper = bothParts && wheel.wheelTransform->object.IsUnder(wheel.caliperTransform->object);
        wd.collider = wheel.wheelCollider;
        wd.transform = wheel.wheelCollider->transform;
        m_usesHandbrake = m_usesHandbrake || wheel.handbrake;
        // The spring comes first, since UpdateForceDistance reads the targetPosition set here.
        UpdateWheelSpring(wd);
        UpdateForceDistance(wd);
        const Vec3 centre = transform.PointToLocal(wd.transform->PointToWorld(wd.collider->center));
        // The same split as in ComputeVehicleFrame: a wheel exactly on the middle line counts as
        // front. The values match the balances, 0 for the rear and 1 for the front.
        wd.positionRatio = centre.z < m_vehicleFrame.middlePoint ? 0.0f : 1.0f;
        m_wheelData.push_back(std::move(wd));
    }
    for (WheelData& wd : m_wheelData) {
        wd.collider->motorTorque = 0.00001f;
        UpdateWheelSpring(wd);
    }
    if (!vehicleVisuals) vehicleVisuals = object.Find<VehicleVisuals>();
    if (vehicleVisuals) {
        vehicleVisuals->InitializeHeadLights();
        vehicleVisuals->InitializeRearLight();
    }
}

// Splits the wheels at their mean z instead of by their place in the list. Wheels at z 1.3, 1.3,
// -1.4 and -1.4 have their middle at -0.05, which puts the front axle at 1.3 and the rear at -1.4.
// Wheels without a collider are skipped, and with none left the frame stays all zero.
void VehicleController::ComputeVehicleFrame() {
    VehicleFrame frame;
    std::vector<Vec3> positions;
    for (const Wheel& wheel : wheels)
        if (wheel.wheelCollider)
            positions.push_back(
                transform.PointToLocal(wheel.wheelCollider->transform.PointToWorld(wheel.wheelCollider->center)));
    if (!positions.empty()) {
        float sumZ = 0, sumY = 0;
        for (const Vec3& p : positions) sumZ += p.z, sumY += p.y;
        frame.middlePoint = sumZ / float(positions.size());
        frame.baseHeight = sumY / float(positions.size());
        float front = 0, rear = 0, frontWidth = 0, rearWidth = 0;
        int frontCount = 0, rearCount = 0;
        for (const Vec3& p : positions) {
            if (p.z >= frame.middlePoint) {
                front += p.z, frontWidth += std::abs(p.x), ++frontCount;
            } else {
                rear += p.z, rearWidth += std::abs(p.x), ++rearCount;
            }
        }
        frame.frontPosition = front / float(frontCount);
        frame.frontWidth = frontWidth / float(frontCount);
        frame.rearPosition = rearCount > 0 ? rear / float(rearCount) : frame.frontPosition;
        frame.rearWidth = rearCount > 0 ? rearWidth / float(rearCount) : frame.frontWidth;
    }
    m_vehicleFrame = frame;
}

void VehicleController::UpdateCenterOfMass() {
    if (!m_rigidbody) return;
    Vec3 target;
    // With axles at -1.4 and 1.3, a centerOfMassPosition of 0.5 puts the centre of mass at z =
    // -0.05.
    if (centerOfMassMode == CenterOfMassMode::Parametric) {
        target = {0, m_vehicleFrame.baseHeight + centerOfMassHeightOffset,
                  Lerp(m_vehicleFrame.rearPosition, m_vehicleFrame.frontPosition, centerOfMassPosition)};
    } else {
        // Without a marker the body keeps the centre of mass it has.
        if (!centerOfMassTransform) return;
        target = transform.PointToLocal(centerOfMassTransform->Position());
    }
    if (m_rigidbody->centerOfMass != target) m_rigidbody->centerOfMass = target;
}

// Sets the spring's rest point to where it carries the wheel's share of the weight. With 3000 N, a
// stiffness of 20000 and 0.3 m of travel, targetPosition is 0.5. A stiffness of 5000 would need
// twice the travel, so the target is clamped to 1 and the stiffness raised to 10000, which just
// holds the load at full compression. Repeating this with the same load changes nothing.
void VehicleController::UpdateWheelSpring(WheelData& wd) const {
    WheelCollider& collider = *wd.collider;
    if (!collider.IsEnabled() || collider.suspensionDistance <= 0) return;
    SuspensionSpring spring = collider.spring;
    const float weight = -collider.SprungMass() * kGravity.y;  // N
    // A spring with no stiffness would carry the weight only fully compressed.
    spring.targetPosition =
        spring.stiffness > 0 ? Clamp01(weight / spring.stiffness / collider.suspensionDistance) : 1.0f;
    spring.stiffness = std::max(spring.stiffness, weight / collider.suspensionDistance);
    collider.spring = spring;
}

// Height of the centre of mass above the tyre's lowest point with the suspension at rest. With the
// centre at 0.5, the collider at 0.6, a radius of 0.35, a target of 0.5 and 0.3 m of travel, it is
// -0.1 + 0.35 + 0.15 = 0.4 m.
void VehicleController::UpdateForceDistance(WheelData& wd) const {
    const WheelCollider& collider = *wd.collider;
    const Vec3 wheelLocal = transform.PointToLocal(wd.transform->Position());
    const float centerY = m_rigidbody ? m_rigidbody->CenterOfMass().y : 0;
    wd.forceDistance =
        centerY - wheelLocal.y + collider.radius + (1 - collider.spring.targetPosition) * collider.suspensionDistance;
}

void VehicleController::OnFrame() {
    // Keeps the value above zero when no time passes in a frame.
    deltaTime = Time::Delta() > 0 ? Time::Delta() : 0.000001f;
    // Must match fullSequence in OnPhysicsStep. If the two conditions drifted apart, the wheels
    // would be updated twice or not at all. Accurate mode stays with the frame even when the rate
    // is OnPhysicsStep.
    const bool fastOnStep = spinUpdateRate == UpdateRate::OnPhysicsStep && wheelPositionMode == PositionMode::Fast;
    if (spinUpdateRate == UpdateRate::Disabled) {
        ComputeSteerAngle();
        for (WheelData& wd : m_wheelData) UpdateSteering(wd);
    } else if (!fastOnStep) {
        FrameUpdate();
    }
    // Feeding zeros fades the last scrape; a scrape that goes on is refreshed by its contacts.
    if (processContacts) UpdateDragState(Vec3(0), Vec3(0), 0);
    if (processContacts && showCollisionGizmos) DrawDragGizmo();
}

void VehicleController::FrameUpdate() {
    const bool swapLayers = m_rigidbody && m_rigidbody->interpolates && wheelPositionMode == PositionMode::Accurate;
    // The swap must be undone before returning. It restores the layers noted in OnEnable, so a
    // layer changed since then is overwritten.
    if (swapLayers) SetCollidersRaycastable(false);
    ComputeSteerAngle();
    for (WheelData& wd : m_wheelData) {
        UpdateSteering(wd);
        UpdateTransform(wd);
    }
    if (swapLayers) SetCollidersRaycastable(true);
}

void VehicleController::SetCollidersRaycastable(bool raycastable) {
    // An interpolated body is drawn off its true pose, so the visual rays must not hit the car's own colliders.
    for (std::size_t i = 0; i < m_colliders.size(); ++i)
        if (m_colliders[i]) m_colliders[i]->object.SetLayer(raycastable ? m_colLayers[i] : kIgnoreRaysLayer);
}

void VehicleController::UpdateReferenceBody() {
    // Needs more than half of the wheels: 3 of 4, or 2 of 3. Without that majority the previous
    // reference stays.
    if (m_referenceCandidateCount > int(m_wheelData.size()) / 2) m_referenceBody = m_referenceCandidate;
}

// Speed is relative to the reference body, so a car doing 12 m/s on a carrier doing 10 the same
// way reads 2. Moving 4 m/s forward and 3 to the right gives a speed of 4 and an angle of about 37
// degrees.
void VehicleController::MeasureSpeed() {
    Vec3 v = m_rigidbody->velocity;
    if (m_referenceBody) v -= m_referenceBody->velocity;
    m_speed = Dot(v, transform.Forward());
    m_speedAngle = Angle(v, transform.Forward()) * Sign(Dot(v, transform.Right()));
}

void VehicleController::OnPhysicsStep() {
    if (!m_rigidbody) return;
    if (!disallowRuntimeChanges) UpdateCenterOfMass();
    // The clamped values are written back to the public inputs, so other readers see them too.
    throttleInput = Clamp(throttleInput, -1, 1);
    brakeInput = Clamp01(brakeInput);
    handbrakeInput = Clamp01(handbrakeInput);
    // Has to run before the candidate count is zeroed below, as it judges the count left by the
    // previous step, and before MeasureSpeed, which uses its result.
    UpdateReferenceBody();
    MeasureSpeed();

    // The weight an evenly loaded wheel carries: 1200 kg on four wheels at 9.81 m/s² gives 2943 N.
    // The 1 is just a filler, since the value is passed on only with computeExtendedTireData set.
    const float referenceDownforce = computeExtendedTireData && !m_wheelData.empty()
                                         ? m_rigidbody->mass * -kGravity.y / float(m_wheelData.size())
                                         : 1.0f;
    m_referenceCandidateCount = 0;
    const bool fullSequence = spinUpdateRate == UpdateRate::OnPhysicsStep && wheelPositionMode == PositionMode::Fast;
    if (fullSequence) ComputeSteerAngle();
    bool anyGrounded = false;
    for (WheelData& wd : m_wheelData) {
        if (!disallowRuntimeChanges) UpdateWheelSpring(wd);
        if (fullSequence) UpdateSteering(wd);
        UpdateSuspension(wd);
        UpdateLocalFrame(wd);
        UpdateGroundMaterial(wd);
        UpdateTireForces(wd);
        ApplyTireForces(wd);
        UpdateWheelSleep(wd);
        if (fullSequence) UpdateTransform(wd);
        anyGrounded = anyGrounded || wd.grounded;
        if (computeExtendedTireData) ComputeExtendedTireData(wd, referenceDownforce);
    }
    ApplyAerodynamics(anyGrounded);
    if (processContacts) HandleImpacts();
}

void VehicleController::ResetVehicle() {
    if (!m_rigidbody) return;
    // From the forward axis, which still gives the heading of a car on its roof.
    Vec3 forward = m_rigidbody->Rotation() * kForward;
    // With the nose straight up, forward has no horizontal part to take a heading from. The axis
    // through the car's floor then points the way the car was heading.
    if (std::abs(forward.x) + std::abs(forward.z) < 1e-4f) forward = m_rigidbody->Rotation() * -kUp;
    // With x as the first argument, facing +z is 0 degrees and facing +x is 90.
    const float heading = Degrees(std::atan2(forward.x, forward.z));
    m_rigidbody->MoveRotation(Euler(0, heading, 0));
    m_rigidbody->MovePosition(m_rigidbody->Position() + kUp * 0.3f);
    m_rigidbody->velocity = Vec3(0);
    m_rigidbody->angularVelocity = Vec3(0);
}

// The reverse of the parametric branch in UpdateCenterOfMass. The frame is computed anew because
// the wheels may have been moved since it was last measured. A marker at y 0.3 over a base height
// of 0.35 gives an offset of -0.05.
void VehicleController::FromTransformToParametricCoM() {
    if (!centerOfMassTransform) return;
    ComputeVehicleFrame();
    const Vec3 marker = transform.PointToLocal(centerOfMassTransform->Position());
    centerOfMassPosition = InverseLerp(m_vehicleFrame.rearPosition, m_vehicleFrame.frontPosition, marker.z);
    centerOfMassHeightOffset = marker.y - m_vehicleFrame.baseHeight;
    centerOfMassMode = CenterOfMassMode::Parametric;
}

void VehicleController::AdjustWheelColliders() {
    for (const Wheel& wheel : wheels) {
        if (!wheel.wheelCollider) continue;
        WheelCollider& collider = *wheel.wheelCollider;
        if (!wheel.wheelTransform) {
            Log::Error("{}: A Wheel transform is required", collider.object.name);
            continue;
        }
        const Transform& visual = *wheel.wheelTransform;
        const float sideways = wheel.caliperTransform ? wheel.caliperTransform->Position().x - visual.Position().x : 0;
        // Raised by half the suspension travel, so that the visual wheel sits in the middle of it:
        // 0.15 m for a travel of 0.3.
        collider.transform.SetPosition(visual.Position() + visual.Up() * (collider.suspensionDistance / 2) -
                                       visual.Right() * sideways);
        collider.transform.SetRotation(visual.Rotation());

        // The meshes' boxes in the wheel's axes, each grown by its own scale in the world.
        Bounds merged;
        for (const MeshRenderer* renderer : visual.object.FindAllInChildren<MeshRenderer>(Inactive::Include)) {
            if (!renderer->mesh) continue;
            const Bounds local = renderer->mesh->GetBounds();
            // A mirrored wheel has a negative scale, which would turn its box inside out.
            const Vec3 scale = glm::abs(renderer->transform.Scale());
            const Vec3 center = visual.PointToLocal(renderer->transform.Position()) + local.Center() * scale;
            merged.Include(Bounds{center - local.Extents() * scale, center + local.Extents() * scale});
        }
        if (merged.IsEmpty()) {
            Log::Warning("{}: Couldn't calculate radius. There are no meshes in the Wheel transform or its children",
                         collider.object.name);
            // The collider has already been moved and turned by now; only its radius stays as it
            // was.
            continue;
        }
        const Vec3 half = merged.Extents();
        if (std::abs(half.y - half.z) > 0.01f) {
            Log::Warning(
                "{}: The Wheel mesh might not be a correct wheel. The calculated radius is different along "
                "forward and vertical axis.",
                collider.object.name);
        }
        // Half the height of the merged box is used even after the warning above. The width along
        // x plays no part.
        collider.radius = half.y;
    }
}

}  // namespace Torvane
}  // namespace polvera
