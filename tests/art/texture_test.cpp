/*
 * Checks generated textures by their pixels: that they are shared and painted late, that tiling
 * ones wrap without a seam, and that billboards are clear towards their corners. PixelsOf is the
 * way in for all three tests, and asking for pixels is what sets the painting off.
 */
#include "art/texture/effects.h"
#include "art/texture/generate.h"
#include "art/texture/ground.h"
#include "support/engine_test.h"

namespace polvera::art {
namespace {

using GeneratedTextures = EngineTest;

// The cast is to a reference, so a texture of another kind throws std::bad_cast instead of giving
// null.
const Bitmap& PixelsOf(const std::shared_ptr<Texture>& texture) {
    return dynamic_cast<BitmapTexture&>(*texture).Pixels();
}

TEST_F(GeneratedTextures, AreSharedAndPaintedOnceWhenFirstNeededWithVUpwards) {
    int samples = 0;
    // The comma operator counts the call, then yields the colour.
    const Pattern ramp = [&](Vec2 uv) { return ++samples, Color{uv.x, uv.y, 0}; };
    const auto texture = GeneratedTexture("Ramp", 4, 2, ramp);
    EXPECT_EQ(GeneratedTexture("Ramp", 4, 2, ramp), texture);
    EXPECT_EQ(texture->Size(), Vec2(4, 2));
    EXPECT_EQ(samples, 0);
    // Patterns are sampled at pixel centres: the first is at u = 0.5 / 4 = 0.125, and being in the
    // top row, at v = 1 - 0.5 / 2 = 0.75.
    EXPECT_EQ(PixelsOf(texture).At(0, 0), Pixel::From({0.125f, 0.75f, 0}));
    EXPECT_EQ(PixelsOf(texture).At(3, 1), Pixel::From({0.875f, 0.25f, 0}));
    // Four by two pixels, sampled once each: reading the second pixel painted nothing again.
    EXPECT_EQ(samples, 8);
}

TEST_F(GeneratedTextures, ThatRepeatHaveNoSeam) {
    for (const auto& texture : {AsphaltTexture(), ConcreteTexture(), GrassTexture(), TyreMarkTexture()}) {
        const Bitmap bitmap = PixelsOf(texture).Halved();  // evens out the grain
        const auto step = [&](int from, int to) {
            int sum = 0;
            for (int x = 0; x < bitmap.width; ++x) {
                const Pixel a = bitmap.At(x, from), b = bitmap.At(x, to);
                sum += std::abs(a.g - b.g) + std::abs(a.a - b.a);
            }
            return sum;
        };
        int greatest = 0;
        // The greatest step between neighbouring rows sets the limit for the step from the last
        // row back to the first.
        for (int y = 1; y < bitmap.height; ++y) greatest = std::max(greatest, step(y - 1, y));
        EXPECT_LE(step(bitmap.height - 1, 0), greatest);
    }
}

TEST_F(GeneratedTextures, ForBillboardsAreClearWhereTheOctagonEnds) {
    for (const auto& [texture, side] : {std::pair{SmokeTexture(), kSmokeSheetSide}, {GlowTexture(), 1}}) {
        const Bitmap& bitmap = PixelsOf(texture);
        const int frame = bitmap.width / side;
        int inside = 0, outside = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // The remainder finds the place within one frame of the sheet; the frame's centre
                // is at radius 0 and the middle of its side at radius 1.
                const float radius = Length((Vec2(x % frame, y % frame) + 0.5f) / float(frame) * 2.0f - 1.0f);
                int& densest = radius < 0.92f ? inside : outside;
                densest = std::max<int>(densest, bitmap.At(x, y).a);
            }
        }
        EXPECT_GT(inside, 230);
        EXPECT_LE(outside, 1);
    }
}

}  // namespace
}  // namespace polvera::art
