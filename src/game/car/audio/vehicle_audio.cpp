#include "game/car/audio/vehicle_audio.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/car/vehicle/vehicle_controller.h"

namespace polvera {
inline namespace Torvane {

void VehicleAudio::OnEnable() {
    m_vehicle = object.Find<VehicleController>();
    if (m_vehicle) {
        m_vehicle->processContacts = true;
        m_vehicle->computeExtendedTireData = true;
        m_vehicle->onImpact.Add(this, &VehicleAudio::DoImpactAudio);
    }
    engine.gears = std::max(engine.gears, 2);
    m_wheelsRpm = 0;
}

void VehicleAudio::OnDisable() {
    if (m_vehicle) m_vehicle->onImpact.Remove(this, &VehicleAudio::DoImpactAudio);
}

void VehicleAudio::OnFrame() {
    if (!m_vehicle) return;
    DoEngineAudio();
    m_lastGear = m_gear;
}

void VehicleAudio::DoEngineAudio() {
    gearChange = false;
    m_wheelsRpm = MoveTowards(m_wheelsRpm, m_vehicle->speed() * 3.6f * 8, wheelsRpmChangeRateLimit * Time::Delta());
    const float rpm = m_wheelsRpm * engine.wheelsToEngineRatio;
    if (std::abs(m_wheelsRpm) < 1) {
        m_gear = 0;
    } else if (rpm < 0) {
        m_gear = -1;
    } else if (const float firstGearTop = engine.gearUpRpm - engine.idleRpm; rpm < firstGearTop) {
        m_gear = 1;
        wheelsRpmChangeRateLimit = wheelsRpmChangeRateLimit_Acc;
    } else {
        const float span = engine.gearUpRpm - engine.gearDownRpm;
        const int gear = int((rpm - firstGearTop) / span) + 2;
        // Slowing down through the gears lets the wheels' rpm fall faster.
        if (gear < m_gear) wheelsRpmChangeRateLimit = wheelsRpmChangeRateLimit_Dec;
        if (gear > m_gear) wheelsRpmChangeRateLimit = wheelsRpmChangeRateLimit_Acc;
        m_gear = std::min(gear, engine.gears);
    }
    gearChange = m_gear != m_lastGear;
}

}  // namespace Torvane
}  // namespace polvera
