#pragma once

#include <memory>

#include "engine/render/texture.h"

// Textures of a container port.
namespace polvera::art {

/// The container sheet holds one brand a row, from the bottom; a box's side spans u up to kDoorsFrom, and its doors
/// the rest. The rows repeat up v, so that a stack of boxes can be one box showing consecutive rows.
inline constexpr int kBrands = 8;
inline constexpr float kDoorsFrom = 0.8f;

/// Ribbed steel in each brand's colour, some with its mark, weathered towards the foot, and the doors.
std::shared_ptr<Texture> ContainerTexture();
/// Small waves as brightness, for the glossy shader's ripples. It tiles.
std::shared_ptr<Texture> RippleTexture();

}  // namespace polvera::art
