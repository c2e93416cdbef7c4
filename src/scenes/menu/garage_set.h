#pragma once

#include "engine/scene/scenes.h"

namespace polvera {

class MainMenuCamera;

/// The room, its light, and the camera rig that looks at the car on the origin.
MainMenuCamera& AddGarageSet(SceneBuilder& scene);

}  // namespace polvera
