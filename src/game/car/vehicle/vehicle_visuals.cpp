#include "game/car/vehicle/vehicle_visuals.h"

namespace polvera {
inline namespace Torvane {

void VehicleVisuals::InitializeHeadLights() {}
void VehicleVisuals::InitializeRearLight() {}
void VehicleVisuals::BrakesOn(float) {}
void VehicleVisuals::HeadLightsActive() {}

}  // namespace Torvane
}  // namespace polvera
