#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

inline constexpr float kShowcaseWheelRadius = 1;

/// Gives the object a tyre on a painted alloy rim, with its axle along y and its face upwards.
void AddShowcaseWheel(SceneObject& object);

}  // namespace polvera
