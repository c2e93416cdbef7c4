#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// Makes `holder` the reward message: a celebration over the whole screen.
void BuildRewardPopUp(SceneObject& holder);

}  // namespace polvera
