/*
 * Drives a car with random targets for steering, throttle and brake, each held until its timer
 * runs out. OnFrame picks new targets when due and moves the car's inputs towards them, while
 * OnCollisionEnter brings the next choice forward after a hit.
 */
#include "game/car/vehicle/vehicle_random_input.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collision.h"

namespace polvera {
inline namespace Torvane {

void VehicleRandomInput::OnFrame() {
    if (!m_vehicle) return;
    VehicleController& vehicle = *m_vehicle;
    Random& random = Random::Shared();
    const float now = Time::Now();
    if (now >= m_nextSteerTime) {
        m_targetSteer = random.Chance(steerStraightRandom) ? 0.0f : random.Range(-1, 1);
        // With the defaults, 2 s plus or minus 1, a choice lasts 1 to 3 s.
        m_nextSteerTime = now + steerInterval + random.Range(-steerIntervalTolerance, steerIntervalTolerance);
    }
    if (now >= m_nextThrottleTime) {
        float forward = throttleForwardRandom;
        // A car that stands still is more likely to back away from what stopped it.
        if (vehicle.speed() < 0.1f && m_targetBrake < 0.001f && m_targetThrottle >= 0) forward *= 0.4f;
        if (random.Chance(forward)) {
            m_targetThrottle = random.Range(0, 1);
            m_targetBrake = 0;
        } else if (vehicle.speed() < 0.5f) {
            m_targetThrottle = -random.Range(0, 1);
            m_targetBrake = 0;
        } else {
            m_targetThrottle = 0;
            m_targetBrake = random.Range(0, 1);
        }
        m_nextThrottleTime =
            now + throttleInterval + random.Range(-throttleIntervalTolerance, throttleIntervalTolerance);
    }
    // Steering and throttle ramp, the throttle from 0 to 1 in a third of a second by default, but
    // the brake jumps to its target.
    vehicle.steerInput = MoveTowards(vehicle.steerInput, m_targetSteer, steerChangeRate * Time::Delta());
    vehicle.throttleInput = MoveTowards(vehicle.throttleInput, m_targetThrottle, throttleChangeRate * Time::Delta());
    vehicle.brakeInput = m_targetBrake;
    vehicle.handbrakeInput = 0;
}

void VehicleRandomInput::OnCollisionEnter(const Collision& collision) {
    if (!IsRunning() || collision.contacts.empty()) return;
    const float d = Dot(transform.Forward(), collision.contacts.front().normal);
    // Hits within about 37 degrees of the car's long axis, front or rear, bring the throttle
    // choice forward by 2.5 s by default. Side hits do the same for steering by 1 s, and angles in
    // between change neither.
    if (std::abs(d) > 0.8f) m_nextThrottleTime -= throttleInterval * 0.5f;
    if (std::abs(d) < 0.4f) m_nextSteerTime -= steerInterval * 0.5f;
}

}  // namespace Torvane
}  // namespace polvera
