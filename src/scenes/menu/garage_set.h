#pragma once

#include "engine/render/environment.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace polvera {

class MainMenuCamera;

/// The home view looks along this heading, in degrees.
constexpr float kHomeViewYaw = 222;

/// The garage's light from the sky and the ground: a dark room under white light strips.
EnvironmentDef GarageEnvironment();

/// The room, its light, and the camera rig that looks at the car on the origin.
MainMenuCamera& AddGarageSet(SceneBuilder& scene);
/// The space behind the menu's panels, where a drag turns the view round the car.
void AddGarageTouchPanel(SceneObject& canvas, MainMenuCamera& camera);

}  // namespace polvera
