/*
 * Checks what happens to a car between its arrival on the track and the start of driving: the push
 * over the line, the tune, the camera, the online spawn position and the handbrake. Most tests
 * place a car, set the game's flags, raise the loading event themselves and then run frames until
 * the components have reacted. Values such as a top speed of 1 are planted beforehand, so that a
 * later change, or its absence, shows whether the component acted. The garage case needs no event,
 * only the activation of its object.
 */
#include "game/car/placement/car_on_track.h"

#include "engine/core/resources.h"
#include "engine/render/line_renderer.h"
#include "game/car/camera/vehicle_camera_controller.h"
#include "game/car/input/vehicle_standard_input.h"
#include "game/car/placement/script_disabler_on_car.h"
#include "game/car/vehicle/test_car.h"
#include "game/foundation/data/car_table.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

using testing::FloatNear;

using RollInTest = EngineTest;

TEST_F(RollInTest, PushesAlongItsFacingUntilTheTriggerThenHoldsTheHandbrake) {
    VehicleController& car = TestCar::Place();
    SceneObject& starter = CreateObject("Car Starter");
    // The starter is turned by 30 degrees, so its facing is about (0.5, 0, 0.87). That tells a
    // push along the starter's facing from one along the world's z axis.
    starter.transform.SetPose({0, 1, 6}, Euler(0, 30, 0));
    starter.Add<BoxCollider>(BoxColliderDef{.size = {20, 2, 1}, .isTrigger = true});
    auto& rollIn = starter.Add<CarStarter>();
    EventManager::CarLoaded(car);
    car.throttleInput = 1;

    RunFrames(10);
    const Vec3 velocity = car.cachedRigidbody()->velocity;
    // Height is left out because the car may still be settling on its wheels. Forward has length
    // 1, so this checks the speed too: about 1 m/s over the ground, although the throttle is fully
    // open.
    EXPECT_THAT(Vec3(velocity.x, 0, velocity.z), IsNear(starter.transform.Forward(), 0.05f));
    EXPECT_EQ(car.handbrakeInput, 0);

    RunFrames(250);
    ASSERT_TRUE(rollIn.IsTriggered());
    EXPECT_EQ(car.handbrakeInput, 1);
}

/// The game in its menu, with the first car selected, a race camera rig and a spawn point.
class PlacementTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Game().SetSelectedCarSo(0);
        SceneObject& rig = CreateObject("Camera Controller");
        rig.AddChild("Main Camera").Add<Camera>();
        camera = rig.Add<VehicleCameraController>();
        creator = CreateObject("Car Creator").Add<CarCreatorOnTrack>();
        creator->transform.SetPose({10, 0, 20}, Euler(0, 90, 0));
    }

    Ref<VehicleCameraController> camera;
    Ref<CarCreatorOnTrack> creator;
};

TEST_F(PlacementTest, TuneIsAppliedWithRuntimeChangesAllowedAndTheFlagGivenBack) {
    for (const bool disallowed : {true, false}) {
        // The second car stands 10 m further along z, since the first one is still in the scene.
        VehicleController& car = TestCar::Place({0, 0.2f, disallowed ? 0.0f : 10.0f});
        car.object.tag = "Player";
        car.object.Add<ModPartsOnCar>();
        car.disallowRuntimeChanges = disallowed;
        car.maxSpeedForward = 1;
        EventManager::CarLoaded(car);
        bool wasAllowed = false;
        // The flag may be lifted for just a few frames, so it is sampled after each one. In the
        // round that starts with changes allowed, the first sample already satisfies this, and the
        // check that matters is that the flag ends as it began.
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames(1);
            wasAllowed |= !car.disallowRuntimeChanges;
        }
        EXPECT_TRUE(wasAllowed);
        EXPECT_EQ(car.disallowRuntimeChanges, disallowed);
        EXPECT_NE(car.maxSpeedForward, 1) << "the tune was not applied";
        EXPECT_EQ(camera->target.Get(), &car.transform);
    }
}

TEST_F(PlacementTest, TheRivalsCarNeitherTakesTheCameraNorATune) {
    VehicleController& rival = TestCar::Place();
    rival.object.tag = "Rival";
    rival.object.Add<ModPartsOnCar>();
    rival.maxSpeedForward = 1;
    EventManager::CarLoaded(rival);
    RunFor(0.5);
    EXPECT_FALSE(camera->target);
    EXPECT_EQ(rival.maxSpeedForward, 1);
}

TEST_F(PlacementTest, OnlineTheOtherPlayersCarStandsTwoMetresLeftOfTheSpawnPoint) {
    const std::string name = "Cars/" + Game().SelectedCar_SO()->GetCarName();
    // An empty template under the selected car's resource name is enough here: only the pose of
    // the clone is checked. The clone's name comes from the template's "Car" with "(Clone)" added.
    Resources::Register<ObjectTemplate>(name, [] { return ObjectTemplate{"Car", [](SceneObject&) {}}; });
    Game().isMultiplayer = true;
    EventManager::RaceLoaded();
    SceneObject* car = FindObject("Car(Clone)");
    ASSERT_TRUE(car);
    // Facing +x, left is +z, so two metres left of (10, 0, 20) is (10, 0, 22).
    EXPECT_THAT(car->transform.Position(), IsNear(Vec3(10, 0, 22), 1e-4f));  // the spawn point faces +x
    EXPECT_THAT(Angle(car->transform.Rotation(), creator->transform.Rotation()), FloatNear(0, 0.01f));
}

TEST_F(PlacementTest, OnlineTheInputHoldsTheHandbrakeUntilTheStart) {
    VehicleController& car = TestCar::Place();
    car.object.Add<VehicleStandardInput>();
    Game().isMultiplayer = true;
    for (int step = 0; step < 3; ++step) {
        // Released before each frame, so the input has to pull the handbrake again every time; a
        // single pull at the beginning would fail the second step.
        car.handbrakeInput = 0;
        RunFrames(1);
        EXPECT_EQ(car.handbrakeInput, 1);
    }
}

TEST_F(PlacementTest, TheTutorialHasNoRollIn) {
    Game().isTutorialOn = true;
    CreateObject("Car Starter").Add<CarStarter>();
    RunFrames(1);
    EXPECT_FALSE(FindObject("Car Starter"));
}

TEST_F(PlacementTest, TheGarageCarKeepsOnlyItsLoaderControllerAndParts) {
    SceneObject& car = CreateObject("Garage Car");
    // Kept inactive while it is put together, so the disabler wakes with all the other components
    // already in place. Its work is checked right after the activation, with no frame in between.
    car.SetActive(false);
    TestCar::Build(car);
    auto& controller = car.Get<VehicleController>();
    car.Add<ModPartsOnCar>();
    car.Add<VehicleLoadEvent>();
    auto& input = car.Add<VehicleStandardInput>();
    auto& line = car.Add<LineRenderer>(std::make_shared<Material>("Line", Shader::Unlit));
    car.Add<ScriptDisablerOnCar>();
    car.SetActive(true);
    EXPECT_TRUE(controller.IsEnabled());
    EXPECT_TRUE(car.Get<ModPartsOnCar>().IsEnabled());
    EXPECT_TRUE(car.Get<VehicleLoadEvent>().IsEnabled());
    EXPECT_TRUE(car.Get<RigidBody>().IsEnabled());
    EXPECT_FALSE(input.IsEnabled());
    EXPECT_FALSE(line.IsEnabled());
}

}  // namespace
}  // namespace polvera
