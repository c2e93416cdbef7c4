#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// Makes `holder` the reward-claim popup: up to three cards that turn over, a crate before them, and the claim button.
void BuildRewardClaimPopUp(SceneObject& holder);

}  // namespace polvera
