#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// The driving controls of a race, under the race's "Canvas 2D": "Mobile Controls" with its three rigs ("Buttons",
/// "Steering Wheel" and "Tilt").
SceneObject& AddRaceControls(SceneObject& canvas2D);

}  // namespace polvera
