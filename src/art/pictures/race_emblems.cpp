/*
 * Draws, for a race type, a round badge and a striped tile background in one shared colour. Both
 * public functions go through RaceSprite, which looks the name up in kRaceDesigns and hands
 * VectorSprite a callback bound to the matching row. The row carries the colour and the function
 * that paints the emblem; the badge uses both, the background only the colour. Emblems are laid
 * out in a square of 100 units and build up from back to front, so the order of calls decides what
 * covers what.
 */
#include "art/pictures/race_emblems.h"

#include "art/pictures/drawing.h"

namespace polvera::art {
namespace {

constexpr Color kChalk = Color::Hex(0xF2F5FF);

void BoldLine(Picture& picture, const Path& line, Color color, float width) {
    // The ink goes down first and 5 wider, leaving a rim of 2.5 on each side: a line of width 9
    // lies on ink of width 14.
    picture.Stroke(line, kInk, width + 5, LineEnds::Round).Stroke(line, color, width, LineEnds::Round);
}

void DrawCarFromAbove(Picture& picture) {
    // Wheels come before the body, which then hides their inner parts. The front pair, at y 25, is
    // steered by -28 while the rear pair stays straight.
    for (const Vec2& wheel : {Vec2(26, 25), Vec2(74, 25), Vec2(26, 76), Vec2(74, 76)}) {
        Inset(picture, wheel, 1, wheel.y < 50 ? -28 : 0, [](Picture& tyre) {
            tyre.Fill(Path::Rectangle({{43, 38}, {57, 62}}, 4), kInk);
        });
    }
    Emboss(picture, Path::Parse("M27 16Q28 2 50 2Q72 2 73 16L74 88Q73 97 50 97Q27 97 26 88Z"), kChalk, 3.6f);
    picture.Fill(Path::Parse("M43 3H48V96H43ZM52 3H57V96H52Z"), kHotPink);
    picture.Fill(Path::Parse("M30 34Q50 24 70 34L65 49Q50 45 35 49ZM35 68H65L68 79Q50 84 32 79Z"), kInk);
    picture.Fill(Path::Rectangle({{22, 88}, {78, 96}}, 2), kInk);
}

void ClassicEmblem(Picture& picture) {
    const Brush rubber = Brush::Linear({40, 70}, {56, 102}, {{0, kInk}, {1, kInk.WithAlpha(0)}});
    picture.Stroke(Path::Parse("M30 42Q8 80 48 102M43 62Q40 84 70 94"), rubber, 7, LineEnds::Round);
    // x, y and radius
    constexpr Vec3 kPuffs[] = {{21, 42, 11}, {12, 56, 9}, {26, 58, 12}, {39, 67, 10}, {21, 72, 7}};
    for (const Vec3& puff : kPuffs) {
        const Path ball = Path::Circle(Vec2(puff), puff.z);
        picture.Fill(ball, Downwards(ball.Extent(), {kWhite, Lighter(kHotPink, 0.65f)}));
    }
    Inset(picture, {58, 40}, 0.72f, 58, DrawCarFromAbove);
}

void SlalomEmblem(Picture& picture) {
    BoldLine(picture, Path::Parse("M40 94C88 86 88 60 52 55C14 50 16 22 54 17"), kChalk, 9);
    // Drawn after the line so that the arrowhead covers its round end at (54, 17).
    Emboss(picture, Path::Polygon({{50, 2}, {76, 14}, {54, 31}}, 2), kChalk, 2.5f);
    Emboss(picture, Path::Circle({44, 37}, 7), kHotPink, 2.5f);
    Emboss(picture, Path::Circle({53, 73}, 7), kGold, 2.5f);
}

void ConeEmblem(Picture& picture) {
    Inset(picture, {52, 48}, 0.92f, 14, [](Picture& cone) {
        constexpr Color kOrange = Color::Hex(0xFF6A1A);
        Emboss(cone, Path::Polygon({{20, 74}, {80, 74}, {90, 91}, {10, 91}}, 4), Darker(kOrange, 0.3f), 3);
        const Path body = Path::Parse("M43 8Q50 3 57 8L75 78Q50 89 25 78Z");
        Emboss(cone, body, kOrange, 3);
        // The bands are drawn wider than the cone and trimmed by the clip, which also holds for
        // the shading below until Restore.
        cone.Save().Clip(body).Stroke(Path::Parse("M20 26Q50 40 80 26M15 52Q50 70 85 52"), kWhite, 12);
        cone.Fill(Path::Parse("M53 0H90V90H61Z"), kInk.WithAlpha(0.16f)).Restore();
    });
    picture.Stroke(Path::Parse("M27 42L13 36M32 28L22 17M23 55L11 57"), kWhite, 4.5f, LineEnds::Round);
}

void PerfectDriftEmblem(Picture& picture) {
    constexpr Color kGem = Color::Hex(0x8FEBFF);
    Emboss(picture, Path::Polygon({{27, 20}, {73, 20}, {92, 43}, {50, 92}, {8, 43}}, 2), kGem, 2.8f);
    picture.Fill(Path::Parse("M27 21L33 43H10ZM50 21L67 43H33Z"), kWhite.WithAlpha(0.9f));
    picture.Fill(Path::Parse("M33 43H67L50 90Z"), kWhite.WithAlpha(0.4f));
    picture.Fill(Path::Parse("M67 43H90L50 90ZM50 21H73L67 43Z"), Color::Hex(0x2A7BE0, 0.55f));
    Sparkle(picture, {76, 21}, 15);
}

void FreeEmblem(Picture& picture) {
    const Path loop = Path::Parse("M50 50C62 28 89 26 89 50C89 74 62 72 50 50C38 28 11 26 11 50C11 74 38 72 50 50Z");
    // One path stroked four times, each narrower than the last. Widths 21, 16, 10.5 and 2 leave
    // 2.5 of ink and 2.75 of chalk showing on either side of the road.
    picture.Stroke(loop, kInk, 21, LineEnds::Round).Stroke(loop, kChalk, 16, LineEnds::Round);
    picture.Stroke(loop, Darker(kRubber, 0.2f), 10.5f, LineEnds::Round).Stroke(loop, kGold, 2);
}

/// Waves a flag that is drawn in the unit square.
Vec2 InTheWind(Vec2 point) {
    // The sine is zero at x 0, 0.5 and 1, so the corners only slant: (0, 0) lands on (28, 15) and
    // (1, 1) on (81, 67). Between them the cloth shifts by up to 5 in y.
    return {28 + 60 * point.x - 7 * point.y, 15 + 45 * point.y + 7 * point.x - 5 * std::sin(point.x * kTwoPi)};
}

/// `taper` is how much of its height the cloth has lost at the far end.
Path Cloth(float taper) {
    std::vector<Vec2> hem;
    // Out along one edge and back along the other, so the outline does not cross itself. Each edge
    // gives up half the taper: with 1 both meet at y 0.5 in a point, with 0 the cloth stays a full
    // rectangle.
    for (int i = 0; i <= 20; ++i) hem.emplace_back(float(i) / 20, taper * float(i) / 40);
    for (int i = 20; i >= 0; --i) hem.emplace_back(float(i) / 20, 1 - taper * float(i) / 40);
    return Path::Polygon(hem).Mapped(InTheWind);
}

void ChequeredFlagEmblem(Picture& picture) {
    Outline(picture, Cloth(0), 2.8f);
    picture.Fill(Cloth(0), kWhite).Save().Clip(Cloth(0));
    // The chequers pass through the same mapping as the cloth, so they follow its wave.
    picture.Fill(Chequers({Vec2(0), Vec2(1)}, 5, 4).Mapped(InTheWind), kInk);
    picture.Fill(Brush::Linear({40, 0}, {80, 6}, {{0, kClear}, {0.5f, kInk.WithAlpha(0.3f)}, {1, kClear}})).Restore();
    // Stroked after Restore, or the clip would cut away the outer half of this edge.
    picture.Stroke(Cloth(0), kWhite, 1.2f);
    BoldLine(picture, Path::Line({28, 11}, {17, 84}), kGold, 5);
}

void CaptureFlagEmblem(Picture& picture) {
    picture.Stroke(Ellipse({34, 80}, {21, 7.5f}), kWhite, 4);
    Inset(picture, {61, 47}, 0.95f, 4, [](Picture& flag) {
        Emboss(flag, Cloth(1), kHotPink, 2.8f);
        flag.Fill(StarPath({42, 36}, 11), kWhite);
        BoldLine(flag, Path::Line({27, 11}, {23, 86}), kChalk, 5);
    });
}

struct RaceDesign {
    std::string_view raceType;
    Color color;
    // Paints in the 100 unit square, which DrawRaceBadge then shrinks to 0.76.
    void (*emblem)(Picture&);
};

// Sprites keep pointers to these rows, so the table must outlive them, as a constant at namespace
// scope does.
constexpr RaceDesign kRaceDesigns[] = {
    {"CLASSIC", kHotPink, ClassicEmblem},
    {"SLALOM", Color::Hex(0x2F8CFF), SlalomEmblem},
    {"CONE", Color::Hex(0xFFAE22), ConeEmblem},
    {"PERFECT_DRIFT", Color::Hex(0x9A4DFF), PerfectDriftEmblem},
    {"FREE", Color::Hex(0x35CF5E), FreeEmblem},
    {"RACE", Color::Hex(0xFF4A2E), ChequeredFlagEmblem},
    {"CAPTUREFLAG", Color::Hex(0x14C8D4), CaptureFlagEmblem},
};

void DrawRaceBadge(Picture& picture, const RaceDesign& design) {
    const Color color = design.color;
    const Path face = Path::Circle({50, 50}, 42.5f);
    Emboss(picture, Path::Circle({50, 50}, 47), Lighter(color, 0.55f));
    picture.Save().Clip(face).Fill(
        Brush::Radial({50, 32}, 62, {{0, Lighter(color, 0.2f)}, {0.45f, color}, {1, Darker(color, 0.65f)}}));
    picture.Fill(Path::Parse("M58 5H78L32 95H12ZM83 5H89L43 95H37Z"), kWhite.WithAlpha(0.12f));
    // Still under the clip, so only the inner half of this stroke shows. Restore must precede the
    // emblem, whose corners may reach past the face.
    picture.Stroke(face, Darker(color, 0.8f), 2).Restore();
    Inset(picture, {50, 50}, 0.76f, 0, design.emblem);
}

void DrawRaceGradient(Picture& picture, const RaceDesign& design) {
    const Color color = design.color;
    picture.Fill(Brush::Linear({60, 200}, {260, -20},
                               {{0, Lerp(kInk, color, 0.12f)}, {0.55f, Darker(color, 0.55f)}, {1, color}}));
    // Each stripe leans 36 to the left over the full height of 180, which keeps them parallel.
    const Path stripes = Path::Parse("M220 0H262L226 180H184ZM272 0H290L254 180H236ZM298 0H304L268 180H262Z");
    picture.Fill(stripes, Downwards(picture.Area(), {kWhite.WithAlpha(0.16f), kWhite.WithAlpha(0)}));
}

SpritePtr RaceSprite(std::string_view raceType, Vec2 size, void (*draw)(Picture&, const RaceDesign&)) {
    // The match is exact, including case. The callback captures the row and not `raceType`, so the
    // caller's text need only last for this call.
    const RaceDesign* design = std::ranges::find(kRaceDesigns, raceType, &RaceDesign::raceType);
    if (design == std::end(kRaceDesigns)) return nullptr;
    return VectorSprite(size, [draw, design](Picture& picture) { draw(picture, *design); });
}

}  // namespace

SpritePtr RaceEmblem(std::string_view raceType) {
    return RaceSprite(raceType, {100, 100}, DrawRaceBadge);
}

SpritePtr RaceGradient(std::string_view raceType) {
    // The size must agree with the coordinates in DrawRaceGradient, whose stripes end at y 180.
    return RaceSprite(raceType, {320, 180}, DrawRaceGradient);
}

}  // namespace polvera::art
