#pragma once

#include "engine/scene/scenes.h"

namespace polvera {

/// "Canvas 3D", tagged "Canvas3DMainPanel": what is drawn round the player's car, which the canvas rides on once the
/// car has loaded. It waits above the place where the car starts.
void AddOnCarCanvas(SceneBuilder& scene, Vec3 carStart, Quat carHeading);

}  // namespace polvera
