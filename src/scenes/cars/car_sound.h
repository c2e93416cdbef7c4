#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace polvera {

/// The car's engine sound and its own effects: the engine driver on the model named after the car, the simulated
/// engine's range and gearbox from the same entry, and the sources and clips of skid, drags, scratches, impacts and
/// blow-off. After its VehicleAudio has been added.
void AddCarSound(SceneObject& car, std::string_view carName);

}  // namespace polvera
