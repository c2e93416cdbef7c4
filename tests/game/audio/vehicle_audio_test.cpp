/*
 * Gives a car a speed and checks the gear, revs and sounds that are made up from it. VehicleAudio
 * simulates the gearbox from the speed of the body, and CarEngineSoundDriver passes the result to
 * an engine simulator and a rev needle. Nothing drives or slows the body, so a speed set once
 * holds while the simulated revs catch up with it. The fixture builds all of this in code, without
 * a real car.
 */
#include "game/car/audio/vehicle_audio.h"

#include "art/sounds/engine_voices.h"
#include "engine/core/resources.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/car/audio/car_engine_sound_driver.h"
#include "game/car/effects/car_dressing.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

/// A weightless car high in the air that keeps whatever speed it is given, with its engine's sound and a rev needle.
class VehicleAudioTest : public EngineTest {
protected:
    VehicleAudioTest() {
        // Must come first: the driver looks its model up by engineName.
        art::RegisterEngineModels();
        SceneObject& needle = CreateObject("Canvas 2D");
        // These names form the path under which the driver searches for the needle.
        needle.AddChild("Main Panel").AddChild("REV Panel").AddChild("Rev Needle Parent");
        SceneObject& root =
            Instantiate({"Car",
                         [](SceneObject& built) {
                             // Without gravity the car neither falls nor touches ground, so its
                             // velocity stays as set.
                             built.Add<RigidBody>(RigidBodyDef{.mass = 1200, .usesGravity = false});
                             auto& controller = built.Add<VehicleController>();
                             built.AddChild("Exhaust").Add<ExhaustFire>();
                             auto& sound = built.Add<VehicleAudio>();
                             // Next to no length, so a blow-off is over well before the next one
                             // is tried.
                             sound.engineExtras.turboDumpClip = std::make_shared<AudioClip>(Waveform{{0.1f, 0.1f}});
                             built.Add<CarEngineSoundDriver>().engineName = "Kestrel";
                             SceneObject& wheel = built.AddChild("Wheel");
                             // The controller keeps only a pointer; the collider belongs to the
                             // wheel object.
                             controller.wheels.push_back({.wheelCollider = &wheel.Add<WheelCollider>()});
                         }},
                        {0, 100, 0}, Quat());
        car = &root;
        body = &root.Get<RigidBody>();
        audio = &root.Get<VehicleAudio>();
        driver = &root.Get<CarEngineSoundDriver>();
    }

    int OneShots() const {
        int count = 0;
        // A one-shot shows up as a child of the car while it lasts, so this counts those still
        // sounding, not all that were ever played.
        for (const SceneObject* child : car->Children()) count += child->name == "One shot audio";
        return count;
    }

    SceneObject* car = nullptr;
    RigidBody* body = nullptr;
    VehicleAudio* audio = nullptr;
    CarEngineSoundDriver* driver = nullptr;
};

TEST_F(VehicleAudioTest, TheGearboxAndTheRevsFollowTheCarsSpeed) {
    struct Case {
        float speed;  // m/s
        double seconds;
        int gear;
        float rpm;  // where the engine settles
    };
    // Wheel rpm rises by at most 120 a second towards 28.8 a m/s, and the engine turns 16 times as fast: 10.85 m/s is
    // 5000 rpm, which is 600 past first gear's top, so the revs are second gear's 2500 and 600; 20 m/s is 9216 rpm,
    // 4816 past first gear's top, at 2500 a gear; at 40 m/s the top gear revs on up to the highest.
    for (const Case& c : {Case{0, 1, 0, 600}, Case{-2, 1, -1, 1522}, Case{0, 2, 0, 600}, Case{5, 2, 1, 2904},
                          Case{10.85f, 5, 2, 3100}, Case{20, 6, 3, 4816}, Case{40, 12, 5, 6000}}) {
        SCOPED_TRACE(c.speed);
        // One car runs through all the cases, so each starts from the revs of the last. From 20 to
        // 40 m/s the wheel goes from 576 to 1152 rpm, which takes 4.8 of the 12 seconds.
        body->velocity = kForward * c.speed;
        RunFor(c.seconds);
        EXPECT_EQ(audio->simulatedGear(), c.gear);
        // At 5 m/s, 5 * 28.8 * 16 = 2304 and the idle 600 make 2904. Reverse counts its speed as
        // positive: 2 * 28.8 * 16 + 600 is about 1522.
        EXPECT_NEAR(audio->simulatedEngineRpm(), c.rpm, 0.02f * c.rpm);
    }
}

