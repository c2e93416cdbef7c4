#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

namespace art {
class TrackLayout;
}

/// The layer of the in-race canvas, which the cinematic camera does not draw: the race's display and controls stay
/// out of the shots.
inline constexpr int kRaceCanvasLayer = 5;

/// Fills "Cinematic Objects", which holds the paths of the layout's camera flights, with the opening cinematic: its
/// shots along those flights, the cinematic camera, and the canvas with the letterbox and the fade panel that skips.
void AddCinematic(SceneObject& cinematicObjects, const art::TrackLayout& layout, Transform& spawnPoint);

}  // namespace polvera
