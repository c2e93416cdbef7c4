/*
 * Draws shapes on canvases of a few pixels and judges them by which pixels have an alpha above
 * zero. Drawing positions count from the bottom left while the stored rows count from the top, and
 * the small helpers here bridge the two. The plain tests need no engine; the last one does,
 * because it puts the canvas on the developer overlay.
 */
#include "game/car/telemetry/texture_canvas.h"

#include "support/engine_test.h"

namespace polvera {
namespace {

/// Whether the pixel, counted from the bottom left, has been drawn on.
bool Lit(const TextureCanvas& canvas, int x, int y) {
    // Flips the row: on a canvas 10 high, y 0 is stored row 9.
    return canvas.Pixels().At(x, canvas.pixelsHt - 1 - y).a > 0;
}

// Counts by alpha alone, so the exact totals below depend on a new canvas starting out fully
// transparent.
int LitCount(const TextureCanvas& canvas) {
    return int(std::ranges::count_if(canvas.Pixels().pixels, [](Pixel pixel) { return pixel.a > 0; }));
}

TEST(TextureCanvasTest, EachShapeCoversItsPixels) {
    struct Case {
        const char* name;
        std::function<void(TextureCanvas&)> draw;
        int count;
    };
    // Line ends are included, so 0 to 9 is 10 pixels. The pen's two strokes of 5 share a corner:
    // 9. The grid has 2 columns and 2 rows of 10 with 4 crossings: 36. The function fills rows 0
    // to 5: 60. The clip area includes its far edges, 4 by 2 pixels, giving 8, whereas FillRect of
    // 4 by 3 covers just 12.
    const Case cases[] = {
        {"solid line", [](TextureCanvas& c) { c.Line(0, 0, 9, 0); }, 10},
        {"dotted line",
         [](TextureCanvas& c) {
             c.lineType = TextureCanvas::LineType::Dotted;
             c.Line(0, 0, 9, 0);
         },
         2},
        {"dashed line",
         [](TextureCanvas& c) {
             c.lineType = TextureCanvas::LineType::Dashed;
             c.Line(0, 0, 9, 9);
         },
         5},
        {"pen", [](TextureCanvas& c) { c.MoveTo(0, 0), c.LineTo(0, 4), c.LineTo(4, 4); }, 9},
        {"rectangle", [](TextureCanvas& c) { c.FillRect(0, 0, 4, 3); }, 12},
        {"cross", [](TextureCanvas& c) { c.Cross(5, 5, 4); }, 9},
        {"grid every 5", [](TextureCanvas& c) { c.Grid(5, 5); }, 36},
        {"function filled to the bottom", [](TextureCanvas& c) { c.SolidFunction([](float) { return 5; }); }, 60},
        {"clipped", [](TextureCanvas& c) { c.SetClipArea(2, 2, 3, 1), c.FillRect(0, 0, 10, 10); }, 8},
    };
    for (const Case& each : cases) {
        // A new canvas for each case keeps line types, clip areas and pixels from leaking into the
        // next.
        TextureCanvas canvas(10, 10);
        each.draw(canvas);
        EXPECT_EQ(LitCount(canvas), each.count) << each.name;
    }
}

TEST(TextureCanvasTest, UnitsMapToPixelsRoundingHalvesToEven) {
    TextureCanvas canvas(10, 10);
    // 20 units over 10 pixels makes 2 units a pixel, so -9 lands on 0.5 and goes to 0, while -7
    // lands on 1.5 and goes to 2.
    canvas.SetCanvasRect(-10, -10, 20, 20);
    canvas.Dot(0, 0);
    canvas.Dot(-9, -10);  // 0.5 of a pixel
    canvas.Dot(-7, -10);  // 1.5
    EXPECT_TRUE(Lit(canvas, 5, 5));
    EXPECT_TRUE(Lit(canvas, 0, 0));
    EXPECT_TRUE(Lit(canvas, 2, 0));
    EXPECT_EQ(LitCount(canvas), 3);
}

TEST(TextureCanvasTest, CirclesAreRoundAndOutlinesClosed) {
    TextureCanvas filled(11, 11), outline(11, 11);
    filled.Circle(5, 5, 4);
    outline.Circumference(5, 5, 4);
    for (int x = 0; x < 11; ++x) {
        for (int y = 0; y < 11; ++y) {
            const float distance = Length(Vec2(x - 5, y - 5));
            // Pixels between 3.5 and 4.6 from the centre may go either way, which leaves the edge
            // of the disc to the rasteriser.
            if (distance <= 3.5f) {
                EXPECT_TRUE(Lit(filled, x, y)) << x << "," << y;
            }
            if (distance > 4.6f) {
                EXPECT_FALSE(Lit(filled, x, y)) << x << "," << y;
            }
            if (Lit(outline, x, y)) {
                EXPECT_NEAR(distance, 4, 0.9f) << x << "," << y;
            }
        }
    }
    // Closed: each row and column through the middle crosses it on both sides.
    EXPECT_TRUE(Lit(outline, 1, 5) && Lit(outline, 9, 5) && Lit(outline, 5, 1) && Lit(outline, 5, 9));
    EXPECT_FALSE(Lit(outline, 5, 5));
}

TEST(TextureCanvasTest, BlendsByAlphaAndSavesAndRestoresItsPixels) {
    TextureCanvas canvas(4, 4);
    canvas.Clear(Color(0, 0, 0, 1));
    canvas.Save();
    canvas.alphaBlend = true;
    canvas.alpha = 0.5f;
    canvas.Dot(1, 1);
    // The dot at (1, 1) is stored in row 4 - 1 - 1 = 2. Half of full red over black is 127.5,
    // hence 128 give or take 1, and the pixel stays opaque.
    const Pixel blended = canvas.Pixels().At(1, 2);
    EXPECT_NEAR(blended.r, 128, 1);
    EXPECT_EQ(blended.a, 255);
    canvas.Restore();
    EXPECT_EQ(canvas.Pixels().At(1, 2), Pixel::From(Color(0, 0, 0, 1)));

    canvas.SetCanvasRect(0, 0, 1, 1);
    canvas.alpha = -1;
    canvas.alphaBlend = false;
    canvas.Function([](float x) { return x; });
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(Lit(canvas, x, x) || Lit(canvas, x, std::max(0, x - 1))) << x;
}

}  // namespace
}  // namespace polvera

namespace polvera {
namespace {

using TextureCanvasDrawTest = EngineTest;

TEST_F(TextureCanvasDrawTest, ShowsItsPixelsInTheOverlayUntilItsTextureIsDestroyed) {
    TextureCanvas canvas(8, 8);
    canvas.Circle(4, 4, 3);
    canvas.GUIDraw(10, 10);
    EXPECT_TRUE(canvas.HasTexture());
    EXPECT_FALSE(DevOverlay::Get().IsEmpty());
    // Gives up the texture while the canvas object itself lives on.
    canvas.DestroyTexture();
    EXPECT_FALSE(canvas.HasTexture());
}

}  // namespace
}  // namespace polvera
