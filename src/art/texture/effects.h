#pragma once

#include <memory>

#include "engine/render/texture.h"

// Pale, see-through textures, to be coloured by a material or by vertices.
namespace polvera::art {

inline constexpr int kSmokeSheetSide = 2;

/// A sheet of billowing puffs, kSmokeSheetSide each way. Each is clear outside the circle that fits its frame.
std::shared_ptr<Texture> SmokeTexture();
inline constexpr int kConfettiSheetSide = 2;
/// A sheet of paper squares, one colour a frame, kConfettiSheetSide frames each way.
std::shared_ptr<Texture> ConfettiTexture();
/// A bright core in a soft round halo.
std::shared_ptr<Texture> GlowTexture();
/// Streaks of rubber: the tyre's width is u, and it repeats along v.
std::shared_ptr<Texture> TyreMarkTexture();

}  // namespace polvera::art
