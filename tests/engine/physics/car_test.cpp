/*
 * Drives a simple four-wheeled car over a flat road and into walls, and checks suspension, ground
 * contact, collisions and repeatability. Start lays the road, places the car built by BuildCar and
 * gives it a speed along its heading; Wall makes a straight or curved barrier and measures how far
 * a point is from it. Tests then run frames and compare positions, forces and speeds. Loops over
 * several cases call Restart first, so that no road, wall or car is left from the case before.
 */
#include "engine/physics/wheel_collider.h"
#include "physics_test.h"

namespace polvera {
namespace {

constexpr float kMass = 1200;
constexpr float kMountHeight = 0.43f;  // at rest: the radius and half of the travel

/// A car with no tyre forces, whose origin is on the ground at rest.
void BuildCar(SceneObject& car) {
    car.Add<RigidBody>(RigidBodyDef{
        .mass = kMass, .centerOfMass = Vec3(0, 0.4f, 0.2f), .maxAngularVelocity = 14, .interpolates = true});
    car.Add<PhysicsProbe>();
    car.AddChild("Hull").Add<ConvexCollider>(MeshColliderDef{BoxPoints({-0.9f, 0.2f, -2.15f}, {0.9f, 1.2f, 2.15f})});
    // Front pair before rear pair, left before right: tests rely on this order when they index the
    // wheels or compare their masses.
    for (const float z : {1.3f, -1.3f}) {
        for (const float x : {-0.78f, 0.78f}) {
            SceneObject& wheel = car.AddChild("Wheel");
            wheel.transform.SetLocalPosition({x, kMountHeight, z});
            wheel.Add<WheelCollider>();
        }
    }
}

/// A wall that passes the origin along z, faces -x and bends towards the road (or away, when `curvature` is negative).
struct Wall {
    float curvature = 0;  // 1/m
    float height = 1;
    float lean = 0;  // how far its top is set back, m

    Vec3 At(float along) const {
        // A curved wall is an arc about (-1 / curvature, 0, 0), so the formula below would divide
        // by zero for a straight one.
        if (curvature == 0) return {0, 0, along};
        return Vec3(std::cos(along * curvature) - 1, 0, std::sin(along * curvature)) / curvature;
    }
    /// Positive on the road's side.
    float Clearance(Vec3 point) const {
        if (curvature == 0) return -point.x;
        // Radius minus distance inside the arc, the reverse outside it. With curvature 1/60 the
        // point (-4, 0, 0) lies 56 m from the centre at x = -60, so its clearance is 60 - 56 = 4.
        return 1 / curvature - Sign(curvature) * Length(Vec2(point.x + 1 / curvature, point.z));
    }

