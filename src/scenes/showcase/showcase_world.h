#pragma once

#include "engine/scene/scenes.h"

namespace polvera {

/// A wheel burning rubber on a plinth beside a road, in the middle third of the picture: a use of every shader and
/// effect.
void BuildShowcaseWorld(SceneBuilder& scene);

}  // namespace polvera
