#pragma once

#include "engine/scene/scenes.h"

namespace polvera {

/// The templates "Special Days/DAY" of the garage's holiday decorations.
void RegisterSpecialDayDecorations();
/// The garage's GarageManager, which places the decoration of the day in force.
void AddGarageManager(SceneBuilder& scene);

}  // namespace polvera