    /// A face and a top, in segments of 2 m.
    void Build() const {
        std::vector<Vec3> points;
        std::vector<std::uint32_t> indices;
        for (float along = -40; along <= 200; along += 2) {
            const Vec3 back(std::cos(along * curvature), 0, std::sin(along * curvature));
            const Vec3 top = At(along) + kUp * height + back * lean;
            const auto next = std::uint32_t(points.size());
            points.insert(points.end(), {At(along), top, top + back * 0.4f});
            if (next == 0) continue;
            // Each row has three points, so i - 3 is the same edge one row back. The two passes
            // make the face and the top, wound so that they face the road and the sky.
            for (const std::uint32_t i : {next, next + 1})
                indices.insert(indices.end(), {i - 3, i, i + 1, i - 3, i + 1, i - 2});
        }
        CreateObject("Wall").Add<MeshCollider>(MeshColliderDef{std::make_shared<CollisionMesh>(points, indices)});
    }
};

class CarTest : public EngineTest {
protected:
    // Each call adds a road of its own, so a test calls it once per Restart. A positive heading
    // turns the car towards +x, where the walls stand.
    RigidBody& Start(Vec3 position, float heading = 0, float speed = 0) {
        CreateObject("Road").Add<MeshCollider>(MeshColliderDef{SquareMesh(500)});
        auto& car = Instantiate({"Car", BuildCar}, position, Euler(0, heading, 0)).Get<RigidBody>();
        car.velocity = car.transform.Forward() * speed;
        return car;
    }
    static std::vector<WheelCollider*> Wheels(RigidBody& car) { return car.object.FindAllInChildren<WheelCollider>(); }
};

TEST_F(CarTest, SettlesAtTheSpringsTargetAndStandsStill) {
    for (const float target : {0.25f, 0.5f, 0.8f}) {
        SCOPED_TRACE(target);
        Restart();
        RigidBody& car = Start({300, 0.5f, -200}, 30);
        for (WheelCollider* wheel : Wheels(car)) wheel->spring.targetPosition = target;
        RunFor(4);
        const Vec3 parked = car.Position();
        // The mount stands the 0.33 m radius plus the unused travel above the road: a target of
        // 0.25 leaves 0.75 * 0.2 = 0.15, so 0.48 m in all.
        EXPECT_NEAR(parked.y + kMountHeight, 0.33f + (1 - target) * 0.2f, 0.001f);
        for (WheelCollider* wheel : Wheels(car))
            EXPECT_NEAR(wheel->GroundHit().value().force, wheel->SprungMass() * 9.81f, 5);
        RunFor(20);
        EXPECT_THAT(car.Position(), IsNear(parked, 0.001f));
    }
}

TEST_F(CarTest, KnowsItsMassDistributionBeforeItsWheelsAreEnabled) {
    std::vector<float> masses;
    Vec3 inertia;
    Instantiate({"Car", BuildCar}, nullptr, [&](SceneObject& car) {
        car.Get<PhysicsProbe>().onEnable = [&] {
            auto& body = car.Get<RigidBody>();
            body.centerOfMass = Vec3(0, 0.4f, 0.65f);
            inertia = body.Inertia();
            for (WheelCollider* wheel : Wheels(body)) masses.push_back(wheel->SprungMass());
        };
    });
    // With the centre of mass at z = 0.65 the front axle carries (0.65 + 1.3) / 2.6 = 0.75 of 1200
    // kg, which is 450 per wheel; the rear wheels keep 150 each.
    EXPECT_THAT(masses, testing::Pointwise(testing::FloatNear(0.1f), {450, 450, 150, 150}));
    EXPECT_NEAR(inertia.y, kMass * (Square(1.8f) + Square(4.3f)) / 12, 1);
}

TEST_F(CarTest, GroundHitFollowsSteeringAndTeleports) {
    RigidBody& car = Start({0, 0, 0}, 60);
    WheelCollider& wheel = *Wheels(car)[0];
    RunFrames(5);
    // Heading 60 plus steering 30 points the wheel along +x. No frame runs before the query, so
    // the hit has to be worked out from the current angle.
    wheel.steerAngle = 30;
    const WheelHit hit = wheel.GroundHit().value();
    EXPECT_EQ(hit.collider->object.name, "Road");
    EXPECT_THAT(hit.forwardDirection, IsNear(kRight, 1e-3f));
    EXPECT_THAT(hit.sidewaysDirection, IsNear(-kForward, 1e-3f));

    car.transform.SetPosition({100, 0, 0});
    EXPECT_THAT(wheel.GroundHit().value().point, IsNear(hit.point + Vec3(100, 0, 0), 1e-2f));
    // One metre up is out of reach: radius plus travel is 0.53 m, and the mount is now at 1.43 m.
    car.MovePosition({0, 1, 0});
    EXPECT_FALSE(wheel.GroundHit());
}

TEST_F(CarTest, BumpStopsCarryWhatTheSpringsCannot) {
    RigidBody& car = Start({0, 1, 0});
    car.object.Get<PhysicsProbe>().onStep = [&] { car.AddForce(kGravity * kMass * 4.0f); };
    RunFor(2);
    // At -0.1 the mount is at 0.33 m, the wheel's radius: the travel is used up and the stops hold
    // about five times the car's weight.
    EXPECT_NEAR(car.Position().y, -0.1f, 0.01f);
    EXPECT_LT(Length(car.velocity), 0.01f);
}

TEST_F(CarTest, ScrapesAlongAWallWithoutSnagging) {
    for (const float curvature : {0.0f, 1 / 150.0f, 1 / 60.0f, -1 / 400.0f}) {
        for (const float heading : {1.0f, 4.0f, 10.0f}) {
            SCOPED_TRACE(testing::Message() << "curvature " << curvature << ", heading " << heading);
            Restart();
            const Wall wall{curvature};
            wall.Build();
            RigidBody& car = Start({-1.4f, 0, 0}, heading, 30);
            PhysicsProbe& probe = car.object.Get<PhysicsProbe>();
            int stepsTouching = 0;
            probe.onCollisionStay = [&](const Collision&) { ++stepsTouching; };
            probe.onStep = [&] { car.AddForce(car.transform.Right() * 4000.0f); };
            float worstLoss = 0;
            for (int step = 0; step < 100; ++step) {
                const float before = Length(car.velocity);
                RunFrames(1);
                worstLoss = std::max(worstLoss, before - Length(car.velocity));
            }
            EXPECT_GT(stepsTouching, 30);
            EXPECT_LT(worstLoss, 2.5f);
            EXPECT_GT(Length(car.velocity), 16);
        }
    }
}

TEST_F(CarTest, HardHitsNeitherPassThroughAWallNorLaunchTheCar) {
    for (const Wall wall :
         {Wall{}, Wall{.height = 0.6f}, Wall{.height = 3, .lean = 0.8f}, Wall{.curvature = 1 / 60.0f}}) {
        for (const float heading : {15.0f, 30.0f, 45.0f, 70.0f, 90.0f}) {
            for (const float speed : {25.0f, 53.0f, 80.0f}) {
                SCOPED_TRACE(testing::Message() << "height " << wall.height << ", curvature " << wall.curvature
                                                << ", heading " << heading << ", speed " << speed);
                Restart();
                wall.Build();
                RigidBody& car = Start({-4, 0, 0}, heading, speed);
                float clearance = 4, height = 0, uprightness = 1;
                for (int step = 0; step < 60; ++step) {
                    RunFrames(1);
                    clearance = std::min(clearance, wall.Clearance(car.Position()));
                    height = std::max(height, car.Position().y);
                    uprightness = std::min(uprightness, car.transform.Up().y);
                }
                // The hull reaches 0.9 m to each side of the origin, so with the car alongside the
                // wall 0.7 lets it sink in by 0.2 m at most.
                EXPECT_GT(clearance, 0.7f);
                EXPECT_LT(height, 0.05f);
                EXPECT_GT(uprightness, 0.99f);
            }
        }
    }
}

TEST_F(CarTest, TwoRunsGiveTheSameBits) {
    std::vector<std::unique_ptr<char[]>> litter;  // moves the second run's allocations
    const auto run = [&] {
        Restart();
        Wall{1 / 60.0f}.Build();
        for (std::size_t i = 0; i < 100; ++i) {
            BoxAt("Post", {-3.0f - float(i % 10) * 7, 0.5f, 20 + float(i / 10) * 7});
            litter.push_back(std::make_unique<char[]>(16 + litter.size() * 37 % 500));
        }
        RigidBody& car = Start({-6, 0.3f, 0}, 25, 40);
        auto& rival = Instantiate({"Rival", BuildCar}, {-3, 0, 8}, Quat()).Get<RigidBody>();
        std::vector<Vec3> trace;
        for (int frame = 0; frame < 200; ++frame) {
            // Frames of 1/45 s do not match the physics step, so the interpolated pose is compared
            // as well.
            RunFrames(1, 1.0 / 45);
            trace.insert(trace.end(), {car.transform.Position(), car.angularVelocity, rival.Position()});
        }
        // Without a hit on the rival, equal traces would say little about contacts between bodies.
        EXPECT_GT(Distance(rival.Position(), Vec3(-3, 0, 8)), 1);
        return trace;
    };
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace polvera
