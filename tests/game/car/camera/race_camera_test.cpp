#include <cmath>

#include "engine/render/camera.h"
#include "game/car/camera/vehicle_camera_controller.h"
#include "game/car/vehicle/test_car.h"
#include "support/engine_test.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

using testing::FloatNear;
using Mode = VehicleCameraController::Mode;

/// The race camera rig following a plain object that the test moves, one physics step a frame.
class RaceCameraTest : public EngineTest {
protected:
    RaceCameraTest() {
        SceneObject& rig = CreateObject("Camera Controller");
        SceneObject& main = rig.AddChild("Main Camera");
        main.tag = "MainCamera";
        camera = main.Add<Camera>();
        controller = rig.Add<VehicleCameraController>();
        controller->target = &target.transform;
    }

    /// Moves the target at `velocity` m/s for `seconds`.
    void Drive(Vec3 velocity, float seconds) {
        for (int frame = 0; frame < int(std::lround(seconds / 0.02f)); ++frame) {
            target.transform.SetPosition(target.transform.Position() + velocity * 0.02f);
            RunFrames(1);
        }
    }
    Vec3 Behind() const { return target.transform.Position() - controller->transform.Position(); }

    SceneObject& target = CreateObject("Car");
    Ref<Camera> camera;
    Ref<VehicleCameraController> controller;
};

TEST_F(RaceCameraTest, ChaseCameraBacksAwayWithSpeed) {
    for (const auto& [speed, distance] : {std::pair{0.0f, 5.0f}, {12.5f, 6.25f}, {25.0f, 7.5f}, {40.0f, 7.5f}}) {
        Drive({0, 0, speed}, 6);
        const Vec3 behind = Behind();
        EXPECT_THAT(std::hypot(behind.x, behind.z), FloatNear(distance, 0.01f)) << speed;
        EXPECT_THAT(-behind.y, FloatNear(5, 0.01f)) << speed;
        EXPECT_THAT(behind.x, FloatNear(0, 0.01f)) << speed;
    }
}

TEST_F(RaceCameraTest, ChaseCameraFollowsTheDirectionOfTravelNotTheNose) {
    Drive({0, 0, 10}, 2);
    Drive({10, 0, 0}, 4);  // sliding to the right, nose still along z
    const Vec3 behind = Behind();
    EXPECT_GT(behind.x, 5);
    EXPECT_THAT(behind.z, FloatNear(0, 0.05f));

    controller->smoothFollow.followVelocity = false;
    Drive({10, 0, 0}, 4);
    EXPECT_THAT(Behind().x, FloatNear(0, 0.05f));
}

TEST_F(RaceCameraTest, ModesCycleOnlyWhileTheRigRuns) {
    std::vector<Mode> seen;
    for (int press = 0; press < 4; ++press) {
        controller->NextCameraMode();
        seen.push_back(controller->mode);
    }
    EXPECT_THAT(seen, testing::ElementsAre(Mode::MouseOrbit, Mode::LookAt, Mode::AttachTo, Mode::SmoothFollow));
    controller->SetEnabled(false);
    controller->NextCameraMode();
    EXPECT_EQ(controller->mode, Mode::SmoothFollow);
}

TEST_F(RaceCameraTest, CockpitTimeCountsOnlyInTheCockpit) {
    Drive({0, 0, 10}, 1);
    controller->mode = Mode::AttachTo;
    Drive({0, 0, 10}, 1);
    EXPECT_THAT(controller->attachTo.TimeInCockpit(), FloatNear(1, 0.03f));
    EXPECT_THAT(controller->transform.Position(), IsNear(target.transform.Position() + Vec3(0, 3.5f, 3.5f), 1e-4f));
    controller->mode = Mode::SmoothFollow;
    Drive({0, 0, 10}, 1);
    EXPECT_THAT(controller->attachTo.TimeInCockpit(), FloatNear(1, 0.03f));
}

TEST_F(RaceCameraTest, LookAtStandsStillAndZoomsOntoTheCar) {
    Drive({0, 0, 0}, 1);
    controller->mode = Mode::LookAt;
    RunFrames(1);
    const Vec3 standing = controller->transform.Position();
    Drive({0, 0, 4}, 5);
    Drive({0, 0, 0}, 2);
    EXPECT_THAT(controller->transform.Position(), IsNear(standing, 1e-3f));
    const float distance = Distance(standing, target.transform.Position());
    EXPECT_THAT(camera->fieldOfView, FloatNear(Degrees(std::atan2(5.0f, distance)), 0.2f));
    EXPECT_THAT(Angle(controller->transform.Forward(), target.transform.Position() - standing), FloatNear(0, 0.5f));

    Drive({0, 0, 40}, 5);  // far away: the narrowest view
    Drive({0, 0, 0}, 2);
    EXPECT_THAT(camera->fieldOfView, FloatNear(10, 0.1f));
    controller->mode = Mode::AttachTo;
    RunFrames(1);
    EXPECT_EQ(camera->fieldOfView, 60);  // given back on leaving
}

/// The chase camera in the real game, which can be paused.
class PausedChaseTest : public FlowTest {};

TEST_F(PausedChaseTest, StandsStillWhilePausedExceptInTheTutorial) {
    SceneObject& rig = CreateObject("Camera Controller");
    auto& controller = rig.Add<VehicleCameraController>();
    SceneObject& car = CreateObject("Car");
    controller.target = &car.transform;
    RunFrames(2);
    for (const bool isTutorial : {false, true}) {
        Game().GamePausedIntentionally(true);  // time creeps: the tutorial's own pause would stop it dead
        Game().isTutorialOn = isTutorial;
        const Vec3 before = rig.transform.Position();
        car.transform.SetPosition(car.transform.Position() + Vec3(0, 0, 3));
        RunFrames(5);
        EXPECT_EQ(rig.transform.Position() == before, !isTutorial) << isTutorial;
        Game().GamePausedIntentionally(false);
    }
}

/// A real car, shown between its physics steps, seen by the chase camera at 45 frames a second: where the car stands
/// in the picture changes smoothly from frame to frame, though a frame holds one physics step or two.
class ChaseJitterTest : public EngineTest {};

TEST_F(ChaseJitterTest, TheCarMovesSmoothlyThroughThePicture) {
    VehicleController& car = TestCar::Place();
    car.cachedRigidbody()->interpolates = true;
    SceneObject& rig = CreateObject("Camera Controller");
    SceneObject& main = rig.AddChild("Main Camera");
    main.tag = "MainCamera";
    main.Add<Camera>();
    auto& controller = rig.Add<VehicleCameraController>();
    controller.target = &car.transform;

    constexpr double kFrame = 1.0 / 45;
    car.throttleInput = 1;
    RunFor(3, kFrame);
    car.steerInput = 0.4f;  // into a long bend, as a drift would go
    std::vector<Vec3> seen;
    for (int frame = 0; frame < 45; ++frame) {  // 50 physics steps
        RunFrames(1, kFrame);
        seen.push_back(main.transform.PointToLocal(car.transform.Position()));
    }
    ASSERT_GT(car.speed(), 10);
    float worst = 0;
    for (std::size_t i = 2; i < seen.size(); ++i)
        worst = std::max(worst, Length(seen[i] - 2.0f * seen[i - 1] + seen[i - 2]));
    EXPECT_LT(worst, 0.02f) << "metres of sudden change in the car's place, against the camera";
}

}  // namespace
}  // namespace polvera
