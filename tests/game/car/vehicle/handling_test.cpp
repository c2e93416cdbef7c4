#include <cmath>
#include <cstring>

#include "test_car.h"

namespace polvera {
namespace {

/// At each of the frame rates that the game runs at, since the tyres' hold depends on the frame time.
class HandlingTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    HandlingTest() { Use(TestCar::Place()); }

    void Use(VehicleController& placed) {
        vehicle = &placed;
        body = placed.cachedRigidbody().Get();
    }
    void Replace() {
        Restart();
        Use(TestCar::Place());
    }

    VehicleController* vehicle = nullptr;
    RigidBody* body = nullptr;

    /// Settled on its springs, then rolling straight ahead at `speed`.
    void Launch(float speed) {
        RunFor(1.5, frameTime);
        body->velocity = body->transform.Forward() * speed;
        RunFrames(1, frameTime);
    }
    /// The largest slide angle while it runs, in degrees.
    float Drive(float seconds, float throttle, float steer, float handbrake = 0) {
        float peak = 0;
        for (int frame = 0; frame < int(seconds / frameTime); ++frame) {
            vehicle->throttleInput = throttle, vehicle->steerInput = steer, vehicle->handbrakeInput = handbrake;
            RunFrames(1, frameTime);
            peak = std::max(peak, std::abs(vehicle->speedAngle()));
            lowestUp = std::min(lowestUp, Dot(body->transform.Up(), kUp));
        }
        return peak;
    }
    /// Seconds until the slide angle is under `angle`, or -1.
    float TimeToSlide(float seconds, float throttle, float steer, float handbrake, float angle) {
        for (int frame = 1; frame <= int(seconds / frameTime); ++frame) {
            vehicle->throttleInput = throttle, vehicle->steerInput = steer, vehicle->handbrakeInput = handbrake;
            RunFrames(1, frameTime);
            if (std::abs(vehicle->speedAngle()) > angle) return float(frame) * frameTime;
        }
        return -1;
    }

    const float frameTime = 1.0f / float(GetParam());
    float lowestUp = 1;
};

TEST_P(HandlingTest, SettlesOnItsSpringsAndStandsStill) {
    RunFor(3, frameTime);
    const Vec3 parked = body->Position();
    for (const WheelData& wheel : vehicle->wheelData()) {
        EXPECT_TRUE(wheel.grounded);
        EXPECT_NEAR(wheel.downforce, wheel.collider->SprungMass() * 9.81f, 30);
    }
    RunFor(10, frameTime);
    EXPECT_LT(Distance(body->Position(), parked), 0.01f);
    EXPECT_LT(Length(body->velocity), 0.01f);
    EXPECT_NEAR(vehicle->speed(), 0, 0.01f);
}

TEST_P(HandlingTest, GasAndFullSteerStartASlideWithinASecond) {
    Launch(20);
    const float seconds = TimeToSlide(1, 1, 1, 0, 7);
    EXPECT_GT(seconds, 0);
    EXPECT_LE(seconds, 1);
}

TEST_P(HandlingTest, TheHandbrakeStartsASlideWithinASecond) {
    Launch(20);
    const float seconds = TimeToSlide(1, 0, 1, 1, 7);
    EXPECT_GT(seconds, 0);
    EXPECT_LE(seconds, 1);
}

TEST_P(HandlingTest, HeldGasAndSteerNeverSpinItAndLettingGoStraightensIt) {
    for (const float steer : {1.0f, -1.0f, 0.6f}) {
        SCOPED_TRACE(steer);
        Replace();
        Launch(20);
        EXPECT_LT(Drive(6, 1, steer), 90);
        EXPECT_GT(lowestUp, 0.8f) << "it rolled";
        float straightened = -1;
        for (int frame = 1; frame <= int(1.5f / frameTime) && straightened < 0; ++frame) {
            vehicle->throttleInput = 0, vehicle->steerInput = 0;
            RunFrames(1, frameTime);
            if (std::abs(vehicle->speedAngle()) < 5 || vehicle->speed() < 1) straightened = float(frame) * frameTime;
        }
        EXPECT_GT(straightened, 0) << "still sliding after 1.5 s";
    }
}

TEST_P(HandlingTest, StandsOnASteepSlopeWithTheHandbrake) {
    Restart();
    const float slope = Degrees(std::atan(0.15f));
    auto& ground = CreateObject("Hill");
    ground.transform.SetRotation(Euler(-slope, 0, 0));
    ground.Add<BoxCollider>(BoxColliderDef{.size = {100, 1, 100}, .center = {0, -0.5f, 0}});
    Use(Instantiate({"Car", TestCar::Build}, {0, 0.3f, 0}, Euler(-slope, 0, 0)).Get<VehicleController>());
    vehicle->handbrakeInput = 1;
    RunFor(3, frameTime);
    const Vec3 parked = body->Position();
    RunFor(10, frameTime);
    EXPECT_LT(Distance(body->Position(), parked), 0.05f);

    // Standing, each tyre holds its share of the weight against the slope; rolling at 2 m/s, none of it.
    for (const WheelData& wheel : vehicle->wheelData()) {
        const float share = wheel.hit.force * 0.15f;
        EXPECT_NEAR(wheel.localRigForce.y, share, share * 0.1f);
    }
    vehicle->handbrakeInput = 0;
    body->velocity = body->transform.Forward() * -2.0f;
    RunFor(0.04, frameTime);  // at least one step, which a frame at 60 per second may not hold
    for (const WheelData& wheel : vehicle->wheelData()) {
        const float sprung = std::min(wheel.hit.force / 9.81f, wheel.collider->SprungMass());
        EXPECT_NEAR(wheel.localRigForce.y, wheel.localVelocity.y * -0.5f * sprung / frameTime, 1);
    }
}

TEST_P(HandlingTest, TwoRunsGiveTheSameBits) {
    const auto run = [&] {
        Replace();
        Launch(18);
        Drive(3, 1, 0.8f);
        Drive(1, 0.5f, -1, 1);
        return std::pair(body->Position(), body->Rotation());
    };
    const auto first = run(), second = run();
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, HandlingTest, testing::Values(30, 45, 60));

}  // namespace
}  // namespace polvera
