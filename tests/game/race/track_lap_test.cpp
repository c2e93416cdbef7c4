/*
 * Drives a physical car round one track to show that a lap is possible in the time allowed. In
 * each frame LineFollower reads the car's position and speed and sets its steering, throttle and
 * brake; the test then advances the scene by one frame, records how near the walls the car came
 * and looks for the next gate.
 */
#include "art/track/layout.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "game/car/vehicle/test_car.h"
#include "scenes/race/track_scene.h"

namespace polvera {
namespace {

class TrackLap : public EngineTest {
protected:
    TrackLap() {
        Scenes::Register("Lap Track",
                         {.build = [](SceneBuilder& scene) { BuildTrackWorld(scene, "SPONSORED_TRACK_TN"); }});
        Scenes::Load("Lap Track");
        RunFrames(2);
    }

    const art::TrackLayout& layout = art::TrackLayout::Get("SPONSORED_TRACK_TN");
};

/// Steers for a point of the driving line ahead and holds a share of its speed: a careful driver, not a drifter.
struct LineFollower {
    const art::TrackLayout& layout;
    VehicleController& car;
    RigidBody& body;
    float pace = 0.9f;

    void Step() {
        const Vec3 position = body.Position();
        const std::size_t here = layout.NearestIndex(position);
        const std::size_t count = layout.points.size();
        // At a speed of 20 the car looks 18 ahead, which makes nine points. The floor of 6 keeps
        // at least three points between car and aim when it is slow, and the modulo carries the
        // aim over the end of the lap.
        const float lookAhead = std::max(6.0f, car.speed() * 0.9f);
        const std::size_t ahead = (here + std::size_t(lookAhead / 2)) % count;
        const Vec3 aim = layout.drivingLine[ahead].position - position;
        // Both directions are flattened first, so that slopes do not add to the angle.
        const float error = SignedAngle(body.transform.Forward() * Vec3(1, 0, 1), aim * Vec3(1, 0, 1), kUp);
        car.steerInput = Clamp(error / 20, -1, 1);
        const float target = layout.drivingLine[ahead].speed * pace;
        // Between the target and 2 above it neither pedal is pressed, which keeps the car from
        // switching between them.
        car.throttleInput = car.speed() < target ? 1.0f : 0.0f;
        car.brakeInput = car.speed() > target + 2 ? 1.0f : 0.0f;
    }
};

TEST_F(TrackLap, CanBeDrivenRoundWithinTheWallsPastEveryCheckpointInOrder) {
    VehicleController& car =
        Instantiate({"Car", TestCar::Build}, layout.spawn.position, layout.spawn.rotation).Get<VehicleController>();
    RigidBody& body = *car.cachedRigidbody().Get();
    LineFollower driver{layout, car, body};
    std::size_t nextGate = layout.checkpoints.size() - 1;  // the car starts behind the finish
    int gatesPassed = 0;
    float worst = -100;
    // The clock allows 47 s a kilometre and 15 s more.
    const int allowed = int(50 * (47 * layout.kilometres + 15));
    // The finish gate is passed at the start and again at the end, so a lap is one pass more than
    // there are gates: 11 for ten.
    for (int frame = 0; frame < allowed && gatesPassed <= int(layout.checkpoints.size()); ++frame) {
        driver.Step();
        RunFrames(1);
        // The clearance is negative inside the walls, so the largest value marks the closest
        // approach.
        worst = std::max(worst, layout.ClearanceAt(body.Position()));
        const art::TrackGate& gate = layout.checkpoints[nextGate];
        const Vec3 past = body.Position() - gate.position;
        // The car must be beyond the gate's plane and near it, as other parts of the circuit also
        // lie beyond that plane. Testing only the next gate enforces the order.
        if (Dot(past, gate.rotation * kForward) > 0 && Length(past) < gate.width) {
            ++gatesPassed;
            nextGate = (nextGate + 1) % layout.checkpoints.size();
        }
    }
    EXPECT_GT(gatesPassed, int(layout.checkpoints.size()))
        << "the lap took longer than the clock allows, or the car went astray";
    EXPECT_LT(worst, -1) << "the car left the circuit";
    EXPECT_GT(Dot(body.transform.Up(), kUp), 0.9f);
}

}  // namespace
}  // namespace polvera
