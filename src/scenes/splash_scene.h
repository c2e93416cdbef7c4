/*
 * Declares the function that fills a scene with the splash.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace polvera {

void BuildSplash(SceneBuilder& scene);

}  // namespace polvera
