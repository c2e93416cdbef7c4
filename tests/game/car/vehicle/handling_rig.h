#pragma once

#include <algorithm>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "support/engine_test.h"

namespace polvera {

/// Drives a placed car by its four inputs, a frame at a time, at the frame rate under test, and measures what a
/// player feels: how soon it slides, how far, whether it rolls, how soon it straightens.
class HandlingRig : public EngineTest {
protected:
    explicit HandlingRig(int framesPerSecond) : frameTime(1.0f / float(framesPerSecond)) {}

    void Use(VehicleController& placed) {
        vehicle = &placed;
        body = placed.cachedRigidbody().Get();
        lowestUp = 1;
    }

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
            Hold(throttle, steer, handbrake);
            peak = std::max(peak, std::abs(vehicle->speedAngle()));
            lowestUp = std::min(lowestUp, Dot(body->transform.Up(), kUp));
        }
        return peak;
    }
    /// Seconds until the slide angle is over `angle`, or -1.
    float TimeToSlide(float seconds, float throttle, float steer, float handbrake, float angle) {
        for (int frame = 1; frame <= int(seconds / frameTime); ++frame) {
            Hold(throttle, steer, handbrake);
            if (std::abs(vehicle->speedAngle()) > angle) return float(frame) * frameTime;
        }
        return -1;
    }
    /// With everything let go: seconds until the slide is under 5 degrees or the car has all but stopped, or -1.
    float TimeToStraighten(float seconds) {
        for (int frame = 1; frame <= int(seconds / frameTime); ++frame) {
            Hold(0, 0, 0);
            if (std::abs(vehicle->speedAngle()) < 5 || vehicle->speed() < 1) return float(frame) * frameTime;
        }
        return -1;
    }

    const float frameTime;
    VehicleController* vehicle = nullptr;
    RigidBody* body = nullptr;
    /// The least the car's up axis has pointed up since `Use`: under about 0.8 it is tipping over.
    float lowestUp = 1;

    /// The slide angle, in degrees, that the drift scorer counts as a drift.
    static constexpr float kDriftAngle = 7;

private:
    void Hold(float throttle, float steer, float handbrake) {
        vehicle->throttleInput = throttle, vehicle->steerInput = steer, vehicle->handbrakeInput = handbrake;
        RunFrames(1, frameTime);
    }
};

}  // namespace polvera
