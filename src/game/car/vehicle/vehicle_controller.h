#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene_object.h"
#include "game/car/vehicle/vehicle_settings.h"

namespace polvera {
inline namespace Torvane {

struct Wheel {
    Ref<WheelCollider> wheelCollider;
};

/// Makes a car drive.
class VehicleController : public Component, public VehicleSettings {
public:
    /// The front two first.
    std::vector<Wheel> wheels;
};

}  // namespace Torvane
}  // namespace polvera
