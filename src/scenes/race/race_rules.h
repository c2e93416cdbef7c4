#pragma once

#include "scenes/race/race_display.h"

namespace polvera {

/// The race's rules on the race panel: the set-up of the race type and a clock of each kind, writing to the display's
/// clock panels, and the wrong-way warning.
void AddRaceRules(const RaceDisplay& display);

}  // namespace polvera
