#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace polvera {

/// A flame at the mouth of each pipe under "Exhaust", which the car's ExhaustFire lights in a burst at a blow-off.
void AddExhaustFlames(SceneObject& car, MaterialPtr glow);

}  // namespace polvera
