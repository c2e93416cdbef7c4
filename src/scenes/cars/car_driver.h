#pragma once

#include <vector>

#include "art/car/car_design.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// The cockpit's moving parts on a car: "Cockpit" with the steering wheel, the gear knob, the pedals and the gaze
/// point, and "Driver/Seat/Avatar", the posed driver with its DriverPose. Drawn with the body's materials.
void AddCockpitRig(SceneObject& car, const art::CarDesign& design, const std::vector<MaterialPtr>& materials);

/// Dents the body where the car hits something; R or a repair call smooths them out again.
void AddBodyDamage(SceneObject& car);

}  // namespace polvera
