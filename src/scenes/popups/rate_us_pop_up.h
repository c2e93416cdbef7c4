#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

/// Makes `holder` the rate-us popup: a happy face that turns into five stars on the rating page.
void BuildRateUsPopUp(SceneObject& holder);

}  // namespace polvera
