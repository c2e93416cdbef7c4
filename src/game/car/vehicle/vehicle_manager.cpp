#include "game/car/vehicle/vehicle_manager.h"

namespace polvera {
inline namespace Torvane {

void VehicleManager::OnFirstFrame() {
    for (const Ref<VehicleController>& vehicle : vehicles)
        if (vehicle) DisableVehicle(*vehicle);
    SelectVehicle(defaultVehicle);
}

void VehicleManager::SelectVehicle(int index) {
    if (index >= int(vehicles.size())) return;
    if (m_currentVehicle) {
        DisableVehicle(*m_currentVehicle);
        m_currentVehicle = nullptr;
    }
    if (index >= 0) {
        m_currentVehicle = vehicles[std::size_t(index)];
        if (m_currentVehicle) EnableVehicle(*m_currentVehicle);
    }
    m_currentVehicleIdx = index;
}

void VehicleManager::SelectPreviousVehicle() {
    if (vehicles.empty()) return;
    const int previous = m_currentVehicleIdx - 1;
    SelectVehicle(previous < 0 ? int(vehicles.size()) - 1 : previous);
}

void VehicleManager::SelectNextVehicle() {
    if (vehicles.empty()) {
        SelectVehicle(-1);
        return;
    }
    const int next = m_currentVehicleIdx + 1;
    SelectVehicle(next >= int(vehicles.size()) ? 0 : next);
}

void VehicleManager::EnableVehicle(VehicleController& vehicle) {
    SetupVehicleComponents(vehicle, true);
}

void VehicleManager::DisableVehicle(VehicleController& vehicle) {
    SetupVehicleComponents(vehicle, false);
    vehicle.throttleInput = 0;
    vehicle.brakeInput = 1;
}

void VehicleManager::SetupVehicleComponents(VehicleController& /*vehicle*/, bool /*enabled*/) {
    // The driver's input, the telemetry and the damage of each car join here once cars carry them.
}

}  // namespace Torvane
}  // namespace polvera
