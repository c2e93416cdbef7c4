/*
 * Checks what VehicleController does as a car starts up: refusing a broken wheel list, measuring
 * its axles, stiffening weak springs and placing visual wheels. BuildWith makes a ground and a
 * TestCar, lets the test alter the car inside the building callback, and returns its controller.
 * Warnings collects log messages while it lives, so a test that expects start-up messages creates
 * it before calling BuildWith. The last test calls AdjustWheelColliders, which fits colliders to
 * meshes made by AddTyreMesh.
 */
#include "engine/render/renderer.h"
#include "test_car.h"

namespace polvera {
namespace {

class StartUpTest : public EngineTest {
protected:
    /// Records the warnings, and the errors apart, while it exists.
    struct Warnings {
        std::vector<std::string> texts, errors;
        // The lambda holds `this`, so the struct must stay where it was made. The vectors are
        // declared first so that they exist before the capture starts and outlive it.
        LogCapture capture{[this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Warning) texts.emplace_back(message);
            if (level == LogLevel::Error) errors.emplace_back(message);
        }};
    };

    // The change runs after TestCar::Build has added the four wheels and before the controller
    // starts, so start-up sees the altered car. The ground's top face lies at y = 0 (centre -0.5,
    // height 1).
    static VehicleController& BuildWith(const std::function<void(SceneObject&, VehicleController&)>& change) {
        CreateObject("Ground").Add<BoxCollider>(BoxColliderDef{.size = {100, 1, 100}, .center = {0, -0.5f, 0}});
        return Instantiate({"Car",
                            [&](SceneObject& root) {
                                TestCar::Build(root);
                                change(root, root.Get<VehicleController>());
                            }},
                           {0, 0.2f, 0}, Quat())
            .Get<VehicleController>();
    }
};

TEST_F(StartUpTest, AnEmptyWheelListDisablesTheComponent) {
    Warnings warnings;
    VehicleController& car = BuildWith([](SceneObject&, VehicleController& built) { built.wheels.clear(); });
    EXPECT_FALSE(car.IsEnabled());
    EXPECT_THAT(warnings.texts, testing::ElementsAre("The wheels property is empty. You must configure wheels and "
                                                     "WheelColliders first. Component is disabled."));
    // With the list still empty, later frames must pass without reaching for a wheel.
    RunFrames(3);
}

TEST_F(StartUpTest, AMissingColliderDisablesTheComponent) {
    VehicleController& car =
        BuildWith([](SceneObject&, VehicleController& built) { built.wheels[1].wheelCollider = nullptr; });
    EXPECT_FALSE(car.IsEnabled());
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("A WheelCollider is missing in the list of wheels for this vehicle: Car(Clone)"));
}

TEST_F(StartUpTest, FindsTheAxlesAndPlacesTheCentreOfMass) {
    VehicleController& car = BuildWith([](SceneObject&, VehicleController&) {});
    const VehicleFrame& frame = car.vehicleFrame();
    EXPECT_FLOAT_EQ(frame.frontPosition, 1.3f);
    EXPECT_FLOAT_EQ(frame.rearPosition, -1.3f);
    // A width runs from the middle of the car to a wheel, half of the 1.55 m track.
    EXPECT_FLOAT_EQ(frame.frontWidth, 0.775f);
    EXPECT_FLOAT_EQ(frame.baseHeight, TestCar::kMountHeight);
    // The height is the mount height plus the offset, 0.43 - 0.03 = 0.4. Lengthways, 0.56 of the
    // way from the rear axle to the front is -1.3 + 0.56 * 2.6 = 0.156, the value held further
    // down.
    EXPECT_THAT(car.cachedRigidbody()->CenterOfMass(), IsNear(Vec3(0, 0.4f, Lerp(-1.3f, 1.3f, 0.56f)), 1e-5f));
    // A ratio of 1 is the front axle and 0 the rear. TestCar adds the front pair first, so wheels
    // 0 and 1 are in front.
    EXPECT_EQ(car.wheelData()[0].positionRatio, 1);
    EXPECT_EQ(car.wheelData()[3].positionRatio, 0);

    // Position 1 is the front axle, z = 1.3. Clearing the flag is enough for the waiting value to
    // take effect in the next frame.
    car.centerOfMassPosition = 1;
    car.disallowRuntimeChanges = true;
    RunFrames(2);
    EXPECT_NEAR(car.cachedRigidbody()->CenterOfMass().z, 0.156f, 1e-5f) << "held while runtime changes are off";
    car.disallowRuntimeChanges = false;
    RunFrames(1);
    EXPECT_NEAR(car.cachedRigidbody()->CenterOfMass().z, 1.3f, 1e-5f);
}

