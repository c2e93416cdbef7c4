/*
 * Declares the one call that fills a scene with the menu.
 */
#pragma once

#include "engine/scene/scenes.h"

namespace polvera {

void BuildMainMenu(SceneBuilder& scene);

}  // namespace polvera
