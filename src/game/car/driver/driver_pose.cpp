/*
 * Poses the driver by inverse kinematics: hands on the steering wheel or gear lever, feet on their
 * targets, eyes into the turn. The animator's IK pass reads the steering, picks rim points for the
 * hands and moves the shift hand and the look target; OnFrame turns the wheel by the steering
 * value that pass stored. A gear change seen in OnFrame starts TargetShifter, which sends the
 * shift hand to the lever and the clutch foot to its pedal and sets timers for what follows.
 */
#include "game/car/driver/driver_pose.h"

#include "engine/core/time.h"
#include "engine/input/axes.h"
#include "engine/scene/scene_object.h"
#include "game/car/audio/vehicle_audio.h"
#include "game/car/input/vehicle_standard_input.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/game_manager.h"

namespace polvera {
inline namespace Halvorn {
namespace {

constexpr float kShiftSeconds = 0.35f, kClutchSeconds = 0.5f;
/// 1/s: how quickly the shift hand settles on its rim point.
constexpr float kHandSettleRate = 8;

/// A critically damped spring towards `target`, which never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime, x = omega * deltaTime;
    // Approximates exp(-x) without calling it: for x = 0.1 both give about 0.905.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when a rising value has passed the target or a falling one has reached it. Dropping the
    // velocity as well keeps the next frame from carrying on past it.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Takes the shorter way round: from 350 to 10 the target becomes 370, a turn of 20 degrees
    // instead of 340 back.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

/// Between two points as directions from the origin, their lengths blended.
Vec3 SlerpPoint(Vec3 from, Vec3 to, float t) {
    t = Clamp01(t);
    const float fromLength = Length(from), toLength = Length(to);
    // A point at the origin has no direction to turn from, so the blend is a straight line.
    if (fromLength < 1e-6f || toLength < 1e-6f) return Lerp(from, to, t);
    const Quat turn = Slerp(Quat(), FromToRotation(from, to), t);
    return turn * (from / fromLength) * Lerp(fromLength, toLength, t);
}

bool IsPaused() {
    const GameManager* manager = GameManager::Instance.Get();
    return manager && manager->GamePaused();
}

}  // namespace

void DriverPose::OnCreate() {
    if (GameManager::IsMenuScene()) {
        SceneObject* parent = object.Parent();
        if (SceneObject* driver = parent ? parent->Parent() : nullptr) driver->SetActive(false);
        return;
    }
    SceneObject& root = object.Root();
    if (const auto* input = root.Find<VehicleStandardInput>()) {
        steeringAxis = input->steerAxis;
        throttleAxis = input->throttleAndBrakeAxis;
    }
    vehicleController = root.Find<VehicleController>();
    vehicleAudio = root.Find<VehicleAudio>();
    // From here on the field holds the reciprocal, a factor that turns degrees into -1 to 1: with
    // a limit of 40 it is 0.025, and a steer angle of 20 gives an input of 0.5. A limit of 0
    // leaves the field as it was.
    if (vehicleController && vehicleController->maxSteerAngle > 0) maxSteerAngle = 1 / vehicleController->maxSteerAngle;
}

void DriverPose::OnEnable() {
    if (animator) Listen(animator->onIKPass, &DriverPose::OnAnimatorIK);
}

void DriverPose::OnFirstFrame() {
    transform.SetLocalPosition(avatarPosition);
    // An animator already set was subscribed in OnEnable; a second subscription would run the pass
    // twice.
    const bool wasListening = bool(animator);
    animator = object.Find<HumanoidIK>();
    if (animator && !wasListening) Listen(animator->onIKPass, &DriverPose::OnAnimatorIK);
    lookTargetPosX = defaultLookXPos;
    TargetShifter();
    if (GameManager::IsMenuScene()) SetEnabled(false);
}

void DriverPose::TargetShifter() {
    shifting = true;
    // A shift within 0.35 s of the last one restarts the wait, so one TargetWheel call stays
    // pending, timed from the latest shift. The clutch foot's return is set 0.15 s later than that
    // call.
    pendingTargetWheel.Stop();
    if (clutchFoot == TargetSide::Right) rightFootObj = footClutch;
    if (clutchFoot == TargetSide::Left) leftFootObj = footClutch;
    pendingTargetWheel = CallAfter(kShiftSeconds, [this] { TargetWheel(); });
    CallAfter(kClutchSeconds, [this] { ClutchFootIdle(); });
}

void DriverPose::ClutchFootIdle() {
    if (clutchFoot == TargetSide::Right) rightFootObj = rightFootIdle;
    if (clutchFoot == TargetSide::Left) leftFootObj = leftFootIdle;
}

void DriverPose::OnFrame() {
    if (IsPaused()) return;
    if ((vehicleAudio && vehicleAudio->gearChange) || shift) {
        // The request is used up even when shifting is disabled, so it can't fire later.
        shift = false;
        if (enableShifting) TargetShifter();
    }
    if (!steeringWheel) return;
    const float fullLock =
        steeringTargets == SteeringTargets::Two ? steeringWheelRotationTwoTargets : steeringWheelRotation;
    targetY = -(fullLock * horizontalInput);
    // steeringRotationSpeed serves as the smoothing time, so a larger value turns the wheel more
    // slowly.
    zAngle =
        SmoothDampAngle(steeringWheel->LocalEulerAngles().z, targetY, yVelocity, steeringRotationSpeed, Time::Delta());
    steeringWheel->SetLocalRotation(Euler(defaultSteering.x, defaultSteering.y, zAngle));
}

void DriverPose::OnAnimatorIK() {
    if (!animator) return;
    constexpr IKGoal kGoals[] = {IKGoal::LeftHand, IKGoal::RightHand, IKGoal::LeftFoot, IKGoal::RightFoot};
    if (!ikActive) {
        for (const IKGoal goal : kGoals) {
            animator->SetIKPositionWeight(goal, 0);
            animator->SetIKRotationWeight(goal, 0);
        }
        animator->SetLookAtWeight(0);
        return;
    }
    if (lookObj) {
        animator->SetLookAtWeight(1);
        animator->SetLookAtPosition(lookObj->Position());
    }
    // Without a right hand point the pass ends here, and the steering input keeps its last value.
    if (!rightHandObj) return;
    const Ref<Transform> targets[] = {targetLeftHandIK, targetRightHandIK, targetLeftFootIK, targetRightFootIK};
    for (std::size_t i = 0; i < std::size(kGoals); ++i) {
        animator->SetIKPositionWeight(kGoals[i], 1);
        animator->SetIKRotationWeight(kGoals[i], 1);
        if (!targets[i]) continue;
        // Targets are read before MoveShiftHand moves them, so its movement shows in the next
        // pass.
        animator->SetIKPosition(kGoals[i], targets[i]->Position());
        animator->SetIKRotation(kGoals[i], targets[i]->Rotation());
    }

    if (lookObj) lookPosition = lookObj->LocalPosition();
    horizontalInput = vehicleController ? vehicleController->SteerAngleDrifting() * maxSteerAngle : 0;
    verticalInput = throttleAxis.empty() ? 0 : Axes::Get(throttleAxis);
    ChooseHandPoints();

    const float deltaTime = Time::Delta();
    if (horizontalInput > 0) {
        lookTargetPosX = defaultLookXPos + maxLookRight;
    } else if (horizontalInput < 0) {
        lookTargetPosX = defaultLookXPos + maxLookLeft;
    } else {
        lookTargetPosX = defaultLookXPos;
    }
    // With the steering centred, the look speed climbs from minLookSpeed towards maxLookSpeed
    // until the look point is back. Steering or arriving resets it.
    const bool settling = horizontalInput == 0 && !Approximately(lookPosition.x, defaultLookXPos);
    lookObjMoveSpeed = settling ? Lerp(lookObjMoveSpeed, maxLookSpeed, deltaTime) : minLookSpeed;

    MoveShiftHand(deltaTime);

    lookPosition.x = Lerp(lookPosition.x, lookTargetPosX, lookObjMoveSpeed * deltaTime);
    if (lookObj) lookObj->SetLocalPosition(lookPosition);
}

void DriverPose::ChooseHandPoints() {
    const float input = horizontalInput;
    if (steeringTargets == SteeringTargets::Two || input == 0) {
        rightHandObj = steeringE;
        leftHandObj = steeringW;
    } else if (input >= 1) {
        rightHandObj = steeringNW;
        leftHandObj = steeringSE;
    } else if (input >= 0.5f) {
        rightHandObj = steeringN;
        leftHandObj = steeringS;
    } else if (input > 0) {
        rightHandObj = steeringNE;
        leftHandObj = steeringSW;
    } else if (input > -0.5f) {
        rightHandObj = steeringSE;
        leftHandObj = steeringNW;
    } else if (input > -1) {
        rightHandObj = steeringS;
        leftHandObj = steeringN;
    } else {
        rightHandObj = steeringSW;
        leftHandObj = steeringNE;
    }
}

void DriverPose::MoveShiftHand(float deltaTime) {
    const Ref<Transform> goal = shiftHand == TargetSide::Right  ? targetRightHandIK
                                : shiftHand == TargetSide::Left ? targetLeftHandIK
                                                                : Ref<Transform>();
    if (!goal) return;
    if (shifting) {
        if (!handShift) return;
        const float t = shiftAnimSpeed * deltaTime;
        goal->SetPosition(SlerpPoint(goal->Position(), handShift->Position(), t));
        goal->SetRotation(Lerp(goal->Rotation(), handShift->Rotation(), t));
        return;
    }
    const Ref<Transform> point = shiftHand == TargetSide::Right ? rightHandObj : leftHandObj;
    if (!point) return;
    const float t = kHandSettleRate * deltaTime;
    // Blended in local space, so the hand target and the rim points need the same parent. At 60
    // frames a second t is about 0.13 of the remaining gap.
    goal->SetLocalPosition(Lerp(goal->LocalPosition(), point->LocalPosition(), t));
    goal->SetLocalRotation(Lerp(goal->LocalRotation(), point->LocalRotation(), t));
}

}  // namespace Halvorn
}  // namespace polvera
