#pragma once

#include <string_view>

#include "engine/scene/scenes.h"

namespace polvera {

/// A race on a layout: its world, the race's own objects, and the in-race canvas "Canvas 2D".
void BuildRaceScene(SceneBuilder& scene, std::string_view layoutName);

}  // namespace polvera
