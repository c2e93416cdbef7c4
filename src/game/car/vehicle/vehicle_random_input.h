#pragma once

#include "game/car/vehicle/vehicle_controller.h"

namespace polvera {
inline namespace Torvane {

/// Drives the car on its object at random: steering now and then, throttle, brake or reverse now and then.
class VehicleRandomInput : public Component {
public:
    float steerInterval = 2;  ///< s
    float steerIntervalTolerance = 1;
    float steerChangeRate = 1;  ///< per s
    float steerStraightRandom = 0.4f;
    float throttleInterval = 5;  ///< s
    float throttleIntervalTolerance = 2;
    float throttleChangeRate = 3;  ///< per s
    float throttleForwardRandom = 0.8f;

private:
    void OnEnable() override { m_vehicle = object.Find<VehicleController>(); }
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    float m_targetSteer = 0;
    float m_nextSteerTime = 0;
    float m_targetThrottle = 0;
    float m_targetBrake = 0;
    float m_nextThrottleTime = 0;
    Ref<VehicleController> m_vehicle;
};

}  // namespace Torvane
}  // namespace polvera
