#pragma once

#include <memory>

#include "engine/render/texture.h"

// The old square's textures: brick, the old wall's face, the arcade's front, the cathedral's walls and domes.
namespace polvera::art::square_world {

/// Metres of brick that the brick sheet covers each way, and of one bay of the arcade's front.
inline constexpr float kBrickTile = 3, kBay = 6;
/// Metres: the old wall's height and the width of one of its bays, and the arcade's height.
inline constexpr float kRampartHeight = 11, kRampartBay = 6, kArcadeHeight = 13;

std::shared_ptr<Texture> BrickTexture();
/// One bay of the old wall's face, the whole height of it.
std::shared_ptr<Texture> RampartTexture();
/// One bay of the arcade's front, the whole height of it.
std::shared_ptr<Texture> ArcadeTexture();
/// Six metres of the cathedral's wall each way.
std::shared_ptr<Texture> CathedralWallTexture();
std::shared_ptr<Texture> ShopWindowTexture();
/// Spiral stripes in four colourings, one a quarter of v from the bottom.
std::shared_ptr<Texture> DomeTexture();

}  // namespace polvera::art::square_world
