/*
 * Checks how bodies respond to forces, hits, contacts and teleports by running steps of 0.02 s and
 * comparing the result with figures worked out by hand. Bodies from DriftingBody have no gravity
 * and start without a collider, so a test adds just the influences it measures.
 */
#include "physics_test.h"

namespace polvera {
namespace {

using RigidBodyTest = EngineTest;

TEST_F(RigidBodyTest, AForceActsForOneStepAboutTheCentreOfMass) {
    RigidBody& body = DriftingBody("Body", {5, 0, 0}, {});
    body.mass = 10;
    body.inertia = Vec3(1, 4, 1);
    body.centerOfMass = Vec3(0, 0, 1);
    // 100 N for one 0.02 s step gives 10 kg a speed of 0.2 m/s. The arm from the centre of mass is
    // 3 - 1 = 2 m, so 200 Nm over an inertia of 4 gives 1 rad/s, which is 1 rad after 50 steps.
    body.AddForceAtPoint({100, 0, 0}, {5, 0, 3});
    RunFrames(50);
    EXPECT_THAT(body.velocity, IsNear(Vec3(0.2f, 0, 0), 1e-5f));
    EXPECT_THAT(body.WorldCenterOfMass(), IsNear(Vec3(5.2f, 0, 1), 1e-4f));
    EXPECT_NEAR(body.transform.EulerAngles().y, Degrees(1), 0.01f);
    EXPECT_THAT(body.PointVelocity(body.WorldCenterOfMass() + kForward), IsNear(Vec3(1.2f, 0, 0), 1e-4f));

    body.AddForce(Vec3(NAN));
    RunFrames(1);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_TRUE(IsFinite(body.Position()));
}

TEST_F(RigidBodyTest, IsShownSmoothlySteppedTrulyAndTeleportedWithoutAStreak) {
    RigidBody& body = DriftingBody("Body", {}, {0, 0, 10});
    body.interpolates = true;
    body.object.Add<PhysicsProbe>().onStep = [&] { EXPECT_EQ(body.transform.Position(), body.Position()); };
    RunFrames(2, 1.0 / 45);
    // At 45 frames a second some frames hold two steps and others one, but the shown movement must
    // stay 10/45 m each time.
    for (int frame = 0; frame < 45; ++frame) {
        const float before = body.transform.Position().z;
        RunFrames(1, 1.0 / 45);
        EXPECT_NEAR(body.transform.Position().z - before, 10.0f / 45, 1e-4f);
    }
    body.transform.SetPosition({100, 0, 0});
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames(1, 0.007);
        // Five frames at 10 m/s cover 0.35 m; a blend from the old place would be far outside 0.4.
        EXPECT_THAT(body.transform.Position(), IsNear(Vec3(100, 0, 0), 0.4f));
    }
}

TEST_F(RigidBodyTest, FrozenAndKinematicBodiesHoldAgainstAHit) {
    for (const bool isKinematic : {false, true}) {
        Restart();
        RigidBody& held = DriftingBody("Held", {}, {1, -0.1f, 1});
        held.object.Add<BoxCollider>();
        held.isKinematic = isKinematic;
        held.frozenPosition = {.x = !isKinematic, .z = !isKinematic};
        held.frozenRotation = {true, true, true};
        RigidBody& ram = DriftingBody("Ram", {-2, 0, 0}, {10, 0, 0});
        ram.object.Add<BoxCollider>();
        RunFor(1);
        EXPECT_EQ(Vec2(held.Position().x, held.Position().z), Vec2(0));
        EXPECT_EQ(held.Position().y < 0, !isKinematic);
        EXPECT_LT(ram.Position().x, -0.9f);
    }
}

TEST_F(RigidBodyTest, RestsOnWhicheverOfItsCollidersAreThere) {
    BoxAt("Floor", {0, -0.5f, 0}, {.size = {20, 1, 20}});
    auto& body = ObjectAt("Body", {0, 3, 0}).Add<RigidBody>(RigidBodyDef{.frozenRotation = {true, true, true}});
    auto& hull = body.object.Add<ConvexCollider>(MeshColliderDef{BoxPoints(Vec3(-0.5f), Vec3(0.5f))});
    SceneObject& leg = body.object.AddChild("Leg");
    leg.transform.SetLocalPosition({0, -1, 0});
    leg.transform.SetLocalScale({1, 2, 1});
    leg.Add<CapsuleCollider>(CapsuleColliderDef{.radius = 0.2f});
    const auto restingHeight = [&] { return RunFor(2), body.Position().y; };

    // The leg's centre is 1 m below the body and its end 1 m further, hence 2.
    EXPECT_NEAR(restingHeight(), 2, 0.01f);
    leg.transform.SetLocalPosition({0, -0.5f, 0});
    EXPECT_NEAR(restingHeight(), 1.5f, 0.01f);
    leg.SetActive(false);
    // The hull now carries the body, resting 0.02 m above the floor.
    EXPECT_NEAR(restingHeight(), 0.52f, 0.01f);
    hull.SetMesh(BoxPoints({-0.5f, -0.2f, -0.5f}, Vec3(0.5f)));
    EXPECT_NEAR(restingHeight(), 0.22f, 0.01f);
    EXPECT_EQ(body.CenterOfMass(), Vec3(0));

    body.maxDepenetrationVelocity = 1;
    leg.SetActive(true);
    RunFrames(5);
    // The leg comes back deep in the floor and is pushed out at 1 m/s: 0.22 + 5 * 0.02 = 0.32,
    // without leaving any speed behind.
    EXPECT_NEAR(body.Position().y, 0.32f, 0.02f);
    EXPECT_LT(Length(body.velocity), 0.01f);
}

TEST_F(RigidBodyTest, MaterialsSetFrictionAndBounce) {
    const auto material = std::make_shared<PhysicsMaterial>(PhysicsMaterial{.friction = 0, .bounce = 0.5f});
    BoxAt("Wall", {3, 0, 0}, {.size = {1, 20, 20}, .material = material});
    RigidBody& ball = DriftingBody("Ball", {}, {10, 0, 4});
    ball.object.Add<CapsuleCollider>();
    RunFor(1);
    // Bounce halves and reverses the 10 m/s into the wall; with no friction the 4 m/s along it
    // stays.
    EXPECT_THAT(ball.velocity, IsNear(Vec3(-5, 0, 4), 0.1f));
}

}  // namespace
}  // namespace polvera
