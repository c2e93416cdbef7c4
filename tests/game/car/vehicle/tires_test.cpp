/*
 * Checks the forces, slip and steering that VehicleController computes while driving, and how it
 * handles impacts and ground materials. The fixture places a TestCar and lets it settle; a test
 * then sets inputs or the body's velocity, runs a frame and reads the result, mostly from the left
 * rear wheel. Fly takes the car off the ground where a test needs a motion that the tyres don't
 * disturb. Impacts are not driven into: the tests send OnCollisionEnter to the car's components
 * themselves. Settings persist from one case of a loop to the next, so each case sets all that it
 * varies.
 */
#include "engine/physics/collision.h"
#include "engine/render/debug_lines.h"
#include "game/car/vehicle/ground_material.h"
#include "game/foundation/event_manager.h"
#include "test_car.h"

namespace polvera {
namespace {

class TireTest : public EngineTest {
protected:
    // The settling time lets the suspension come to rest, so that the wheels are grounded and
    // loaded when a test begins.
    TireTest() : car(&TestCar::Place()), body(car->cachedRigidbody().Get()) { RunFor(1.5); }

    /// Lifted out of gravity's reach, so that it keeps the motion it is given; the wheels hang free.
    void Fly(Vec3 velocity) {
        body->usesGravity = false;
        body->MovePosition({0, 50, 0});
        body->velocity = velocity;
        body->angularVelocity = Vec3(0);
        // The controller works out its speeds and angles during a frame, so one has to pass before
        // they reflect the new velocity. Gravity stays off afterwards.
        RunFrames(1);
    }
    // Index 2 is the left rear wheel: TestCar adds the front pair first, and the left of each pair
    // before the right.
    const WheelData& RearWheel() const { return car->wheelData()[2]; }

