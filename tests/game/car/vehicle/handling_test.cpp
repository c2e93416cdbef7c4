/*
 * Drives a test car through settling, sliding, holding on a hill and repeating a run, each at
 * three frame rates. The rig steps the car and measures it, while the tests choose the inputs and
 * set the limits. A test that wants a clean start must restart the world and hand the new car to
 * the rig before driving.
 */
#include <cmath>
#include <cstring>

#include "handling_rig.h"
#include "test_car.h"

namespace polvera {
namespace {

/// At each of the frame rates that the game runs at, since the tyres' hold depends on the frame time.
class HandlingTest : public HandlingRig, public testing::WithParamInterface<int> {
protected:
    HandlingTest() : HandlingRig(GetParam()) { Use(TestCar::Place()); }

    // Restart ends the old world, so the rig's pointers must be moved to the new car at once; Use
    // also resets the lowest tilt.
    void Replace() {
        Restart();
        Use(TestCar::Place());
    }
};

TEST_P(HandlingTest, SettlesOnItsSpringsAndStandsStill) {
    RunFor(3, frameTime);
    const Vec3 parked = body->Position();
    for (const WheelData& wheel : vehicle->wheelData()) {
        EXPECT_TRUE(wheel.grounded);
        // Each wheel should carry its own share of the weight, within 30 N.
        EXPECT_NEAR(wheel.downforce, wheel.collider->SprungMass() * 9.81f, 30);
    }
    RunFor(10, frameTime);
    EXPECT_LT(Distance(body->Position(), parked), 0.01f);
    EXPECT_LT(Length(body->velocity), 0.01f);
    EXPECT_NEAR(vehicle->speed(), 0, 0.01f);
}

TEST_P(HandlingTest, GasAndFullSteerStartASlideWithinASecond) {
    Launch(20);
    const float seconds = TimeToSlide(1, 1, 1, 0, kDriftAngle);
    // TimeToSlide returns -1 when no slide comes, which would pass the upper limit, so both checks
    // are needed.
    EXPECT_GT(seconds, 0);
    EXPECT_LE(seconds, 1);
}

TEST_P(HandlingTest, TheHandbrakeStartsASlideWithinASecond) {
    Launch(20);
    const float seconds = TimeToSlide(1, 0, 1, 1, kDriftAngle);
    EXPECT_GT(seconds, 0);
    EXPECT_LE(seconds, 1);
}

TEST_P(HandlingTest, HeldGasAndSteerNeverSpinItAndLettingGoStraightensIt) {
    for (const float steer : {1.0f, -1.0f, 0.6f}) {
        SCOPED_TRACE(steer);
        // A fresh car for each steering angle, so that no slide or tilt carries over from the
        // last.
        Replace();
        Launch(20);
        EXPECT_LT(Drive(6, 1, steer), 90);
        EXPECT_GT(lowestUp, 0.8f) << "it rolled";
        const float straightened = TimeToStraighten(1.5f);
        EXPECT_GT(straightened, 0) << "still sliding after 1.5 s";
    }
}

TEST_P(HandlingTest, StandsOnASteepSlopeWithTheHandbrake) {
    Restart();
    const float slope = Degrees(std::atan(0.15f));
    auto& ground = CreateObject("Hill");
    ground.transform.SetRotation(Euler(-slope, 0, 0));
    ground.Add<BoxCollider>(BoxColliderDef{.size = {100, 1, 100}, .center = {0, -0.5f, 0}});
    // Pitched like the hill, about 8.5 degrees, so that it comes down on all its wheels.
    Use(Instantiate({"Car", TestCar::Build}, {0, 0.3f, 0}, Euler(-slope, 0, 0)).Get<VehicleController>());
    vehicle->handbrakeInput = 1;
    RunFor(3, frameTime);
    const Vec3 parked = body->Position();
    RunFor(10, frameTime);
    EXPECT_LT(Distance(body->Position(), parked), 0.05f);

    // Standing, each tyre holds its share of the weight against the slope; rolling at 2 m/s, none of it.
    for (const WheelData& wheel : vehicle->wheelData()) {
        // The pull along the slope is the load times its gradient: 3000 N on a tyre needs 450 N to
        // hold.
        const float share = wheel.hit.force * 0.15f;
        EXPECT_NEAR(wheel.localRigForce.y, share, share * 0.1f);
    }
    vehicle->handbrakeInput = 0;
    body->velocity = body->transform.Forward() * -2.0f;
    RunFor(0.04, frameTime);  // at least one step, which a frame at 60 per second may not hold
    for (const WheelData& wheel : vehicle->wheelData()) {
        const float sprung = std::min(wheel.hit.force / 9.81f, wheel.collider->SprungMass());
        // The force that would take away half the rolling speed in one frame. At -2 m/s, with 300
        // kg and 30 frames a second, that is 9000 N. A wheel pressed harder than its sprung mass
        // counts for no more than that mass.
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
    // Compares bytes, so even 0 and -0 count as different.
    EXPECT_EQ(std::memcmp(&first, &second, sizeof first), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, HandlingTest, testing::Values(30, 45, 60));

}  // namespace
}  // namespace polvera
