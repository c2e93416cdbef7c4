#pragma once

namespace polvera {

class InGameUIManager;

/// The race's rules on the race panel: the set-up of the race type, a clock of each kind with its panel and the
/// countdown, the lap, the counter of cones or flags and the wrong-way warning.
void AddRaceRules(InGameUIManager& display);

}  // namespace polvera