TEST_F(StartUpTest, ACarWithOnlyFrontWheelsHasItsRearThere) {
    // Keeps the front pair. With no rear wheels, the frame takes the front axle's position and
    // width for the rear too.
    VehicleController& car = BuildWith([](SceneObject&, VehicleController& built) { built.wheels.resize(2); });
    EXPECT_FLOAT_EQ(car.vehicleFrame().rearPosition, 1.3f);
    EXPECT_FLOAT_EQ(car.vehicleFrame().rearWidth, 0.775f);
}

TEST_F(StartUpTest, ASoftSpringIsStiffenedToCarryItsLoad) {
    VehicleController& car = BuildWith([](SceneObject&, VehicleController& built) {
        for (Wheel& wheel : built.wheels) wheel.wheelCollider->spring.stiffness = 1000;
    });
    for (const WheelData& wheel : car.wheelData()) {
        const float load = wheel.collider->SprungMass() * 9.81f;
        // At this stiffness a spring squeezed by its whole travel just carries its load. On
        // average that load is 300 kg * 9.81 = 2,943 N a wheel.
        EXPECT_NEAR(wheel.collider->spring.stiffness, load / wheel.collider->suspensionDistance, 1);
        EXPECT_EQ(wheel.collider->spring.targetPosition, 1);
    }
}

TEST_F(StartUpTest, ResetPutsACarOnItsRoofBackOnItsWheels) {
    VehicleController& car = BuildWith([](SceneObject&, VehicleController&) {});
    RigidBody& body = *car.cachedRigidbody();
    // The roll of 180 degrees is applied first and the heading of 30 after it, so a reset has to
    // drop the roll and keep the heading.
    body.MoveRotation(Euler(0, 30, 0) * Euler(0, 0, 180));
    body.MovePosition({5, 1, 5});
    body.velocity = {3, 0, 1};
    car.ResetVehicle();
    EXPECT_NEAR(Angle(body.Rotation(), Euler(0, 30, 0)), 0, 0.01f);
    // No frame runs after the reset, so it must act on the body at once. It keeps x and z and
    // raises the car from 1 to 1.3.
    EXPECT_THAT(body.Position(), IsNear(Vec3(5, 1.3f, 5), 1e-5f));
    EXPECT_EQ(body.velocity, Vec3(0));
}

TEST_F(StartUpTest, PlacesTheVisualWheelOnTheGroundAndTheCaliperBeside) {
    for (const PositionMode mode : {PositionMode::Accurate, PositionMode::Fast}) {
        SCOPED_TRACE(int(mode));
        // Clears the previous mode's car and ground, which would otherwise share the spot with the
        // new ones.
        Restart();
        Warnings warnings;
        VehicleController& car = BuildWith([&](SceneObject& root, VehicleController& built) {
            built.wheelPositionMode = mode;
            SceneObject& tyre = root.AddChild("Tyre");
            built.wheels[0].wheelTransform = tyre.transform;
            // The caliper hangs below the tyre on purpose, to bring on the warning checked next.
            built.wheels[0].caliperTransform = tyre.AddChild("Caliper").transform;
        });
        EXPECT_THAT(warnings.texts,
                    testing::ElementsAre(testing::StartsWith(
                        "Car(Clone) (VehicleController): caliper (Caliper) should not be child of wheel "
                        "(Tyre).\nVisual issues will surely appear.")));
        car.steerInput = 0.5f;
        RunFor(2);
        const Transform& tyre = *car.wheels[0].wheelTransform;
        EXPECT_NEAR(tyre.Position().y, 0.33f * 0.95f, 0.01f) << "sunk by a twentieth of its radius";
        EXPECT_NEAR(tyre.Position().x, car.wheels[0].wheelCollider->transform.Position().x, 1e-4f);
        // Taking out the car's own rotation leaves the steering: half input of a 50 degree maximum
        // is 25.
        EXPECT_NEAR(EulerAngles(Inverse(car.transform.Rotation()) * tyre.Rotation()).y, 25, 0.5f);
    }
}

