#pragma once

#include "engine/scene/scenes.h"

namespace polvera {

inline constexpr const char* kModSheetScene = "Modification Pictures";
inline constexpr const char* kModStandScene = "Modification Stand";

/// A test scene: the picture of every modification, a row for each kind, as the garage's lists will show them.
void BuildModSheet(SceneBuilder& scene);

/// A test scene: the car stand, where keys fit the next modification of a kind on the car: P paint, R rims, D livery,
/// G glass, K calipers, C camber, S spoiler, and 0 all the first ones again.
void BuildModStand(SceneBuilder& scene);

}  // namespace polvera
