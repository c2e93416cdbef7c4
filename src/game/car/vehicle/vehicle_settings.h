#pragma once

namespace polvera {
inline namespace Torvane {

enum class CenterOfMassMode { Transform = 0, Parametric = 1 };
enum class BrakeMode { Slip = 0, Ratio = 1 };
/// Where the steering and the visual wheels are updated.
enum class UpdateRate { OnFrame = 0, OnPhysicsStep = 1, Disabled = 2 };
/// How the visual wheel's height is found.
enum class PositionMode { Accurate = 0, Fast = 1 };

/// How a car handles. Every value is read afresh in each physics step, so a change counts at once.
/// A balance is 0 for all at the rear axle and 1 for all at the front.
struct VehicleSettings {
    CenterOfMassMode centerOfMassMode = CenterOfMassMode::Parametric;
    float centerOfMassPosition = 0.5f;   ///< a balance
    float centerOfMassHeightOffset = 0;  ///< m above the wheels' mean height

    /// The drive force has faded out at 0.36 times these, in m/s.
    float maxSpeedForward = 27.78f;
    float maxSpeedReverse = 12;
    float tireFriction = 1;
    float rollingResistance = 0.05f;  ///< the share of the brake that is always on
    float antiRoll = 0.2f;            ///< 0..1: raises the side forces from the ground towards the centre of mass
    float maxSteerAngle = 35;         ///< degrees
    float aeroDrag = 0;               ///< N per (m/s)²
    float aeroDownforce = 1;          ///< N per (m/s)²

    float driveBalance = 0.5f;
    float brakeBalance = 0.5f;
    float tireFrictionBalance = 0.5f;
    float aeroBalance = 0.5f;
    float handlingBias = 0.5f;  ///< above 0.5 the steered wheels' side force acts further forward: more oversteer

    float maxDriveForce = 2000;        ///< N a driven wheel
    float forceCurveShape = 0.5f;      ///< 0..1: 0.5 fades the drive force evenly with speed, more holds it longer
    float maxDriveSlip = 4;            ///< m/s of wheelspin when traction is wholly lost
    float driveForceToMaxSlip = 1000;  ///< N of drive force beyond the grip that give that much

    float maxBrakeForce = 3000;        ///< N a braked wheel
    float brakeForceToMaxSlip = 1000;  ///< N
    BrakeMode brakeMode = BrakeMode::Slip;
    float maxBrakeSlip = 2;      ///< m/s, in Slip mode
    float maxBrakeRatio = 0.5f;  ///< of the wheel's speed, in Ratio mode
    BrakeMode handbrakeMode = BrakeMode::Slip;
    float maxHandbrakeSlip = 10;
    float maxHandbrakeRatio = 1;

    // The driver's aids, each with its strength, 0..1.
    bool tractionControl = false;
    float tractionControlRatio = 1;
    bool brakeAssist = false;
    float brakeAssistRatio = 1;
    bool steeringLimit = false;
    float steeringLimitRatio = 0.5f;
    bool steeringAssist = true;
    float steeringAssistRatio = 0.5f;

    UpdateRate spinUpdateRate = UpdateRate::OnFrame;
    PositionMode wheelPositionMode = PositionMode::Accurate;
    float sleepVelocity = 0.2f;   ///< m/s below which held wheels may rest
    float defaultGroundGrip = 1;  ///< on ground with no ground material
    float defaultGroundDrag = 0;
    /// Skips the refresh of centre of mass, springs and force points in each step.
    bool disallowRuntimeChanges = false;
    bool disableWheelHitCorrection = false;
    bool disableSteerAngleCorrection = false;
    bool showCollisionGizmos = false;

    bool processContacts = false;
    float impactThreeshold = 0.6f;      ///< m/s of closing speed that tell an impact from a scrape
    float impactInterval = 0.2f;        ///< s between impact reports
    float impactIntervalRandom = 0.4f;  ///< the share of that interval that is random
    float impactMinSpeed = 2;           ///< m/s
    bool computeExtendedTireData = false;

    /// Raises the values that must not be negative to what they need to be.
    void Validate();
};

}  // namespace Torvane
}  // namespace polvera
