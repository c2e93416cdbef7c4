#pragma once

#include "engine/scene/scenes.h"

namespace polvera {

inline constexpr const char* kShowcaseScene = "Showcase";

/// A test scene, out of the player's reach: what the renderer can do, behind a working sample of each of the kit's
/// widgets.
void BuildShowcase(SceneBuilder& scene);

}  // namespace polvera
