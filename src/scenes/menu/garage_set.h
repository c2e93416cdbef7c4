#pragma once

#include "engine/render/environment.h"
#include "engine/scene/scenes.h"

namespace polvera {

class MainMenuCamera;

/// The garage's light from the sky and the ground: a dark room under white light strips.
EnvironmentDef GarageEnvironment();

/// The room, its light, and the camera rig that looks at the car on the origin.
MainMenuCamera& AddGarageSet(SceneBuilder& scene);

}  // namespace polvera
