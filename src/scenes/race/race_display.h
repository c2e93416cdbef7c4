#pragma once

#include "scenes/race/clock_panel.h"

namespace polvera {

class InGameUIManager;

struct RaceDisplay {
    InGameUIManager& manager;
    RaceClockPanel clock;
};

/// "Main Panel" of the in-race canvas. Under "UI Interface": the race's drift points, the edge total ("Edge Drift
/// Panel/Total Edge Drift Score Text"), the lap, the drift in progress and the clock's panels; and the "REV Panel" with
/// the speed and the "Rev Needle Parent" that the engine turns.
RaceDisplay AddRaceDisplay(SceneObject& canvas);

}  // namespace polvera
