#pragma once

#include <string_view>

#include "game/car/rendering/scene_properties.h"

namespace polvera {

/// The table of a track scene, from assets/scene_properties/SCENE.json. Throws FatalError naming the file and member.
SceneProperties_SO ReadSceneProperties(std::string_view scene);

/// Serves "Scene Properties/" + scene + "_SP_SO" from those files.
void RegisterSceneProperties();

}  // namespace polvera
