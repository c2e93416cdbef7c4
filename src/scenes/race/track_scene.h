#pragma once

#include <string_view>

#include "engine/scene/scenes.h"

namespace polvera {

/// Layers of a race scene's colliders. Triggers lie where rays pass through them.
inline constexpr int kGroundLayer = 10;
inline constexpr int kWallLayer = 11;
inline constexpr int kTrackTriggerLayer = kIgnoreRaysLayer;

/// The world of a race: light, road, walls, scenery, and the objects that the race's rules find by name.
void BuildTrackWorld(SceneBuilder& scene, std::string_view layoutName);

/// Registers the race scene of every layout in assets/tables/layouts.json that has a layout file.
void RegisterTrackScenes();

}  // namespace polvera
