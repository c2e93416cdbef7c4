#include "game/car/vehicle/vehicle_controller.h"

namespace polvera {
inline namespace Torvane {

void VehicleController::OnCreate() {}
void VehicleController::OnEnable() {}
void VehicleController::OnFrame() {}
void VehicleController::OnPhysicsStep() {}
void VehicleController::OnCollisionEnter(const Collision&) {}

}  // namespace Torvane
}  // namespace polvera
