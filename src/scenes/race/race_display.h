#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

class InGameUIManager;

/// "Main Panel" of the in-race canvas. Under "UI Interface": the race's drift points, the edge total ("Edge Drift
/// Panel/Total Edge Drift Score Text"), the lap and the drift in progress; and the "REV Panel" with the speed and the
/// "Rev Needle Parent" that the engine turns.
InGameUIManager& AddRaceDisplay(SceneObject& canvas);

}  // namespace polvera
