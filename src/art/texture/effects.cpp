#include "art/texture/effects.h"

#include "art/noise.h"
#include "art/texture/generate.h"

namespace polvera::art {
namespace {

/// Domes about one unit apart, with soft creases between them: 1 at a top, near 0 in the deepest crease.
float Domes(Vec2 point, std::uint32_t seed) {
    const glm::ivec2 home = glm::floor(point);
    float sum = 0;
    for (int y = home.y - 1; y <= home.y + 1; ++y) {
        for (int x = home.x - 1; x <= home.x + 1; ++x) {
            const Vec2 top = Vec2(x, y) + Vec2(Hash(x, y, seed), Hash(x, y, seed + 1));
            sum += Square(Square(Square(Clamp01(1 - LengthSquared(point - top)))));
        }
    }
    return Clamp01(std::sqrt(std::sqrt(sum)));
}

/// A puff may be turned any way, so its shading is that of the creases and has no direction.
Color Smoke(Vec2 uv) {
    const Vec2 frame = glm::floor(uv * float(kSmokeSheetSide));
    const Vec2 point = (uv * float(kSmokeSheetSide) - frame) * 2.0f - 1.0f;
    const float radius = Length(point);
    if (radius >= 0.92f) return kWhite.WithAlpha(0);

    const Vec2 place = point + frame * 17.3f;
    const float lumps =
        0.55f * Domes(place * 2.2f, 31) + 0.25f * Domes(place * 5.0f, 33) + 0.2f * Noise(place * 9.0f, 35);
    const float density =
        SmoothStep(0, 0.45f, 0.92f - radius + (lumps - 0.7f) * 0.6f) * SmoothStep(0.92f, 0.76f, radius);
    const float shade = Lerp(0.8f, 1, InverseLerp(0.3f, 0.88f, lumps));
    return {shade, shade, Lerp(shade, 1, 0.12f), density};
}

Color Glow(Vec2 uv) {
    const float radius = Length(uv * 2.0f - 1.0f);
    const float core = std::exp(-Square(radius / 0.16f)), halo = 0.55f * Square(Clamp01(1 - radius / 0.92f));
    return kWhite.WithAlpha(core + halo * (1 - core));
}

Color TyreMark(Vec2 uv) {
    const float shoulders = SmoothStep(0.02f, 0.16f, std::min(uv.x, 1 - uv.x));
    const float grooves = 1 - 0.45f * SmoothStep(0.6f, 1, std::cos(uv.x * 4 * kTwoPi));
    const float streaks = Lerp(0.55f, 1, FractalNoise({uv.x * 22, uv.y * 3}, 2, 41, 3));
    return kWhite.WithAlpha(shoulders * grooves * streaks);
}

/// A paper square in each frame, in the colours of the sponsors, a little shaded across as if it curled.
Color Confetti(Vec2 uv) {
    constexpr Color kPapers[] = {Color::Hex(0xFF3B30), Color::Hex(0xFFD60A), Color::Hex(0x30C8FF),
                                 Color::Hex(0x5CE65C)};
    const Vec2 frame = glm::floor(uv * float(kConfettiSheetSide));
    const Vec2 point = (uv * float(kConfettiSheetSide) - frame) * 2.0f - 1.0f;
    if (std::max(std::abs(point.x), std::abs(point.y * 1.6f)) > 0.6f) return kClear;
    const Color paper = kPapers[int(frame.y) * kConfettiSheetSide + int(frame.x)];
    const float shade = Lerp(0.8f, 1.1f, (point.x + 0.6f) / 1.2f);
    return {Clamp01(paper.r * shade), Clamp01(paper.g * shade), Clamp01(paper.b * shade), 1};
}

}  // namespace

std::shared_ptr<Texture> SmokeTexture() {
    return GeneratedTexture("Smoke", 256, 256, Smoke, {.repeats = false});
}

std::shared_ptr<Texture> ConfettiTexture() {
    return GeneratedTexture("Confetti", 64, 64, Confetti, {.repeats = false});
}

std::shared_ptr<Texture> GlowTexture() {
    return GeneratedTexture("Glow", 128, 128, Glow, {.repeats = false});
}

std::shared_ptr<Texture> TyreMarkTexture() {
    return GeneratedTexture("TyreMark", 64, 64, TyreMark);
}

}  // namespace polvera::art
