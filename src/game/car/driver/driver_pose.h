#pragma once

#include <string>

#include "engine/animation/humanoid_ik.h"
#include "engine/scene/component.h"

namespace polvera {

inline namespace Torvane {
class VehicleController;
class VehicleAudio;
}  // namespace Torvane

inline namespace Halvorn {

/// On the driver's body inside the car: turns the steering wheel with the car's steering, moves the hand on the
/// lever's side between the rim and the gear lever, turns the gaze into the bends, and hands the goals of hands, feet
/// and gaze to the body's inverse kinematics. The driver object, this one's grandparent, is off in the garage.
class DriverPose : public Component {
public:
    enum class TargetSide { Left, Right, None };
    /// `Two`: the hands stay at the rim's sides; `All`: they move round it.
    enum class SteeringTargets { Two, All };

    bool ikActive = true;
    Ref<HumanoidIK> animator;
    /// The body's local position, set on its first frame.
    Vec3 avatarPosition{0};

    Ref<Transform> steeringWheel;
    /// The wheel's local Euler x and y, kept as it turns about its z.
    Vec3 defaultSteering{0};
    SteeringTargets steeringTargets = SteeringTargets::Two;
    /// Degrees of wheel turn at full lock, with All and with Two.
    float steeringWheelRotation = 180;
    float steeringWheelRotationTwoTargets = 85;
    /// s: smoothing time of the wheel's turn.
    float steeringRotationSpeed = 0.07f;

    // Hand points round the rim, by the compass as the driver sees it.
    Ref<Transform> steeringW, steeringNW, steeringN, steeringNE, steeringE, steeringS, steeringSE, steeringSW;
    Ref<Transform> rightHandObj, leftHandObj;
    Ref<Transform> targetRightHandIK, targetLeftHandIK, targetRightFootIK, targetLeftFootIK;
    Ref<Transform> rightFootObj, leftFootObj;
    Ref<Transform> leftFootIdle, rightFootIdle, footClutch, footBrake, footGas, handShift;

    TargetSide shiftHand = TargetSide::Right;
    TargetSide clutchFoot = TargetSide::Left;
    TargetSide brakeFoot = TargetSide::Right;
    TargetSide gasFoot = TargetSide::Right;
    bool enableShifting = true;
    bool shifting = false;
    /// Asks for a shift motion in the next frame.
    bool shift = false;
    /// 1/s: how quickly the shift hand goes to the lever.
    float shiftAnimSpeed = 30;

    Ref<Transform> lookObj;
    Vec3 lookPosition{0};
    /// m, the gaze object's local x: its target, its rest and the offsets for steering right and left.
    float lookTargetPosX = 0, defaultLookXPos = 0, maxLookRight = 1, maxLookLeft = -1;
    /// 1/s.
    float minLookSpeed = 2, maxLookSpeed = 5, lookObjMoveSpeed = 2;

    std::string steeringAxis, throttleAxis;
    /// The steering angle as a share of full lock, beyond 1 in a deep drift.
    float horizontalInput = 0;
    float verticalInput = 0;
    /// 1 / the controller's full lock in degrees.
    float maxSteerAngle = 0;
    Ref<VehicleController> vehicleController;
    Ref<VehicleAudio> vehicleAudio;

    /// Degrees of the wheel's turn about its z, and the smoothing's state.
    float zAngle = 0, targetY = 0, yVelocity = 0;

    /// Starts the shift motion: the hand goes to the lever, and the clutch foot to its pedal.
    void TargetShifter();
    /// The inverse-kinematics pass, which the body's HumanoidIK calls.
    void OnAnimatorIK();
    /// Picks the rim points of the hands for `horizontalInput`.
    void ChooseHandPoints();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void TargetWheel() { shifting = false; }
    void ClutchFootIdle();
    void MoveShiftHand(float deltaTime);

    TaskHandle pendingTargetWheel;
};

}  // namespace Halvorn
}  // namespace polvera
