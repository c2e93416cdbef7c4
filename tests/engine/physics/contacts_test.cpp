/*
 * Checks which enter, stay and exit calls the physics makes, in what order and with what data.
 * Watch puts a probe on an object that writes its trigger calls to a shared log as "Receiver +
 * Other" or "Receiver - Other"; CallsAfter runs frames and returns the log, leaving it empty for
 * the next comparison. Collision tests set the probe's functions themselves. Looped cases begin
 * with Restart, so each one meets a fresh scene.
 */
#include "physics_test.h"

namespace polvera {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactsTest : public EngineTest {
protected:
    void Watch(SceneObject& object) {
        PhysicsProbe& probe = object.Add<PhysicsProbe>();
        probe.onTriggerEnter = [&](Collider& other) { calls.push_back(object.name + " + " + other.object.name); };
        probe.onTriggerExit = [&](Collider& other) { calls.push_back(object.name + " - " + other.object.name); };
    }
    std::vector<std::string> CallsAfter(int frames) {
        RunFrames(frames);
        return std::exchange(calls, {});
    }

    std::vector<std::string> calls;
};

TEST_F(ContactsTest, ASmallFastSensorMeetsAThinGateOnce) {
    for (const bool isMesh : {false, true}) {
        // At 80 m/s the sensor moves 1.6 m per 0.02 s step, far more than its own size. The starts
        // put the crossing at different points of a step: from -4 it jumps from -0.8 to 0.8, from
        // -4.8 it lands on the gate.
        for (const float start : {-4.0f, -4.4f, -4.8f, -5.3f}) {
            Restart();
            RigidBody& car = DriftingBody("Car", {0, 0, start}, {0, 0, 80});
            SceneObject& sensor = car.object.AddChild("Sensor");
            sensor.Add<CapsuleCollider>(CapsuleColliderDef{.radius = 0.1f, .isTrigger = true});
            SceneObject& gate = CreateObject("Gate");
            // Both gate shapes are built level, so the turn stands them across the car's path.
            gate.transform.SetRotation(Euler(90, 0, 0));
            if (isMesh) gate.Add<MeshCollider>(MeshColliderDef{SquareMesh(5), true});
            if (!isMesh) gate.Add<BoxCollider>(BoxColliderDef{.size = {10, 0.01f, 10}, .isTrigger = true});
            for (SceneObject* object : {&car.object, &sensor, &gate}) Watch(*object);
            // The car hears of its child's sensor too, while the gate is told of the sensor alone.
            EXPECT_THAT(CallsAfter(10), ElementsAre("Sensor + Gate", "Car + Gate", "Gate + Sensor", "Sensor - Gate",
                                                    "Car - Gate", "Gate - Sensor"));
        }
    }
}

TEST_F(ContactsTest, TriggersFollowMovesSizesLayersAndSwitches) {
    RigidBody& car = DriftingBody("Car", {}, {});
    auto& sensor = car.object.Add<CapsuleCollider>();
    BoxCollider& zone = BoxAt("Zone", {5, 0, 0}, {.size = Vec3(3), .isTrigger = true});
    BoxAt("Scenery", {5, 0, 0}).object.SetLayer(7);
    // Keeps the solid scenery from pushing the car once the sensor has grown over it.
    Physics::SetLayersCollide(7, kDefaultLayer, false);
    zone.object.SetLayer(8);
    Watch(zone.object);
    EXPECT_THAT(CallsAfter(2), IsEmpty());

    sensor.SetRadius(10);
    EXPECT_THAT(CallsAfter(2), ElementsAre("Zone + Car"));
    EXPECT_EQ(car.Position(), Vec3(0));
    sensor.SetRadius(0);
    EXPECT_THAT(CallsAfter(2), ElementsAre("Zone - Car"));
    zone.transform.SetPosition({});
    EXPECT_THAT(CallsAfter(2), ElementsAre("Zone + Car"));
    // Off and on again between frames counts as a new meeting: another enter, with no exit before
    // it.
    sensor.SetEnabled(false);
    sensor.SetEnabled(true);
    EXPECT_THAT(CallsAfter(2), ElementsAre("Zone + Car"));
    zone.object.SetLayer(7);
    EXPECT_THAT(CallsAfter(2), ElementsAre("Zone - Car"));

    zone.object.SetLayer(8);
    car.transform.SetPosition({-9, 0, 0});
    RunFrames(1);
    car.transform.SetPosition({9, 0, 0});
    EXPECT_THAT(CallsAfter(2), IsEmpty()) << "a teleport crosses nothing";
}

TEST_F(ContactsTest, EachSideSeesACollisionItsOwnWayRound) {
    BoxCollider& wall = BoxAt("Wall", {0, 0, 3}, {.size = {10, 10, 1}});
    RigidBody& car = DriftingBody("Car", {}, {0, 0, 20});
    car.object.AddChild("Hull").Add<BoxCollider>();
    int entries = 0, stays = 0;
    for (const auto& [object, sign] : {std::pair(&car.object, -1.0f), std::pair(&wall.object, 1.0f)}) {
        PhysicsProbe& probe = object->Add<PhysicsProbe>();
        probe.onCollisionStay = [&](const Collision&) { ++stays; };
        // The sign is copied because the loop variable is gone by the time the call comes.
        probe.onCollisionEnter = [&, sign = sign](const Collision& collision) {
            ++entries;
            // The wall has no body, so the car sees null here. Velocity and normal flip with the
            // side, and each normal points from the other collider to the receiver.
            EXPECT_EQ(collision.other.Body(), sign > 0 ? &car : nullptr);
            EXPECT_EQ(collision.relativeVelocity, kForward * 20.0f * sign);
            EXPECT_THAT(collision.contacts.at(0).normal, IsNear(kForward * sign, 1e-3f));
            // The wall's near face is at 3 - 0.5 = 2.5.
            EXPECT_NEAR(collision.contacts.at(0).point.z, 2.5f, 0.11f);
        };
    }
    RunFrames(20);
    EXPECT_EQ(entries, 2);
    EXPECT_GT(stays, 20);
}

TEST_F(ContactsTest, AnythingMayBeDestroyedInsideACall) {
    const std::function<void(RigidBody&, Collider&)> acts[] = {
        [](RigidBody& own, Collider&) { own.object.DestroyNow(); },
        [](RigidBody& own, Collider&) { own.DestroyNow(); },
        [](RigidBody& own, Collider&) { own.object.SetActive(false); },
        [](RigidBody&, Collider& other) { other.object.DestroyNow(); },
        [](RigidBody&, Collider& other) { other.DestroyNow(); },
        [](RigidBody&, Collider&) { Stage::Get().ClearScene(); },
    };
    for (const bool isTrigger : {false, true}) {
        for (const auto& act : acts) {
            Restart();
            const Ref<RigidBody> car = DriftingBody("Car", {}, {0, 0, 10});
            // Both parts reach the obstacle together, yet the act has to leave it at one call.
            for (int i = 0; i < 2; ++i) car->object.AddChild("Part").Add<BoxCollider>();
            Watch(BoxAt("Obstacle", {0, 0, 2}, {.isTrigger = isTrigger}).object);
            int count = 0;
            PhysicsProbe& probe = car->object.Add<PhysicsProbe>();
            probe.onTriggerEnter = [&](Collider& other) {
                ++count;
                act(*car, other);
                // The query must still work on a scene that has just changed in the middle of a
                // callback.
                Physics::CastRay({{0, 0, -5}, kForward});
            };
            probe.onCollisionEnter = [&](const Collision& collision) { probe.onTriggerEnter(collision.other); };
            RunFrames(10, 0.1);
            EXPECT_EQ(count, 1);
        }
    }
}

}  // namespace
}  // namespace polvera
