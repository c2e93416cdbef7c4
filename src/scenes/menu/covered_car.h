#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// Makes `car` the player's car in the garage, under a satin cover. It announces itself as any car does.
void BuildCoveredCar(SceneObject& car);

}  // namespace polvera
