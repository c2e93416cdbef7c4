#pragma once

#include "engine/scene/scenes.h"

namespace polvera {

inline constexpr const char* kCarStandScene = "Car Stand";
inline constexpr const char* kStandCar = "Kestrel";

/// A test scene, out of the player's reach: the car on the garage's turntable. The digits 1 to 6 choose the front
/// quarter, side, rear quarter, top, front and cockpit views; L switches every level of detail to its farthest and
/// back.
void BuildCarStand(SceneBuilder& scene);

}  // namespace polvera
