/*
 * Makes the pictures for the garage's wall, floor and sign. Wall and floor are colour functions of
 * a point in 0..1, while the sign is drawn as layers of lettering.
 */
#include "art/garage/garage_textures.h"

#include "art/noise.h"
#include "art/picture/lettering.h"
#include "art/picture/picture.h"
#include "art/texture/generate.h"

namespace polvera::art {
namespace {

/// The fans of light that three lamps at the top of a wall throw down it.
float LampWash(Vec2 uv) {
    const float drop = 0.93f - uv.y;
    if (drop <= 0) return 0;
    float wash = 0;
    for (const float lamp : {0.2f, 0.5f, 0.8f}) {
        // The fan widens with the root of the drop: 0.02 at the lamp, 0.105 at a drop of 0.25.
        const float spread = 0.02f + 0.17f * std::sqrt(drop);
        wash += std::exp(-Square(Square((uv.x - lamp) / spread))) * std::exp(-3.2f * drop);
    }
    return wash * SmoothStep(0, 1, drop * 25);
}

Color WallColor(Vec2 uv) {
    // The shift of 0.008 splits a joint between the wall's left and right edges, so two
    // neighbouring walls make up a whole one.
    const bool isJoint = Wrap(uv.x * 6 + 0.008f, 1) < 0.016f || Wrap(uv.y * 4, 1) < 0.016f;
    const float mottle = 0.9f + 0.2f * FractalNoise(uv * Vec2(14, 7), 3, 5);
    const float corners = Lerp(0.6f, 1, 7 * std::min({uv.x, 1 - uv.x, uv.y}));
    const float shade = mottle * corners * (isJoint ? 0.62f : 1);
    return Lerp(Color::Hex(0x1D2238), Color::Hex(0x8496C4), LampWash(uv)) * Color{shade, shade, shade};
}

Bitmap PaintSign(Color neon, int width, int height) {
    Picture picture({400, 100}, width, height);
    const Path name = TextPath("POLVERA", {.letterSpacing = 0.07f}).FittedInto(picture.Area(22));
    // Black adds nothing in the additive material, so just the lettering shows. The layers go from
    // wide glow to narrow core.
    picture.Fill(kBlack).Glow(name, neon, 21).Glow(name, neon, 6);
    picture.Fill(name, neon * Color{0.6f, 0.6f, 0.6f}).Stroke(name, neon, 3.6f, LineEnds::Round);
    picture.Stroke(name, Lerp(neon, kWhite, 0.88f), 1.6f, LineEnds::Round);
    return picture.ToBitmap();
}

}  // namespace

std::shared_ptr<Texture> GarageWallTexture() {
    return GeneratedTexture("Garage Wall", 512, 256, WallColor, {.repeats = false});
}

std::shared_ptr<Texture> GarageFloorTexture() {
    return GeneratedTexture("Garage Floor", 128, 128, [](Vec2 uv) {
        // Joints on two sides are enough, as the next slabs close the other two.
        const float shade = std::min(uv.x, uv.y) < 0.015f ? 0.45f : 1;
        return Color{shade, shade, shade};
    });
}

std::shared_ptr<Texture> GarageSignTexture(Color neon) {
    constexpr int kWidth = 1024, kHeight = 256;
    return std::make_shared<BitmapTexture>(
        kWidth, kHeight, [neon] { return PaintSign(neon, kWidth, kHeight); }, TextureOptions{.repeats = false});
}

}  // namespace polvera::art
