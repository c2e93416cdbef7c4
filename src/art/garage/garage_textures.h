#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace polvera::art {

/// One whole wall, from floor to ceiling, with its lamps' light baked in.
std::shared_ptr<Texture> GarageWallTexture();
/// One slab, and the joint round it.
std::shared_ptr<Texture> GarageFloorTexture();
/// The game's name in neon, four times as wide as high.
std::shared_ptr<Texture> GarageSignTexture(Color neon);

}  // namespace polvera::art
