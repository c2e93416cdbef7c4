#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

class InGameUIManager;

/// "Main Panel" of the in-race canvas: the race's drift points, the drift in progress and the speed.
InGameUIManager& AddRaceDisplay(SceneObject& canvas);

}  // namespace polvera
