#include <cmath>

#include "game/car/vehicle/vehicle_controller.h"
#include "game/race/drift/drift_manager.h"

namespace polvera {
inline namespace Torvane {

void VehicleController::ComputeSteerAngle() {
    float angle = maxSteerAngle * steerInput;
    // Nothing below 0.1 m/s or backwards, all from 3 m/s forwards.
    const float k = InverseLerp(0.1f, 3, m_speed);
    if (steeringLimit) {
        // The angle beyond which the front would turn the car faster than the tyres can follow.
        const float q = k * m_speed * steeringLimitRatio;
        // Either zero counts as no speed, which allows any angle; q is never below zero, as k needs speed forward.
        const float geometric = q < 0 ? 0.0f : q <= 3 ? 90.0f : Degrees(std::asin(3 / q));
        const float limit = std::min(maxSteerAngle, std::max(geometric, std::abs(m_speedAngle)));
        angle = Clamp(angle, -limit, limit);
    }
    const float counterSteer = k * m_speedAngle * InverseLerp(2, 3, std::abs(m_speedAngle));
    if (steeringAssist) angle += counterSteer * steeringAssistRatio;
    m_steerAngle = Clamp(angle, -maxSteerAngle, maxSteerAngle);

    const bool drifting = driftManager && driftManager->IsDrifting();
    const float shown = drifting ? Clamp(counterSteer, -maxSteerAngle, maxSteerAngle) : m_steerAngle;
    m_steerAngleDrifting = Lerp(m_steerAngleDrifting, shown, deltaTime * 5);
}

void VehicleController::UpdateSteering(WheelData& wd) {
    float angle = 0;
    if (wd.wheel.steer) {
        wd.steerAngle = m_steerAngle;
        wd.steerAngleDrifting = m_steerAngleDrifting;
        angle = m_steerAngle;
    } else {
        wd.steerAngle = 0;
    }
    if (!disableSteerAngleCorrection) angle = CorrectedSteerAngle(wd, angle);
    wd.collider->steerAngle = angle;
}

float VehicleController::CorrectedSteerAngle(const WheelData& wd, float angle) const {
    // For wheels mounted at an angle: the heading that the steered wheel takes, seen from the car's up axis.
    const Vec3 up = transform.Up();
    Vec3 direction = AngleAxis(angle, wd.transform->Up()) * wd.transform->Forward();
    direction -= Project(direction, up);
    const Vec3 forward = transform.Forward();
    return Angle(forward, direction) * Sign(Dot(direction, transform.Right()));
}

}  // namespace Torvane
}  // namespace polvera
