#pragma once

#include <memory>

#include "engine/render/texture.h"

// Textures of a motor-racing circuit.
namespace polvera::art {

/// How many sponsors the banner sheet holds, one a row from the top. A last, plain row is for the boards' backs.
inline constexpr int kSponsorCount = 6;

/// White, worn through in patches: alpha below one half is bare road. Where u is below 1/32 it is whole.
std::shared_ptr<Texture> WornPaintTexture();
/// Stacked tyres side by side, a stack across u and the height of the wall up v, under a painted belt.
std::shared_ptr<Texture> TyreWallTexture();
/// Invented sponsors' names on their colours.
std::shared_ptr<Texture> SponsorTexture();
/// Frames of the crowd sheet, stacked up v.
inline constexpr int kCrowdFrames = 4;
/// A row of spectators, clear between them, in kCrowdFrames frames up v of the same people moving; u repeats.
std::shared_ptr<Texture> CrowdTexture();

}  // namespace polvera::art
