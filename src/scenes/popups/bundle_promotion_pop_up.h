#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// The offer of a car bundle, on `holder`.
void BuildBundlePromotionPopUp(SceneObject& holder);

}  // namespace polvera
