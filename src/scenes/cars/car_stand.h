#pragma once

#include "engine/scene/scenes.h"

namespace polvera {

inline constexpr const char* kCarStandScene = "Car Stand";
/// The stand's car, whichever of the roster it shows.
inline constexpr const char* kStandCar = "Stand Car";

/// A test scene, out of the player's reach: a car on the garage's turntable, the first of "tables/cars.json" at the
/// start. The digits 1 to 6 choose the front quarter, side, rear quarter, top, front and cockpit views; N puts the
/// next car of the roster on the stand (after the last, the first again); L switches every level of detail to its
/// farthest and back.
void BuildCarStand(SceneBuilder& scene);

/// The names of the roster's cars, in garage order.
std::vector<std::string> StandCarNames();

}  // namespace polvera
