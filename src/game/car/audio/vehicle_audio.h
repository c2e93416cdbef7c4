#pragma once

#include "game/car/vehicle/vehicle_controller.h"

namespace polvera {
inline namespace Torvane {

/// The car's own effect sounds. Being the car's listener of impacts, it is what makes the car report them, and so
/// raise the crash event. The car has no impact clips yet, so impacts are silent.
class VehicleAudio : public Component {
private:
    void OnEnable() override {
        vehicle = object.Find<VehicleController>();
        if (!vehicle) return;
        vehicle->processContacts = true;
        vehicle->computeExtendedTireData = true;
        vehicle->onImpact.Add(this, &VehicleAudio::DoImpactAudio);
    }
    void OnDisable() override {
        if (vehicle) vehicle->onImpact.Remove(this, &VehicleAudio::DoImpactAudio);
    }
    void DoImpactAudio() {}

    Ref<VehicleController> vehicle;
};

}  // namespace Torvane
}  // namespace polvera
