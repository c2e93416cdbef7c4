/*
 * Paints three tiling grounds by brightening or darkening a base colour with layers of noise, from
 * broad patches down to single grains. The small versions run the same patterns over fewer pixels.
 */
#include "art/texture/ground.h"

#include "art/noise.h"
#include "art/texture/generate.h"

namespace polvera::art {
namespace {

constexpr int kSize = 256;
constexpr int kSmallSize = kSize / 2;

/// -1..1, with `cells` features across a tile.
float Mottle(Vec2 uv, int cells, int octaves, std::uint32_t seed) {
    // The cell count is also passed as the noise's period, so that opposite edges of the tile
    // match.
    return 2 * FractalNoise(uv * float(cells), octaves, seed, cells) - 1;
}

/// 0..1, different for each pixel.
float Grain(Vec2 uv, std::uint32_t seed) {
    // Always counts in cells of the full size, so a small texture picks every second one: its
    // first pixels read cells 1, 3 and 5.
    return Hash(int(uv.x * kSize), int(uv.y * kSize), seed);
}

Color Brightened(Color color, float change) {
    return color * Color{1 + change, 1 + change, 1 + change};
}

Color Asphalt(Vec2 uv) {
    // Only grains above 0.95 show, about one in twenty, as pale chips.
    const float chips = 0.22f * SmoothStep(0.95f, 1, Grain(uv, 1));
    const float change = 0.05f * Mottle(uv, 5, 2, 2) + 0.05f * Mottle(uv, 48, 1, 5) + 0.16f * (Grain(uv, 6) - 0.5f);
    return Brightened(Color::Hex(0x55565A), change + chips);
}

Color Concrete(Vec2 uv) {
    const float toEdge = std::min({uv.x, uv.y, 1 - uv.x, 1 - uv.y});
    // The edges run from high to low, so both terms grow towards the border: a dark line about 1.5
    // pixels wide at full size, inside a faint broad shadow. The neighbouring tile supplies the
    // joint's other half.
    const float joint = 0.3f * SmoothStep(0.006f, 0.001f, toEdge) + 0.05f * SmoothStep(0.06f, 0, toEdge);
    const float pores = 0.15f * SmoothStep(0.985f, 1, Grain(uv, 11));
    const float change = 0.07f * Mottle(uv, 4, 3, 12) + 0.05f * (Grain(uv, 16) - 0.5f);
    return Brightened(Color::Hex(0xB0ADA5), change - joint - pores);
}

Color Grass(Vec2 uv) {
    const Color blades = Lerp(Color::Hex(0x4A7030), Color::Hex(0x7C8F42), 0.45f + 0.5f * Mottle(uv, 5, 2, 21));
    return Brightened(blades, 0.13f * Mottle(uv, 64, 1, 24) + 0.2f * (Grain(uv, 25) - 0.5f));
}

}  // namespace

std::shared_ptr<Texture> AsphaltTexture() {
    return GeneratedTexture("Asphalt", kSize, kSize, Asphalt);
}

std::shared_ptr<Texture> ConcreteTexture() {
    return GeneratedTexture("Concrete", kSize, kSize, Concrete);
}

std::shared_ptr<Texture> GrassTexture() {
    return GeneratedTexture("Grass", kSize, kSize, Grass);
}

std::shared_ptr<Texture> SmallAsphaltTexture() {
    // Needs its own name, or it would share the large texture.
    return GeneratedTexture("Asphalt Small", kSmallSize, kSmallSize, Asphalt);
}

std::shared_ptr<Texture> SmallConcreteTexture() {
    return GeneratedTexture("Concrete Small", kSmallSize, kSmallSize, Concrete);
}

std::shared_ptr<Texture> SmallGrassTexture() {
    return GeneratedTexture("Grass Small", kSmallSize, kSmallSize, Grass);
}

}  // namespace polvera::art
