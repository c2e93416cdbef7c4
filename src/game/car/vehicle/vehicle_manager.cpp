/*
 * Switches the player between the cars in a list by enabling and disabling their input components.
 * SelectVehicle is the centre: it parks the current car, then enables the new one and stores its
 * index, and the previous and next methods only work out a wrapped index for it.
 * SetupVehicleComponents decides whether a car's own input or the shared one on the manager's
 * object drives it.
 */
#include "game/car/vehicle/vehicle_manager.h"

#include "game/car/camera/vehicle_camera_controller.h"
#include "game/car/input/vehicle_standard_input.h"

namespace polvera {
inline namespace Torvane {

void VehicleManager::OnEnable() {
    m_commonInput = object.Find<VehicleStandardInput>();
}

void VehicleManager::OnFirstFrame() {
    for (const Ref<VehicleController>& vehicle : vehicles)
        if (vehicle) DisableVehicle(*vehicle);
    SelectVehicle(defaultVehicle);
}

void VehicleManager::SelectVehicle(int index) {
    if (index >= int(vehicles.size())) return;
    // The old car is parked first because this clears the shared input's target; done after
    // enabling, it would cut off the new car.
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
    // With nothing selected the index is -1, so this gives -2 and wraps to the last car.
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
    if (cameraController) cameraController->target = &vehicle.transform;
}

void VehicleManager::DisableVehicle(VehicleController& vehicle) {
    SetupVehicleComponents(vehicle, false);
    vehicle.throttleInput = 0;
    // EnableVehicle does not release this brake; it holds until something writes brakeInput again.
    vehicle.brakeInput = 1;
}

void VehicleManager::SetupVehicleComponents(VehicleController& vehicle, bool enabled) {
    VehicleStandardInput* own = vehicle.object.Find<VehicleStandardInput>();
    VehicleStandardInput* common = m_commonInput.Get();
    if (own && common && own != common && !overrideVehicleComponents) {
        own->SetEnabled(enabled);
        common->SetEnabled(false);
        return;
    }
    if (common) {
        if (own && own != common) own->SetEnabled(false);
        // Switched on even while parking a car, because the branch above may have turned it off
        // for a car with its own input.
        common->SetEnabled(true);
        common->target = enabled ? &vehicle : nullptr;
    } else if (own) {
        own->SetEnabled(enabled);
    }
}

}  // namespace Torvane
}  // namespace polvera
