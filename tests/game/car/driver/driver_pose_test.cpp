/*
 * Poses the driver of a car built from the template and checks where hands, feet, gaze and
 * steering wheel end up. The fixture silences the car's own input script, so a test can write the
 * steering to the controller or set fields of the pose directly, let time pass and compare limb
 * ends with their targets. One test calls the choice of hand points without running a frame, and
 * the last loads another scene to see the driver hidden there.
 */
#include "game/car/driver/driver_pose.h"

#include <fmt/format.h>

#include "engine/animation/humanoid_ik.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/car/input/vehicle_standard_input.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "scenes/cars/car_template.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

using testing::FloatNear;

class DriverPoseTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CreateObject("Ground").Add<BoxCollider>(BoxColliderDef{.size = {100, 1, 100}, .center = {0, -0.5f, 0}});
        car = &Instantiate(*MakeCarTemplate("Kestrel"), {0, 0.3f, 0}, {});
        // Otherwise the script could write its own steering over the value a test puts into
        // steerInput.
        car->Get<VehicleStandardInput>().SetEnabled(false);
        avatar = &car->Child("Driver/Seat/Avatar");
        pose = &avatar->Get<DriverPose>();
        ik = &avatar->Get<HumanoidIK>();
        vehicle = &car->Get<VehicleController>();
        RunFor(0.6);  // the shift motion of the first frame is over
    }

    // DeltaAngle makes the angle signed: a wheel turned 85 degrees clockwise may read as 275 and
    // comes out as -85.
    float WheelTurn() const { return DeltaAngle(0, pose->steeringWheel->LocalEulerAngles().z); }
    Vec3 Hand(IKGoal goal) const { return ik->limbs[std::size_t(goal)].end->Position(); }

    SceneObject* car = nullptr;
    SceneObject* avatar = nullptr;
    DriverPose* pose = nullptr;
    HumanoidIK* ik = nullptr;
    VehicleController* vehicle = nullptr;
};

TEST_F(DriverPoseTest, TheWheelTurnsWithTheSteeringAndTheHandsStayOnItsRim) {
    EXPECT_THAT(WheelTurn(), FloatNear(0, 0.5f));
    const Vec3 rimTop = pose->steeringWheel->PointToWorld({0, 0.18f, 0});
    vehicle->steerInput = 1;
    // The pose eases towards the steering, so the checks below use the horizontalInput reached by
    // then: at 0.95 the wheel should stand near -80.75 degrees.
    RunFor(0.6);
    EXPECT_GT(pose->horizontalInput, 0.9f);
    EXPECT_THAT(WheelTurn(), FloatNear(-85 * pose->horizontalInput, 3));
    // Turning right takes the rim's top to the right.
    EXPECT_GT(pose->steeringWheel->PointToWorld({0, 0.18f, 0}).x, rimTop.x + 0.1f);
    // Two separate things are checked: that the hand reaches its target, and that the target
    // itself lies on the rim, 0.18 m from the hub.
    for (const auto& [goal, target] :
         {std::pair{IKGoal::LeftHand, pose->targetLeftHandIK}, {IKGoal::RightHand, pose->targetRightHandIK}}) {
        EXPECT_LT(Distance(Hand(goal), target->Position()), 0.01f);
        EXPECT_THAT(Distance(target->Position(), pose->steeringWheel->Position()), FloatNear(0.18f, 0.01f));
    }
    EXPECT_LT(Distance(Hand(IKGoal::RightFoot), pose->footGas->Position()), 0.01f);
    // The gaze leans into the bend.
    EXPECT_GT(pose->lookObj->LocalPosition().x, pose->defaultLookXPos + 0.3f);
}

