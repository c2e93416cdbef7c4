#include "game/car/audio/vehicle_audio.h"

#include "engine/physics/rigid_body.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

/// A weightless car high in the air that keeps whatever speed it is given.
class VehicleAudioTest : public EngineTest {
protected:
    VehicleAudioTest() {
        SceneObject& root =
            Instantiate({"Car",
                         [](SceneObject& built) {
                             built.Add<RigidBody>(RigidBodyDef{.mass = 1200, .usesGravity = false});
                             auto& controller = built.Add<VehicleController>();
                             built.Add<VehicleAudio>();
                             SceneObject& wheel = built.AddChild("Wheel");
                             controller.wheels.push_back({.wheelCollider = &wheel.Add<WheelCollider>()});
                         }},
                        {0, 100, 0}, Quat());
        body = &root.Get<RigidBody>();
        audio = &root.Get<VehicleAudio>();
    }

    RigidBody* body = nullptr;
    VehicleAudio* audio = nullptr;
};

TEST_F(VehicleAudioTest, TheGearboxFollowsTheCarsSpeed) {
    struct Case {
        float speed;  // m/s
        double seconds;
        int gear;
    };
    // Wheel rpm rises by at most 120 a second towards 28.8 a m/s, and the engine turns 16 times as fast: 20 m/s is
    // 9216 rpm, which is 4816 past first gear's top, at 2500 a gear.
    for (const Case& c : {Case{0, 1, 0}, Case{-2, 1, -1}, Case{0, 1, 0}, Case{5, 2, 1}, Case{20, 6, 3}}) {
        SCOPED_TRACE(c.speed);
        body->velocity = kForward * c.speed;
        RunFor(c.seconds);
        EXPECT_EQ(audio->simulatedGear(), c.gear);
    }
}

}  // namespace
}  // namespace polvera
