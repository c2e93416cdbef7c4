#pragma once

#include "engine/scene/scenes.h"

namespace polvera {

/// The menu's "Tutorial" object: the check that brings the overlay up, and the menu's step objects.
void AddMenuTutorial(SceneBuilder& scene);
/// The tutorial track's "Tutorial Canvas": the overlay with the race's step objects, on AIRPORT_HANGAR_TUTORIAL.
void AddRaceTutorial(SceneBuilder& scene, SceneObject& raceCanvas);

}  // namespace polvera