TEST_F(DriverPoseTest, HandsTakeTheirRimPointsByTheShareOfFullLock) {
    struct Case {
        float input;
        Ref<Transform> DriverPose::*right;
        Ref<Transform> DriverPose::*left;
    };
    // From full left to full right the right hand's point runs from SW through S, SE, E, NE and N
    // to NW, and the left hand has the opposite one. Full lock has a point of its own: -0.99 still
    // gives S, -1 gives SW, and 1.3 counts as 1.
    const Case cases[] = {
        {1.3f, &DriverPose::steeringNW, &DriverPose::steeringSE},
        {1, &DriverPose::steeringNW, &DriverPose::steeringSE},
        {0.7f, &DriverPose::steeringN, &DriverPose::steeringS},
        {0.5f, &DriverPose::steeringN, &DriverPose::steeringS},
        {0.2f, &DriverPose::steeringNE, &DriverPose::steeringSW},
        {0, &DriverPose::steeringE, &DriverPose::steeringW},
        {-0.2f, &DriverPose::steeringSE, &DriverPose::steeringNW},
        {-0.5f, &DriverPose::steeringS, &DriverPose::steeringN},
        {-0.99f, &DriverPose::steeringS, &DriverPose::steeringN},
        {-1, &DriverPose::steeringSW, &DriverPose::steeringNE},
    };
    for (const Case& each : cases) {
        // No frame runs inside this loop, so the pose cannot ease horizontalInput away from the
        // value under test.
        pose->horizontalInput = each.input;
        pose->steeringTargets = DriverPose::SteeringTargets::All;
        pose->ChooseHandPoints();
        EXPECT_EQ(pose->rightHandObj.Get(), (pose->*each.right).Get()) << each.input;
        EXPECT_EQ(pose->leftHandObj.Get(), (pose->*each.left).Get()) << each.input;
        // With two targets the input no longer matters: the hands stay at E and W even at full
        // lock.
        pose->steeringTargets = DriverPose::SteeringTargets::Two;
        pose->ChooseHandPoints();
        EXPECT_EQ(pose->rightHandObj.Get(), pose->steeringE.Get()) << each.input;
        EXPECT_EQ(pose->leftHandObj.Get(), pose->steeringW.Get()) << each.input;
    }
}

TEST_F(DriverPoseTest, AShiftTakesTheHandToTheLeverAndTheClutchFootDownForAMoment) {
    const Vec3 rim = pose->steeringE->LocalPosition();
    // A request flag that the pose clears itself, as the end of this test shows.
    pose->shift = true;
    RunFor(0.3);
    EXPECT_TRUE(pose->shifting);
    EXPECT_LT(Distance(Hand(IKGoal::RightHand), pose->handShift->Position()), 0.02f);
    EXPECT_EQ(pose->leftFootObj.Get(), pose->footClutch.Get());
    // The phases overlap: at 0.4 s the shift is over but the foot is still on the clutch, and at
    // 0.55 s it has gone back to its rest.
    RunFor(0.1);
    EXPECT_FALSE(pose->shifting);
    EXPECT_EQ(pose->leftFootObj.Get(), pose->footClutch.Get());
    RunFor(0.15);
    EXPECT_EQ(pose->leftFootObj.Get(), pose->leftFootIdle.Get());
    // The hand's target needs longer than the foot to return, so the rim is checked only at 1.15
    // s.
    RunFor(0.6);
    EXPECT_LT(Distance(pose->targetRightHandIK->LocalPosition(), rim), 0.005f);

    pose->enableShifting = false;
    // With shifting disabled the request must still be used up; left standing, it would start a
    // shift as soon as shifting was enabled again.
    pose->shift = true;
    RunFrames(1);
    EXPECT_FALSE(pose->shifting);
    EXPECT_FALSE(pose->shift);
}

TEST_F(DriverPoseTest, WithInverseKinematicsOffEveryWeightIsNought) {
    pose->ikActive = false;
    RunFrames(1);
    for (const IKGoal goal : {IKGoal::LeftHand, IKGoal::RightHand, IKGoal::LeftFoot, IKGoal::RightFoot}) {
        EXPECT_EQ(ik->GetIKPositionWeight(goal), 0);
        EXPECT_EQ(ik->GetIKRotationWeight(goal), 0);
    }
    EXPECT_EQ(ik->GetLookAtWeight(), 0);
}

using DriverInGarageTest = EngineTest;

TEST_F(DriverInGarageTest, TheDriverStaysHomeButTheWheelShows) {
    Scenes::Register("Test Menu", {.build = [](SceneBuilder&) {}});
    Scenes::Load("Test Menu");
    RunFrames(2);
    // An assertion that stops the test, since the checks on the driver mean nothing unless this
    // scene is the active one.
    ASSERT_EQ(Scenes::ActiveName(), "Test Menu");
    SceneObject& car = Instantiate(*MakeCarTemplate("Kestrel"), {}, {});
    RunFrames(2);
    EXPECT_FALSE(car.Child("Driver").IsActiveSelf());
    // The wheel hangs under the cockpit and not under the driver, so hiding the driver leaves it
    // visible.
    EXPECT_TRUE(car.Child("Cockpit/Steering Wheel").IsActive());
}

}  // namespace
}  // namespace polvera
