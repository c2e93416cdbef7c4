#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// A road along z with its verges, lamps and trees, and a town and hills in the haze, all batched under `root`.
void BuildShowcaseScenery(SceneObject& root);

}  // namespace polvera
