#include "art/texture/effects.h"

#include "art/noise.h"
#include "art/texture/generate.h"

namespace polvera::art {
namespace {

/// Rounded lumps with creases between them, 0..1.
float Billows(Vec2 point, std::uint32_t seed) {
    return FractalNoise(point, 4, seed);
}

Color Smoke(Vec2 uv) {
    const Vec2 frame = glm::floor(uv * float(kSmokeSheetSide));
    const Vec2 point = (uv * float(kSmokeSheetSide) - frame) * 2.0f - 1.0f;
    const float radius = Length(point);
    if (radius >= 1) return kWhite.WithAlpha(0);

    const float lumps = Billows(point * 2.4f + frame * 17.3f, 31);
    const float density = SmoothStep(0, 0.8f, 1 - radius + (lumps - 0.6f) * 0.9f) * SmoothStep(1, 0.8f, radius);
    const float shade = Lerp(0.8f, 1, SmoothStep(0.25f, 0.7f, lumps));
    return {shade, shade, shade, density};
}

Color Glow(Vec2 uv) {
    const float radius = Length(uv * 2.0f - 1.0f);
    const float core = std::exp(-Square(radius / 0.16f)), halo = 0.55f * Square(Clamp01(1 - radius / 0.97f));
    return kWhite.WithAlpha(core + halo * (1 - core));
}

Color TyreMark(Vec2 uv) {
    const float shoulders = SmoothStep(0.02f, 0.16f, std::min(uv.x, 1 - uv.x));
    const float grooves = 1 - 0.45f * SmoothStep(0.6f, 1, std::cos(uv.x * 4 * kTwoPi));
    const float streaks = Lerp(0.55f, 1, FractalNoise({uv.x * 22, uv.y * 3}, 2, 41, 3));
    return kWhite.WithAlpha(shoulders * grooves * streaks);
}

}  // namespace

std::shared_ptr<Texture> SmokeTexture() {
    return GeneratedTexture("Smoke", 256, 256, Smoke, {.repeats = false});
}

std::shared_ptr<Texture> GlowTexture() {
    return GeneratedTexture("Glow", 128, 128, Glow, {.repeats = false});
}

std::shared_ptr<Texture> TyreMarkTexture() {
    return GeneratedTexture("TyreMark", 64, 64, TyreMark);
}

}  // namespace polvera::art