    // The order matters: members are initialised as declared, and `body` is read from `car`.
    VehicleController* car;
    RigidBody* body;
};

TEST_F(TireTest, ThrottleAndBrakesCombineWithRollingResistance) {
    struct Case {
        float throttle, brake, finalInput;
        bool braking;
    };
    // Without input, a rolling resistance of 0.05 acts as a light brake. Full throttle against
    // full brake cancels out to the same 0.05 but does not count as braking, and a full brake
    // stays at 1 rather than 1.05.
    for (const Case& c : {Case{0, 0, 0.05f, true}, Case{1, 0, 1, false}, Case{1, 1, 0.05f, false},
                          Case{-1, 0, -1, false}, Case{0, 1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.throttle << ", " << c.brake);
        car->throttleInput = c.throttle, car->brakeInput = c.brake;
        RunFrames(1);
        EXPECT_NEAR(RearWheel().finalInput, c.finalInput, 1e-5f);
        EXPECT_EQ(RearWheel().isBraking, c.braking);
    }
}

TEST_F(TireTest, DriveForceFadesOutAtTopSpeedAndHoldsBackBeyond) {
    car->maxSpeedForward = 50;  // 18 m/s
    car->tireFriction = 20;     // grip enough for any drive force
    car->throttleInput = 1;
    car->aeroDownforce = 0;
    // At top speed the drive force is nothing; at twice that speed it is the full maximum,
    // pointing backwards.
    for (const auto& [speed, force] : {std::pair(18.0f, 0.0f), std::pair(36.0f, -1.0f)}) {
        SCOPED_TRACE(speed);
        body->velocity = body->transform.Forward() * speed;
        RunFrames(1);
        const float maxForce = 3655;  // a drive balance below 0.5 takes from the front, not the rear
        EXPECT_NEAR(RearWheel().tireForce.y, force * maxForce, 30);
    }
}

TEST_F(TireTest, TheBiasCurveKeepsItsMiddleAndSign) {
    // One context serves all the cases, so nothing it keeps from one shape may spoil the result
    // for the next.
    BiasLerpContext context;
    struct Case {
        float x, shape, expected;
    };
    // An input of 0.5 returns the shape itself, so 0.5 gives a straight line. Negative input
    // mirrors the curve, and input beyond 1 is held at 1.
    for (const Case& c : {Case{0.5f, 0.5f, 0.5f}, Case{0.5f, 0.25f, 0.25f}, Case{0.5f, 0.75f, 0.75f},
                          Case{-0.5f, 0.25f, -0.25f}, Case{1.5f, 0.3f, 1}, Case{0, 0.8f, 0}, Case{0.3f, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.x << " at " << c.shape);
        EXPECT_NEAR(CommonTools::BiasedLerp(c.x, c.shape), c.expected, 1e-4f);
        EXPECT_NEAR(CommonTools::BiasedLerp(c.x, c.shape, context), c.expected, 1e-4f);
    }
}

TEST_F(TireTest, SpeedAngleIsSignedBySideAndSpeedByDirection) {
    struct Case {
        Vec3 velocity;
        float speed, angle;
    };
    // Speed is the forward part alone: sideways motion gives 0, and (3, 0, 3) gives 3 rather than
    // its length of 4.24.
    for (const Case& c :
         {Case{{5, 0, 0}, 0, 90}, Case{{-5, 0, 0}, 0, -90}, Case{{0, 0, -5}, -5, 180}, Case{{3, 0, 3}, 3, 45}}) {
        SCOPED_TRACE(testing::Message() << c.velocity.x << ", " << c.velocity.z);
        Fly(c.velocity);
        EXPECT_NEAR(car->speed(), c.speed, 1e-3f);
        EXPECT_NEAR(std::abs(car->speedAngle()), std::abs(c.angle), 0.6f);  // the settled car's heading is not quite 0
        // Straight back is both 180 and -180, and the slightest heading error decides which comes
        // out, so the sign is not compared there.
        if (std::abs(c.angle) < 180) {
            EXPECT_EQ(Sign(car->speedAngle()), Sign(c.angle));
        }
    }
}

TEST_F(TireTest, SteeringAssistCountersTheSlideAndTheLimitFollowsSpeed) {
    struct Case {
        float slide, steer, ratio;
        bool limit;
        float expected;
    };
    const float geometric = Degrees(std::asin(3 / (20 * 0.5f)));  // 17.46 at 20 m/s
    // Half assist turns a 30 degree slide into 15 of steering, while a slide of only 2.5 gets half
    // of what its ratio asks. Full steer plus assist is held at the 50 degree maximum. The limit
    // cuts full steer to the geometric angle, but a larger slide raises it: at 25 degrees, 25 are
    // allowed.
    for (const Case& c : {Case{30, 0, 0.5f, false, 15}, Case{2.5f, 0, 1, false, 1.25f}, Case{30, 1, 0.5f, false, 50},
                          Case{0, 1, 0, true, geometric}, Case{25, 1, 0, true, 25}}) {
        SCOPED_TRACE(testing::Message() << c.slide << " degrees, input " << c.steer);
        car->steeringAssistRatio = c.ratio;
        car->steeringLimit = c.limit;
        car->steerInput = c.steer;
        // Dividing by the cosine keeps the forward speed at 20 m/s for every slide; at 30 degrees
        // the whole velocity is 23.1.
        Fly(Euler(0, c.slide, 0) * kForward * (20 / std::cos(Radians(c.slide))));
        RunFrames(1);
        EXPECT_NEAR(car->steerAngle(), c.expected, 0.15f);
    }
    car->steerInput = 0.5f;
    Fly({0, 0, -5});  // reversing: neither aid counts
    car->steeringLimit = true;
    RunFrames(1);
    // Half of the 50 degree maximum, untouched by the limit.
    EXPECT_NEAR(car->steerAngle(), 25, 1e-3f);
}

TEST_F(TireTest, TractionControlLimitsWheelspin) {
    car->tireFriction = 0.1f;  // the drive force is far beyond the grip, so the wheel spins at its limit
    car->maxDriveSlip = 4;
    car->throttleInput = 1;
    // A control ratio of 0.5 puts the limit halfway between the full 4 m/s and 0.1: (4 + 0.1) / 2
    // = 2.05.
    for (const auto& [control, slip] : {std::pair(false, 4.0f), std::pair(true, 2.05f)}) {
        SCOPED_TRACE(control);
        car->tractionControl = control;
        car->tractionControlRatio = 0.5f;
        RunFrames(1);
        const WheelData& wheel = RearWheel();
        // Slip is the speed of the tyre's rim, spin times the 0.33 m radius, less the wheel's
        // forward speed over the ground.
        EXPECT_NEAR(wheel.angularVelocity * 0.33f - wheel.localVelocity.y, slip, 0.01f);
    }
}

TEST_F(TireTest, BrakesLimitTheirSlipAndTheHandbrakeWinsATie) {
    car->tireFriction = 0.1f;  // the brakes are far beyond the grip, so the wheel slips at its limit
    car->brakeAssistRatio = 1;
    struct Case {
        float brake, handbrake;
        bool assist;
        float slip;  // m/s; 0 for a locked wheel
    };
    // Full assist brings the slip from -2 down to -0.1. With both brakes at 0.5 the handbrake
    // locks the wheel, and assist does not release it.
    for (const Case& c :
         {Case{1, 0, false, -2}, Case{1, 0, true, -0.1f}, Case{0.5f, 0.5f, false, 0}, Case{0.5f, 0.5f, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.brake << ", " << c.handbrake << (c.assist ? " assisted" : ""));
        car->brakeAssist = c.assist;
        car->brakeInput = c.brake, car->handbrakeInput = c.handbrake;
        // Each case brakes the car, so its speed is set afresh.
        body->velocity = body->transform.Forward() * 10.0f;
        RunFrames(1);
        const WheelData& wheel = RearWheel();
        // A locked wheel does not turn, so its slip is the whole forward speed, backwards: about
        // -10 here.
        const float slip = c.slip != 0 ? c.slip : -wheel.localVelocity.y;
        EXPECT_NEAR(wheel.angularVelocity * 0.33f - wheel.localVelocity.y, slip, 0.02f);
    }
}

TEST_F(TireTest, AWheelWithoutGripOrLoadGivesNoForce) {
    car->tireFrictionBalance = 1;  // all the grip at the front
    car->throttleInput = 1;
    RunFrames(1);
    EXPECT_EQ(RearWheel().tireForce, Vec2(0));
    Fly({0, 0, 10});
    for (const WheelData& wheel : car->wheelData()) {
        EXPECT_FALSE(wheel.grounded);
        EXPECT_EQ(wheel.tireForce, Vec2(0));
        // The throttle is still held, so the wheel is driven with no load on it; a division by
        // that load would show up here.
        EXPECT_TRUE(std::isfinite(wheel.angularVelocity));
    }
}

TEST_F(TireTest, TheSpinAngleStaysWithinATurnAndKeepsItsSign) {
    // Removes the fixture's car, so `car` and `body` must both be pointed at the new one, which
    // has a visual on wheel 2.
    Restart();
    car = &Instantiate({"Car",
                        [](SceneObject& root) {
                            TestCar::Build(root);
                            auto& controller = root.Get<VehicleController>();
                            controller.wheels[2].wheelTransform = root.AddChild("Tyre").transform;
                        }},
                       {0, 0.2f, 0}, Quat())
               .Get<VehicleController>();
    CreateObject("Ground").Add<BoxCollider>(BoxColliderDef{.size = {1000, 1, 1000}, .center = {0, -0.5f, 0}});
    body = car->cachedRigidbody().Get();
    RunFor(1.5);
    for (const float speed : {15.0f, -15.0f}) {
        body->velocity = body->transform.Forward() * speed;
        // An angle left over from the forward run would have the wrong sign for the backward one.
        car->wheelData()[2].angularPosition = 0;
        for (int frame = 0; frame < 100; ++frame) {
            RunFrames(1);
            const float angle = RearWheel().angularPosition;
            ASSERT_LE(std::abs(angle), kTwoPi);
            // At 15 m/s the wheel turns at about 45 radians a second, a full turn every 0.14 s.
            // This makes sure that it really spins while the angle is checked.
            ASSERT_GT(std::abs(RearWheel().angularVelocity), 10);
            if (frame > 0) {
                ASSERT_EQ(Sign(angle), Sign(speed)) << frame;
            }
        }
    }
}

TEST_F(TireTest, ImpactsAreAveragedAndCrashOnlyWithAListener) {
    car->processContacts = true;
    int crashes = 0, reports = 0;
    Tracked listener;
    EventManager::OnCarCrashed.Add(&listener, [&] { ++crashes; });
    auto& wall = CreateObject("Wall");
    const Collider& other = wall.Add<BoxCollider>();
    // Delivers a collision at 8 m/s straight to the car, without moving anything.
    const auto hit = [&](Vec3 point) {
        car->object.Send([&](Component& component) {
            component.OnCollisionEnter(Collision{const_cast<Collider&>(other), {0, 0, -8}, {{point, {0, 0, -1}}}});
        });
    };
    hit({0, 1, 2});
    RunFrames(1);
    EXPECT_EQ(crashes, 0) << "no listener, no crash";
    car->onImpact.Add(&listener, [&] {
        ++reports;
        EXPECT_EQ(VehicleController::current, car);
        EXPECT_THAT(car->localImpactPosition(), IsNear(Vec3(0.5f, 1, 2), 0.2f));
    });
    // Lets the interval of the first hit run out, so that it doesn't merge with the next two.
    // Those strike at x = 0 and x = 1, hence the average of 0.5 in the listener.
    RunFor(1);
    hit({0, 1, 2});
    hit({1, 1, 2});
    RunFrames(1);
    EXPECT_EQ(reports, 1) << "two impacts in one interval make one report";
    EXPECT_EQ(crashes, 1);
    EXPECT_EQ(VehicleController::current, nullptr);
    // A hit on an object with this tag raises no crash, even with a listener present.
    wall.tag = "CrashFree";
    RunFor(1);
    hit({0, 1, 2});
    RunFor(1);
    EXPECT_EQ(crashes, 1);
}

TEST_F(TireTest, ContactGizmosAreDrawnOnlyWhenAsked) {
    car->processContacts = true;
    const Collider& other = CreateObject("Wall").Add<BoxCollider>();
    const auto hit = [&](Vec3 relativeVelocity) {
        // Running the frame before the collision keeps lines of an earlier hit out of the count.
        // The result holds what the collision itself drew, with no frame after it.
        RunFrames(1);
        car->object.Send([&](Component& component) {
            component.OnCollisionEnter(
                Collision{const_cast<Collider&>(other), relativeVelocity, {{{0, 1, 2}, {0, 0, -1}}}});
        });
        return std::vector(DebugLines::Current().begin(), DebugLines::Current().end());
    };
    EXPECT_THAT(hit({0, 0, -8}), testing::IsEmpty());

    car->showCollisionGizmos = true;
    const auto lines = hit({0, 0, -8});
    ASSERT_EQ(lines.size(), 5u) << "a cross, the normal and the averaged impact";
    EXPECT_EQ(lines[0].color, CommonTools::ParseColor("red"));
    EXPECT_NEAR(Distance(lines[0].from, lines[0].to), 0.1f, 1e-5f);
    EXPECT_EQ(lines[3].from, Vec3(0, 1, 2));
    EXPECT_THAT(lines[3].to, IsNear(Vec3(0, 1, 1.75f), 1e-5f)) << "the normal, a quarter of a metre long";
    // The length is log(1 + 8) for a hit at 8 m/s, about 2.2.
    EXPECT_NEAR(Distance(lines[4].from, lines[4].to), std::log(9.0f), 1e-4f) << "the impact on a logarithmic scale";
}

TEST_F(TireTest, GroundMaterialsSetGripAndHardness) {
    const auto ice = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.name = "Ice"});
    const auto mud = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.name = "Mud"});
    auto& manager = CreateObject("Ground Materials").Add<GroundMaterialManager>();
    manager.groundMaterials = {{.physicMaterial = ice, .grip = 0},
                               {.physicMaterial = mud, .surfaceType = SurfaceType::Soft}};
    car->SetEnabled(false);
    car->SetEnabled(true);  // finds the manager
    // Swaps the material under the standing car, so the wheels have to pick up the ice in the
    // following frames.
    GetObject("Ground").Get<BoxCollider>().material = ice;
    car->throttleInput = 1;
    RunFrames(2);
    EXPECT_EQ(RearWheel().groundMaterial, &manager.groundMaterials[0]);
    EXPECT_EQ(RearWheel().tireForce, Vec2(0)) << "no grip, no force";

    car->processContacts = true;
    Tracked listener;
    std::vector<bool> hardness;
    car->onImpact.Add(&listener, [&] { hardness.push_back(car->isHardImpact()); });
    auto& wall = CreateObject("Wall").Add<BoxCollider>(BoxColliderDef{.material = mud});
    const auto hit = [&](Collider& other) {
        car->object.Send([&](Component& component) {
            component.OnCollisionEnter(Collision{other, {0, 0, -8}, {{{0, 1, 2}, {0, 0, -1}}}});
        });
    };
    RunFor(1);
    hit(wall);
    RunFrames(1);
    auto& stone =
        CreateObject("Stone").Add<BoxCollider>(BoxColliderDef{.material = std::make_shared<PhysicsMaterial>()});
    // Stone gets an entry with the default surface type, so the second interval holds one soft hit
    // and one hard.
    manager.groundMaterials.push_back({.physicMaterial = stone.material});
    RunFor(1);
    hit(wall);
    hit(stone);
    RunFrames(1);
    // One entry for each interval: mud alone is soft, and mud with stone is the tie.
    EXPECT_THAT(hardness, testing::ElementsAre(false, true)) << "a tie counts as hard";
}

}  // namespace
}  // namespace polvera
