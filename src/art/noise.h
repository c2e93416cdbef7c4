#pragma once

#include <cstdint>

#include "engine/core/math.h"

// Noise for the generators: the same arguments always give the same value.
namespace polvera::art {

/// 0..1, unrelated from one cell to the next.
float Hash(int x, int y, std::uint32_t seed = 0);
/// Smooth, 0..1, with features about one unit wide. It repeats every `period` units unless that is 0.
float Noise(Vec2 point, std::uint32_t seed = 0, int period = 0);
/// Noise with finer and finer noise on top, 0..1.
float FractalNoise(Vec2 point, int octaves, std::uint32_t seed = 0, int period = 0);

}  // namespace polvera::art
