#include "art/car/car_paint.h"

#include <fmt/format.h>

#include "art/noise.h"
#include "art/texture/generate.h"

namespace polvera::art {
namespace {

/// Texels a side of every finish's tile but the solid's.
constexpr int kFinishSide = 128;

/// A tile repeats this often round a body and along it: about 0.55 m each way on a car of usual size.
constexpr Vec2 kBodyRepeats{4, 8};

Color Grey(float level) {
    return {level, level, level, 1};
}

/// 0..1, the same for the two texels of each pair, so that a flake still shows when the tile is seen at half size.
float FlakeHash(Vec2 uv, std::uint32_t seed) {
    const int x = int(uv.x * kFinishSide), y = int(uv.y * kFinishSide);
    return Hash(x / 2, y / 2, seed) * 0.7f + Hash(x, y, seed + 1) * 0.3f;
}

/// Soft patches, `cells` across the tile, that meet themselves at its edges: -1..1.
float Drift(Vec2 uv, int cells, std::uint32_t seed) {
    return 2 * FractalNoise(uv * float(cells), 2, seed, cells) - 1;
}

/// Aluminium flakes in the colour coat: most lie flat and show as a slightly lighter coat, some catch the light and
/// sparkle, a few stand on edge and show dark.
Color Flakes(Vec2 uv) {
    const float flake = FlakeHash(uv, 3);
    const float sparkle = SmoothStep(0.8f, 0.93f, flake), edge = SmoothStep(0.1f, 0.04f, flake);
    return Grey(0.86f + 0.03f * Drift(uv, 4, 7) + 0.14f * sparkle - 0.1f * edge);
}

/// A pearl: broad, soft clouds in which the colour lightens and drifts into the shimmer, under a faint fine sparkle.
Pattern Pearl(Color shimmer) {
    return [shimmer](Vec2 uv) {
        const float cloud = SmoothStep(-0.35f, 0.55f, Drift(uv, 3, 11));
        const float sparkle = 0.06f * SmoothStep(0.85f, 0.97f, FlakeHash(uv, 13));
        return Lerp(Lerp(Grey(0.9f), shimmer, cloud), kWhite, sparkle);
    };
}

/// A fine, even grain that breaks up the coat's depth.
Color Satin(Vec2 uv) {
    const float grain = Hash(int(uv.x * kFinishSide), int(uv.y * kFinishSide), 17);
    return Grey(0.8f + 0.07f * (grain - 0.5f) + 0.02f * Drift(uv, 8, 19));
}

}  // namespace

PaintDesign PaintDesign::FromData(const DataNode& data) {
    data.AllowOnly({"finish", "shimmer", "grain"});
    PaintDesign design;
    data.Read("finish", design.finish);
    data.Read("shimmer", design.shimmer);
    data.Read("grain", design.grain);
    if (design.grain < 0.25f || design.grain > 4) data["grain"].Fail("expected 0.25 to 4");
    return design;
}

TextureSlot PaintFinishTexture(const PaintDesign& design) {
    const Vec2 repeats = kBodyRepeats * design.grain;
    switch (design.finish) {
        case PaintFinish::Solid: return {GeneratedTexture("Paint Solid", 4, 4, [](Vec2) { return kWhite; })};
        case PaintFinish::Metallic:
            return {GeneratedTexture("Paint Flakes", kFinishSide, kFinishSide, Flakes), repeats};
        case PaintFinish::Satin: return {GeneratedTexture("Paint Satin", kFinishSide, kFinishSide, Satin), repeats};
        case PaintFinish::Pearl: {
            const Pixel tint = Pixel::From(design.shimmer);
            const std::string name = fmt::format("Paint Pearl {:02X}{:02X}{:02X}", tint.r, tint.g, tint.b);
            // Its clouds are broad: a quarter of the flakes' repeats.
            return {GeneratedTexture(name, kFinishSide, kFinishSide, Pearl(design.shimmer)), repeats / 4.0f};
        }
    }
    return {};
}

MaterialPtr PaintMaterial(const PaintDesign& design, Color color) {
    auto paint = std::make_shared<Material>("paint", Shader::CarPaint, color);
    paint->Set(Material::kMainTexture, PaintFinishTexture(design));
    return paint;
}

}  // namespace polvera::art
