#include "art/scenery/container_textures.h"

#include <algorithm>

#include "art/noise.h"
#include "art/texture/generate.h"

namespace polvera::art {
namespace {

Color Tone(Color color, float brightness) {
    return color * Color{brightness, brightness, brightness};
}

/// Ribbed steel in each brand's colour, some with its mark, weathered towards the foot; the doors at the end.
Color ContainerSheet(Vec2 uv) {
    constexpr Color kColours[kBrands] = {Color::Hex(0xB04A32), Color::Hex(0x2F5E9E), Color::Hex(0x3E7A4A),
                                         Color::Hex(0xD0802E), Color::Hex(0x8E9296), Color::Hex(0x74303A),
                                         Color::Hex(0x2F8A8C), Color::Hex(0xD8AE34)};
    const int brand = std::clamp(int(uv.y * kBrands), 0, kBrands - 1);
    const float y = Wrap(uv.y * kBrands, 1);
    const Color paint = kColours[brand];
    const float grime = 0.86f + 0.14f * SmoothStep(0, 0.5f, y) - 0.08f * Hash(int(uv.x * 512), int(uv.y * 512), 3);
    if (y < 0.05f || y > 0.95f) return Tone(paint, 0.55f * grime);  // rails
    if (uv.x >= kDoorsFrom) {
        const float x = (uv.x - kDoorsFrom) / (1 - kDoorsFrom);
        if (x < 0.06f || x > 0.94f || std::abs(x - 0.5f) < 0.01f) return Tone(paint, 0.5f);
        const bool isBar = std::abs(Wrap(x * 4 + 0.5f, 1) - 0.5f) < 0.05f && y > 0.1f && y < 0.9f;
        const bool isHandle = std::abs(Wrap(x * 4 + 0.5f, 1) - 0.5f) < 0.16f && std::abs(y - 0.45f) < 0.02f;
        if (isBar || isHandle) return Tone(Lerp(paint, Color::Hex(0xB8B4AA), 0.6f), 0.9f);
        return Tone(paint, (0.82f + 0.12f * std::cos(y * 60)) * grime);
    }
    const float x = uv.x / kDoorsFrom;
    if (x < 0.012f || x > 0.988f) return Tone(paint, 0.5f);  // corner posts
    // A trapezoid corrugation, about forty ribs along a side.
    const float rib = SmoothStep(0.2f, 0.3f, std::abs(Wrap(x * 40, 1) - 0.5f));
    const Color steel = Tone(paint, (0.78f + 0.22f * rib) * grime);
    const Color mark = Color::Hex(0xEEEAE0);
    switch (brand % 4) {
        case 0: {
            // A name in block letters, and a line under it.
            const float letter = Wrap(x * 20, 1);
            const bool isName = x > 0.25f && x < 0.75f && y > 0.42f && y < 0.7f && letter > 0.18f &&
                                (Hash(int(x * 20), 1, 11) > 0.3f || y > 0.6f || y < 0.5f);
            const bool isLine = x > 0.25f && x < 0.75f && y > 0.32f && y < 0.36f;
            return isName || isLine ? Tone(mark, grime) : steel;
        }
        case 1: {
            // A ring with a wave through it, far to one side.
            const float ring = Distance(Vec2(x * 4.7f, y), Vec2(0.9f, 0.52f));
            const bool isWave = std::abs(y - 0.52f - 0.08f * std::sin(x * 4.7f * 18)) < 0.035f && ring < 0.3f;
            return (ring > 0.24f && ring < 0.3f) || isWave ? Tone(mark, grime) : steel;
        }
        case 2: {
            // Three slanted bars across the middle.
            const float slant = Wrap(x * 14 + y * 1.2f, 1);
            const bool isBar = x > 0.38f && x < 0.62f && y > 0.3f && y < 0.75f && slant < 0.45f;
            return isBar ? Tone(mark, grime) : steel;
        }
        default: return steel;
    }
}

/// Calm water that glints: brightness the glossy shader turns into ripples.
Color Ripples(Vec2 uv) {
    const float waves = FractalNoise(uv * 8.0f, 3, 71, 8) * 0.7f + 0.3f * Noise(uv * 32.0f, 73, 32);
    return Tone(kWhite, 0.72f + 0.28f * waves);
}

}  // namespace

std::shared_ptr<Texture> ContainerTexture() {
    return GeneratedTexture("Containers", 512, 512, ContainerSheet);
}

std::shared_ptr<Texture> RippleTexture() {
    return GeneratedTexture("Harbour Ripples", 128, 128, Ripples);
}

}  // namespace polvera::art
