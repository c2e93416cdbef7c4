#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/car/vehicle/common_tools.h"
#include "game/car/vehicle/vehicle_frame.h"
#include "game/car/vehicle/vehicle_settings.h"
#include "game/car/vehicle/wheel.h"

namespace polvera {

class DriftManager;

inline namespace Torvane {

class VehicleVisuals;

/// Listeners of a car's impacts; VehicleController::current names the car while they run.
using OnImpact = Event<>;

/// Makes a car drive: computes every tyre force itself and pushes it into the rigid body at the contact points.
class VehicleController : public Component, public VehicleSettings {
public:
    static constexpr float RpmToW = 0.104719755f;
    static constexpr float WToRpm = 9.549296f;
    /// The car whose impact is being reported, only while its onImpact listeners run.
    static inline VehicleController* current = nullptr;

    /// The front two first.
    std::vector<Wheel> wheels;
    /// Only in Transform mode.
    Ref<Transform> centerOfMassTransform;
    /// Found when enabled, if empty.
    Ref<VehicleVisuals> vehicleVisuals;

    // The driver's inputs. Throttle is -1..1 (backwards below 0), the others 0..1; out of range they are clamped in
    // each step, except steering, whose resulting angle is clamped instead.
    float steerInput = 0;
    float throttleInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0;

    OnImpact onImpact;
    std::string debugText;

    const std::vector<WheelData>& wheelData() const { return m_wheelData; }
    std::vector<WheelData>& wheelData() { return m_wheelData; }
    /// m/s along the car's forward axis, negative backwards.
    float speed() const { return m_speed; }
    /// Degrees between the car's heading and its motion, -180..180, positive when sliding to the right.
    float speedAngle() const { return m_speedAngle; }
    /// Degrees: what the tyres steer.
    float steerAngle() const { return m_steerAngle; }
    /// Degrees: what the front calipers and the driver's hands show, which follow the slide while drifting.
    float SteerAngleDrifting() const { return m_steerAngleDrifting; }
    Ref<Transform> cachedTransform() const { return m_transform; }
    Ref<RigidBody> cachedRigidbody() const { return m_rigidbody; }
    Ref<GroundMaterialManager> M_groundMaterialManager() const { return m_groundMaterialManager; }
    const VehicleFrame& vehicleFrame() const { return m_vehicleFrame; }

    // The last averaged impact and the smoothed scrape, in the car's space.
    Vec3 localImpactPosition() const { return m_sumImpactPosition; }
    Vec3 localImpactVelocity() const { return m_sumImpactVelocity; }
    bool isHardImpact() const { return m_sumImpactHardness >= 0; }
    Vec3 localDragPosition() const { return m_localDragPosition; }
    Vec3 localDragVelocity() const { return m_localDragVelocity; }
    bool isHardDrag() const { return m_localDragHardness >= 0; }

    /// Puts the car upright on its heading, 0.3 m higher, and still.
    void ResetVehicle();
    /// Authoring: turns the centre-of-mass marker into the parametric settings.
    void FromTransformToParametricCoM();
    /// Authoring: fits each wheel collider to its visual wheel, in place and in radius.
    void AdjustWheelColliders();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    // vehicle_controller.cpp
    void ComputeVehicleFrame();
    void UpdateCenterOfMass();
    void UpdateWheelSpring(WheelData& wd) const;
    void UpdateForceDistance(WheelData& wd) const;
    void FrameUpdate();
    void SetCollidersRaycastable(bool raycastable);
    void UpdateReferenceBody();
    void MeasureSpeed();

    // vehicle_tires.cpp
    void UpdateSuspension(WheelData& wd) const;
    void UpdateLocalFrame(WheelData& wd);
    void UpdateGroundMaterial(WheelData& wd) const;
    void UpdateTireForces(WheelData& wd);
    float ComputeDriveForce(float demandedForce, float maxForce);
    void ApplyTireForces(WheelData& wd);
    void UpdateWheelSleep(WheelData& wd) const;
    void ComputeExtendedTireData(WheelData& wd, float referenceDownforce) const;
    void ApplyAerodynamics(bool anyGrounded);
    void UpdateTransform(WheelData& wd) const;

    // vehicle_steering.cpp
    void ComputeSteerAngle();
    void UpdateSteering(WheelData& wd);
    float CorrectedSteerAngle(const WheelData& wd, float angle) const;

    // vehicle_contacts.cpp
    void ProcessContacts(const Collision& collision, bool forceImpact);
    void UpdateDragState(Vec3 localPosition, Vec3 localVelocity, int hardness);
    void HandleImpacts();
    /// The averaged direction of a scrape, while one lasts.
    void DrawDragGizmo() const;
    int HardnessOf(const Collider& other);

    Ref<Transform> m_transform;
    Ref<RigidBody> m_rigidbody;
    Ref<GroundMaterialManager> m_groundMaterialManager;
    Ref<RigidBody> m_referenceBody;
    Ref<RigidBody> m_referenceCandidate;
    int m_referenceCandidateCount = 0;

    std::vector<WheelData> m_wheelData;
    float m_speed = 0;
    float m_speedAngle = 0;
    float m_steerAngle = 0;
    float m_steerAngleDrifting = 0;
    bool m_usesHandbrake = false;
    BiasLerpContext m_forceBiasCtx;
    VehicleFrame m_vehicleFrame;
    Ref<DriftManager> driftManager;
    /// s: the frame time, also inside the physics step.
    float deltaTime = 0.02f;

    std::vector<Ref<Collider>> m_colliders;
    std::vector<int> m_colLayers;

    int m_sumImpactCount = 0;
    Vec3 m_sumImpactPosition{0};
    Vec3 m_sumImpactVelocity{0};
    int m_sumImpactHardness = 0;
    float m_lastImpactTime = 0;
    Vec3 m_localDragPosition{0};
    Vec3 m_localDragVelocity{0};
    int m_localDragHardness = 0;
    float m_lastStrongImpactTime = -1;
    std::shared_ptr<const PhysicsMaterial> m_lastImpactedMaterial = std::make_shared<PhysicsMaterial>();
    const GroundMaterial* m_impactedGroundMaterial = nullptr;
};

}  // namespace Torvane
}  // namespace polvera
