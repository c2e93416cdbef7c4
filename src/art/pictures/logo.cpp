/*
 * Draws the logo from back to front: a skid mark, balls of smoke, the word and then the large 3.
 * The lettering starts as text paths, which LogoLetters slants and fits into boxes and
 * DrawHeavyLetters thickens and outlines.
 */
#include "art/pictures/logo.h"

#include "art/pictures/drawing.h"

namespace polvera::art {
namespace {

/// Wider and more slanted than the type itself.
Path LogoLetters(const Path& text, Rect area) {
    // Y grows downwards, so subtracting a share of it leans the tops to the right.
    return text.Mapped([](Vec2 point) { return Vec2(point.x * 1.15f - point.y * 0.1f, point.y); }).FittedInto(area);
}

/// The V is tucked over the foot of the L.
Path KernedName() {
    const Lettering lettering{.letterSpacing = 0.018f};
    Path name = TextPath("POL", lettering);
    // The extent is measured before VERA joins the path. Starting 4 short of its right edge makes
    // the overlap.
    return name.Append(TextPath("VERA", lettering).Moved({name.Extent().max.x - 4, 0}));
}

void DrawHeavyLetters(Picture& picture, const Path& letters, const Brush& face, Color depth) {
    constexpr float kWeight = 7;
    const Vec2 drop(3, 7);
    // The ink is 20 wide against the face's 7, so (20 - 7) / 2 = 6.5 shows around it. Appending to
    // a copy leaves the caller's path unchanged.
    picture.Stroke(Path(letters).Append(letters.Moved(drop)), kInk, kWeight + 13, LineEnds::Round);
    picture.Fill(letters.Moved(drop), depth).Stroke(letters.Moved(drop), depth, kWeight, LineEnds::Round);
    picture.Fill(letters, face).Stroke(letters, face, kWeight, LineEnds::Round);
}

/// A tyre's track that runs under the word, and fades out to the left.
void DrawSkid(Picture& picture) {
    // Fixed to the logo and not to a block, so that the blocks form one fade.
    const Brush rubber = Brush::Linear({10, 0}, {420, 0}, {{0, kHotPink.WithAlpha(0)}, {1, kHotPink}});
    picture.Fill(Path::Rectangle({{10, 199}, {620, 241}}),
                 Brush::Linear({10, 0}, {260, 0}, {{0, kInk.WithAlpha(0)}, {1, kInk}}));
    for (float x = 14; x < 620; x += 25) {
        const Path block = Path::Parse("M0 0H17L27 15L11 30H-6L10 15Z");
        picture.Fill(block.Moved({x, 205}), rubber);
    }
}

void DrawLogoSmoke(Picture& picture) {
    // x, y and radius
    constexpr Vec3 kPuffs[] = {{770, 150, 12}, {748, 186, 30}, {762, 222, 24}, {588, 230, 14},
                               {612, 226, 22}, {722, 228, 32}, {646, 228, 28}, {684, 238, 27}};
    // Ink goes under the whole cluster first, or outlines would cut across neighbouring balls.
    for (const Vec3& puff : kPuffs) picture.Fill(Path::Circle(Vec2(puff), puff.z + 6), kInk);
    for (const Vec3& puff : kPuffs) {
        const Path ball = Path::Circle(Vec2(puff), puff.z);
        picture.Fill(ball, Downwards(ball.Extent(), {kWhite, kWhite, Color::Hex(0xB4B4E4)}));
    }
}

}  // namespace

void DrawLogo(Picture& picture) {
    DrawSkid(picture);
    DrawLogoSmoke(picture);
    const Path word = LogoLetters(KernedName(), {{16, 70}, {580, 186}});
    // With 10 of ink and 3 of drop, a right edge at 784 reaches 797 of the 800 units.
    const Path three = LogoLetters(TextPath("3"), {{590, 18}, {784, 218}});
    DrawHeavyLetters(picture, word, Downwards(word.Extent(), {kWhite, kWhite, Color::Hex(0xC4CCF0)}),
                     Color::Hex(0x4A3C8C));
    DrawHeavyLetters(picture, three, Downwards(three.Extent(), {Lighter(kGold, 0.3f), Color::Hex(0xFF7A2E), kHotPink}),
                     Darker(kHotPink, 0.8f));
}

}  // namespace polvera::art