TEST_F(StartUpTest, AFrameOfNoTimeLeavesTheSteeringFinite) {
    VehicleController& car = BuildWith([](SceneObject&, VehicleController&) {});
    car.steerInput = 1;
    // Anything divided by a frame time of 0 would become infinite or NaN, and the normal frame
    // after it would show whether such a value had been kept.
    RunFrames(3, 0);
    RunFrames(1);
    EXPECT_TRUE(std::isfinite(car.SteerAngleDrifting()));
    for (const WheelData& wheel : car.wheelData()) EXPECT_TRUE(IsFinite(wheel.localRigForce));
}

}  // namespace
}  // namespace polvera

namespace polvera {
namespace {

/// A box round a tyre of `radius` (up) and `length` (forward), scaled by 2 below the wheel.
void AddTyreMesh(SceneObject& wheel, float radius, float length) {
    auto mesh = std::make_shared<Mesh>();
    // Two opposite corners are enough to span the box. They are halved because the rim doubles
    // them again: 0.31 is stored as 0.155.
    for (const Vec3& corner : {Vec3(-0.05f, -radius, -length), Vec3(0.05f, radius, length)}) {
        mesh->vertices.push_back({corner / 2.0f});
    }
    SceneObject& rim = wheel.AddChild("Rim");
    rim.transform.SetLocalScale(Vec3(2));
    rim.Add<MeshRenderer>(mesh, std::make_shared<Material>("Tyre", Shader::Lit));
}

TEST_F(StartUpTest, AdjustingFitsEachColliderToItsVisualWheel) {
    Warnings warnings;
    VehicleController& car = BuildWith([&](SceneObject& root, VehicleController& built) {
        SceneObject& tyre = root.AddChild("Tyre");
        tyre.transform.SetLocalPosition({-0.8f, 0.3f, 1.25f});
        AddTyreMesh(tyre, 0.31f, 0.31f);
        SceneObject& caliper = root.AddChild("Caliper");
        caliper.transform.SetLocalPosition({-0.75f, 0.3f, 1.25f});
        built.wheels[0].wheelTransform = tyre.transform;
        built.wheels[0].caliperTransform = caliper.transform;
        // The oval is 0.3 high but 0.4 long, so it draws a warning, yet its collider still gets
        // the height as its radius.
        SceneObject& oval = root.AddChild("Oval");
        AddTyreMesh(oval, 0.3f, 0.4f);
        built.wheels[1].wheelTransform = oval.transform;
        // Wheel 2 has a transform without meshes, and wheel 3 is left without a transform, which
        // is logged as an error instead of a warning.
        built.wheels[2].wheelTransform = root.AddChild("Bare").transform;
    });
    const float travel = car.wheels[0].wheelCollider->suspensionDistance;
    car.AdjustWheelColliders();

    const WheelCollider& fitted = *car.wheels[0].wheelCollider;
    EXPECT_NEAR(fitted.radius, 0.31f, 1e-5f);
    // The tyre's 0.3 plus the car's 0.2 gives 0.5 before the travel is added. Sideways, the tyre
    // sits 0.05 outside the caliper, and that much again is added: -0.8 - 0.05 = -0.85.
    EXPECT_THAT(fitted.transform.Position(), IsNear(Vec3(-0.85f, 0.5f + travel / 2, 1.25f), 1e-4f))
        << "raised by half the travel and moved out by the caliper's offset";
    EXPECT_NEAR(car.wheels[1].wheelCollider->radius, 0.3f, 1e-5f);
    EXPECT_THAT(warnings.texts, testing::ElementsAre(testing::HasSubstr("might not be a correct wheel"),
                                                     testing::HasSubstr("There are no meshes in the Wheel transform")));
    EXPECT_THAT(warnings.errors, testing::ElementsAre(testing::HasSubstr(": A Wheel transform is required")));
}

}  // namespace
}  // namespace polvera