TEST_F(VehicleAudioTest, SlowingDownThroughTheGearsLetsTheWheelsSlowFaster) {
    // 864 wheel rpm, reached after 7.2 seconds.
    body->velocity = kForward * 30.0f;
    RunFor(12);
    ASSERT_EQ(audio->simulatedGear(), 5);
    // Up at 120 wheel rpm a second, down at 400 once the first shift down has come.
    body->velocity = kForward * 0.0f;
    // At 120 a second the wheels would still turn at 600 rpm, far above second gear, which ends
    // near 431. Only the faster rate gets there in this time.
    RunFor(2.2);
    EXPECT_LE(audio->simulatedGear(), 2);
}

TEST_F(VehicleAudioTest, LettingGoOfTheThrottleHighUpBlowsOffOnceInTwoSeconds) {
    auto& controller = car->Get<VehicleController>();
    body->velocity = kForward * 40.0f;
    // Held down while the revs climb, since the blow-off answers to letting go.
    controller.throttleInput = 1;
    RunFor(9);
    ASSERT_GT(audio->simulatedEngineRpm(), 5000);
    EXPECT_EQ(OneShots(), 0);
    controller.throttleInput = 0;
    RunFrames(1);
    EXPECT_EQ(OneShots(), 1);
    // The sound belongs at the exhaust, not at the middle of the car.
    EXPECT_EQ(audio->exhaustPos, car->Child("Exhaust").transform.Position());

    controller.throttleInput = 1;
    RunFor(0.5);
    controller.throttleInput = 0;
    RunFrames(1);
    EXPECT_EQ(OneShots(), 0) << "the first has ended, and a second comes too soon";
}

TEST_F(VehicleAudioTest, TheDriverFeedsTheEngineAndTurnsTheNeedle) {
    // Gives the driver time to find its model and start.
    RunFrames(2);
    ASSERT_TRUE(driver->engineSimulator) << driver->errorMessage;
    EXPECT_TRUE(driver->EngineRunning);
    EXPECT_TRUE(driver->engineSimulator->IsPlaying());
    const Transform& needle = GetObject(CarEngineSoundDriver::kRevNeedlePath).transform;
    // Euler angles may come as 338 where -22 is meant; measuring from 0 gives the signed angle.
    const auto needleAngle = [&] { return DeltaAngle(0, needle.EulerAngles().z); };
    for (const float speed : {0.0f, 40.0f}) {
        body->velocity = kForward * speed;
        RunFor(12);
        // The needle swings from 22 degrees at rest to -22 at full revs, so half revs would stand
        // at 0.
        EXPECT_NEAR(needleAngle(), 22 - 44 * driver->engineSimulator->VisualRpm(), 0.01f);
    }
    EXPECT_NEAR(driver->engineSimulator->VisualRpm(), 1, 0.01f);
    EXPECT_NEAR(needleAngle(), -22, 0.5f) << "full revs";

    driver->PauseEngine();
    EXPECT_FALSE(driver->engineSimulator->IsPlaying());
    driver->StartEngine();
    EXPECT_TRUE(driver->engineSimulator->IsPlaying());
}

TEST_F(VehicleAudioTest, TheEndOfARaceFadesTheEngineToAMurmur) {
    RunFrames(2);
    EXPECT_EQ(driver->volume, 1);
    driver->FadeOutCarVolume();
    // The fade from 1 reaches 0.1 between 1.7 and 1.9 seconds, and then holds just about there.
    RunFor(1.7);
    EXPECT_GT(driver->volume, 0.1f);
    RunFor(0.2);
    EXPECT_LE(driver->volume, 0.1f);
    RunFor(2);
    EXPECT_GT(driver->volume, 0.09f) << "it never falls silent";
}

TEST_F(VehicleAudioTest, WithoutAModelTheRaceGoesOnInSilence) {
    // Only the driver, without a car around it, so a missing model is all it can complain about
    // first.
    SceneObject& other = CreateObject("Other");
    auto& silent = other.Add<CarEngineSoundDriver>();
    silent.engineName = "Nobody";
    RunFrames(2);
    EXPECT_EQ(silent.errorMessage, "No asset:44100\\Nobody");
    // The simulator exists even without a model and merely stays silent, so it can be asked
    // without a check for null.
    EXPECT_FALSE(silent.engineSimulator->IsPlaying());
}

}  // namespace
}  // namespace polvera
