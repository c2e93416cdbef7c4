#pragma once

#include "engine/scene/scenes.h"

namespace polvera {

/// Makes the managers that last for the whole run.
void BuildFirstScene(SceneBuilder& scene);

}  // namespace polvera
