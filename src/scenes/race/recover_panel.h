#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// "Recover Car" over the whole race panel: the black that a car put back fades in from, and the recover button that
/// slides in from the right after a crash.
SceneObject& AddRecoverPanel(SceneObject& mainPanel);

}  // namespace polvera
