#pragma once

#include <string_view>

#include "engine/scene/scenes.h"

namespace polvera {

/// Layers of a race scene's colliders. Triggers lie where rays pass through them.
inline constexpr int kGroundLayer = 10;
inline constexpr int kWallLayer = 11;
inline constexpr int kTrackTriggerLayer = kIgnoreRaysLayer;

namespace art {
struct SceneryPiece;
}

/// The cull layer that a piece of scenery is drawn on, by how far it is worth drawing: 11 to 15.
int SceneryCullLayer(const art::SceneryPiece& piece);
/// Metres: the side of the cells that a cull layer's scenery is batched in.
float CullLayerCellSize(int layer);

/// What a race adds its own objects to.
struct TrackWorld {
    /// With a child "Shot N" for each of the layout's camera flights, whose children are the points of its path.
    SceneObject& cinematicObjects;
    /// Where the car is put.
    Transform& spawnPoint;
};

/// The world of a race: light, road, walls, scenery, and the objects that the race's rules find by name.
TrackWorld BuildTrackWorld(SceneBuilder& scene, std::string_view layoutName);

/// Registers the race scene of every layout in assets/tables/layouts.json that has a layout file.
void RegisterTrackScenes();

}  // namespace polvera
