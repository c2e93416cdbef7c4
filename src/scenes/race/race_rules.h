#pragma once

#include "scenes/race/race_display.h"

namespace polvera {

/// The race's rules on the race panel: the set-up of the race type, and the clock that the opening cinematic starts.
void AddRaceRules(const RaceDisplay& display);

}  // namespace polvera
