/*
 * Draws small pictures and compares the pixels with patterns that can be read by eye. Most tests
 * use a grid of 4 by 4 units at one pixel to the unit, rendered to text, so a wrong shape shows in
 * the failure message. The others sample single pixels for colour, gradients and glow, or measure
 * the outlines of letters.
 */
#include "art/picture/picture.h"

#include "art/picture/lettering.h"
#include "engine/core/fatal_error.h"
#include "support/picture_test.h"

namespace polvera::art {
namespace {

using VectorPicture = EngineTest;

/// '#' for each pixel that is mostly covered, with '/' between the rows.
std::string Coverage(const Bitmap& bitmap) {
    // Row 0 is the top one. The threshold of 160 out of 255 leaves a half covered pixel, at about
    // 128, as a dot.
    std::string rows;
    for (int y = 0; y < bitmap.height; ++y) {
        if (y > 0) rows += '/';
        for (int x = 0; x < bitmap.width; ++x) rows += bitmap.At(x, y).a > 160 ? '#' : '.';
    }
    return rows;
}

std::string Filled(const Path& path) {
    return Coverage(Picture({4, 4}, 4, 4).Fill(path, kWhite).ToBitmap());
}

TEST_F(VectorPicture, PathDataMeansTheSameInEverySpelling) {
    // The spellings cover commas, relative commands, minus signs that act as separators, pairs
    // that continue a move as lines, curves with straight control points, and a move that starts
    // from the point to which z returned.
    for (const char* data : {"M1 0 L4 0 L4 2 L1 2 Z", "M1,0 4,0 4,2 1,2z", "m1 0h3v2h-3z", "m4 2-3 0 0-2 3 0",
                             "M1 0c1 0 2 0 3 0V2Q2 2 1 2", "M0 0h1v0zm1 0H4v2H1"}) {
        EXPECT_EQ(Filled(Path::Parse(data)), ".###/.###/..../....") << data;
    }
    // The s command mirrors the last control point (1, 3) about the current point (2, 2), which
    // gives (3, 1).
    EXPECT_EQ(Path::Parse("M0 0C0 1 1 3 2 2s1 1 2 0").Steps().back().first, Vec2(3, 1));
    // Refused are a missing command, half a pair, a stray letter, an arc, and a number after Z.
    for (const char* data : {"1 2", "M1", "M1 2 L3 x", "M0 0A1 1 0 0 0 2 2", "M0 0 1 1Z 4"}) {
        EXPECT_THROW(Path::Parse(data), FatalError) << data;
    }
}

TEST_F(VectorPicture, ShapesLieWhereTheyAreSaidTo) {
    EXPECT_EQ(Filled(Path::Circle({2, 2}, 2)), ".##./####/####/.##.");
    EXPECT_EQ(Filled(Path::Arc({2, 2}, 2, 0, 90).LineTo({2, 2})), "..#./..##/..../....");
    EXPECT_EQ(Filled(Path::Slanted({{0, 0}, {4, 4}}, 2)), "..##/.##./.##./##..");
    EXPECT_EQ(Filled(Path::Rectangle({{0, 0}, {4, 4}}, 2)), ".##./####/####/.##.");
    // The 20 by 10 rectangle is scaled by 0.2 to 4 by 2, keeping its proportions, and centred, so
    // rows 1 and 2 are filled.
    EXPECT_EQ(Filled(Path::Rectangle({{10, 10}, {30, 20}}).FittedInto({{0, 0}, {4, 4}})), "..../####/####/....");
}

TEST_F(VectorPicture, ClipsAndTransformsEndAtRestore) {
    Picture picture({4, 4}, 4, 4);
    // The fill has no path of its own, so the clip shapes it. Shift and turn send (x, y) to (4 -
    // y, x), which puts the 3 by 1 strip into the right column, rows 0 to 2.
    picture.Save().Translate({4, 0}).Rotate(90).Clip(Path::Rectangle({{0, 0}, {3, 1}})).Fill(kWhite).Restore();
    // Drawn after the restore, so both use plain coordinates again; the eraser then takes row 1
    // out of the strip.
    picture.Stroke(Path::Line({0, 3.5f}, {2, 3.5f}), kWhite, 1).Erase(Path::Rectangle({{3, 1}, {4, 2}}));
    EXPECT_EQ(Coverage(picture.ToBitmap()), "...#/..../...#/##..");
    EXPECT_THROW(picture.Restore().ToBitmap(), std::logic_error);
}

TEST_F(VectorPicture, ColoursComeOutStraightAndGradientsFollowTheUnits) {
    // The red stays at 255 at half opacity; premultiplied colour would come out as 128.
    EXPECT_EQ(Picture({1, 1}, 1, 1).Fill(kRed.WithAlpha(0.5f)).ToBitmap().At(0, 0), (Pixel{255, 0, 0, 128}));

    const std::vector<Brush::Stop> stops{{0, kRed}, {1, kBlack}};
    const Bitmap linear = Picture({1, 1}, 50, 50).Fill(Brush::Linear({0, 0}, {0, 1}, stops)).ToBitmap();
    // The centre of row 12 is at 12.5 / 50 = 0.25, where three quarters of the red remain: 191.
    EXPECT_NEAR(linear.At(40, 12).r, 191, 2);
    const Bitmap radial = Picture({1, 1}, 50, 50).Fill(Brush::Radial({0.25f, 0.25f}, 0.4f, stops)).ToBitmap();
    // Pixel 22 lies 10 pixels, or 0.2 units, from the centre, half of the radius of 0.4.
    EXPECT_NEAR(radial.At(22, 12).r, 128, 2);
}

TEST_F(VectorPicture, AGlowReachesEquallyFarAtAnyResolution) {
    const SpritePtr sprite = VectorSprite({40, 40}, [](Picture& picture) {
        picture.Glow(Path::Rectangle({{-50, -50}, {20, 90}}), kRed, 12);
    });
    // The same points in units are sampled at both sizes, so a blur measured in pixels would fail
    // at one of them.
    for (const int scale : {1, 4}) {
        const Bitmap bitmap = sprite->source(40 * scale, 40 * scale);
        EXPECT_EQ(bitmap.At(0, 0), Pixel::From(kRed)) << "it does not fade at the picture's edge";
        EXPECT_NEAR(bitmap.At(20 * scale, 0).a, 120, 8);
        EXPECT_NEAR(bitmap.At(25 * scale, 0).a, 28, 8);
        // The edge at 20 and a reach of 12 end the glow at 32.
        EXPECT_EQ(bitmap.At(32 * scale, 0).a, 0);
    }
}

TEST_F(VectorPicture, LettersStandUprightAndIconsAreCheckedAtOnce) {
    const Rect letter = TextPath("H", {.size = 100}).Extent();
    // Text stands on the baseline at y = 0 and y grows downwards, so the top of a letter is
    // negative.
    EXPECT_NEAR(letter.min.y, -71, 1);
    EXPECT_NEAR(letter.max.y, 0, 0.1f);
    EXPECT_LT(TextPath("Ü").Extent().min.y, letter.min.y - 10);
    // Spacing is a share of the text size, and two letters have one gap between them: 0.5 of 100
    // is 50.
    EXPECT_NEAR(TextPath("HH", {.letterSpacing = 0.5f}).Extent().Width(), TextPath("HH").Extent().Width() + 50, 0.1f);

    const Bitmap plus = Icon("plus")->source(24, 24);
    EXPECT_GT(std::min({plus.At(11, 6).a, plus.At(12, 17).a, plus.At(6, 12).a, plus.At(17, 11).a}), 240);
    EXPECT_EQ(plus.At(8, 8).a, 0);
    EXPECT_EQ(Icon("plus"), Icon("plus"));
    // The error comes from asking for the icon, before anything is drawn.
    EXPECT_THROW(Icon("no-such-icon"), FatalError);
}

}  // namespace
}  // namespace polvera::art
