#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// The overlay as the step machine creates it from "Tutorial/Tutorial Canvas" in the menu.
void RegisterTutorialOverlay();
/// The same overlay, built straight into a scene: the tutorial track's "Tutorial Canvas".
SceneObject& BuildTutorialOverlay(SceneObject& root);

}  // namespace polvera
