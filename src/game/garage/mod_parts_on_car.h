#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// On a car's root: what modifications are fitted through.
class ModPartsOnCar : public Component {};

}  // namespace polvera
