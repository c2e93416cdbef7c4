/*
 * Draws the cards and the car front from vector shapes in a 100 by 100 square. A card kind picks a
 * colour and an emblem function from one table; the upright card is painted from that colour, and
 * the emblem is then scaled down onto it. Shapes are laid from back to front, so later ones hide
 * parts of earlier ones, and a clip sits between a Save and its Restore so that it does not reach
 * what follows.
 */
#include "art/pictures/cards.h"

#include "art/pictures/currencies.h"
#include "art/pictures/drawing.h"

namespace polvera::art {
namespace {

constexpr Color kEnamel = Color::Hex(0xF2F5FF);
constexpr float kEmblemLine = 3.2f;

// The outline goes down first, so the fill covers whatever part of it lies inside the shape. The
// gradient spans the shape's own extent, so a small part runs from light to dark just as a large
// one does.
void Enamel(Picture& picture, const Path& shape, Color color = kEnamel) {
    Outline(picture, shape, kEmblemLine);
    picture.Fill(shape, Downwards(shape.Extent(), {Lighter(color, 0.4f), color, Darker(color, 0.3f)}));
}

// The copy takes x to 100 - x, so a half must be given in the 100 unit square: a rectangle from 6
// to 24 gets a twin from 76 to 94.
Path Mirrored(Path half) {
    return half.Append(half.Scaled({-1, 1}).Moved({100, 0}));
}

void CarEmblem(Picture& picture) {
    DrawCarFront(picture, kEnamel);
}

void PaintEmblem(Picture& picture) {
    picture.Fill(Path::Parse("M48 15L96 -2Q106 20 96 42Z"),
                 Brush::Linear({48, 0}, {104, 0}, {{0, kWhite}, {1, kWhite.WithAlpha(0.15f)}}));
    Enamel(picture, Path::Rectangle({{31, 8}, {47, 26}}, 3), kGold);
    Enamel(picture, Path::Parse("M16 42C16 19 62 19 62 42V91Q62 97 56 97H22Q16 97 16 91Z"));
    picture.Fill(Path::Rectangle({{16, 44}, {62, 86}}), kInk);
    picture.Fill(Path::Parse("M39 48C44 57 51 63 51 70C51 86 27 86 27 70C27 63 34 57 39 48Z"), kGold);
}

void DecalEmblem(Picture& picture) {
    Enamel(
        picture,
        Path::Parse(
            "M50 97C10 97 6 60 24 36Q25 48 33 51C28 30 40 12 58 2C54 20 64 28 68 42Q75 37 76 26C98 56 92 97 50 97Z"));
    const Path core = Path::Parse("M50 90C30 90 28 74 35 63Q39 70 44 69Q42 54 52 43C53 58 68 64 68 75Q67 90 50 90Z");
    picture.Fill(core, Downwards(core.Extent(), {kGold, kHotPink}));
}

void RimEmblem(Picture& picture) {
    DrawRim(picture, {50, 50}, 45, kEnamel);
}

void WindowEmblem(Picture& picture) {
    Enamel(picture, Path::Parse("M19 20Q50 11 81 20L98 76Q50 92 2 76Z"));
    const Path glass = Path::Parse("M25 27Q50 20 75 27L88 71Q50 82 12 71Z");
    picture.Fill(glass, Downwards(glass.Extent(), {kInk, Color::Hex(0x1F6FC0)})).Save().Clip(glass);
    picture.Fill(Path::Parse("M52 15H69L37 85H20ZM75 15H81L49 85H43Z"), kWhite.WithAlpha(0.75f)).Restore();
}

void CaliperEmblem(Picture& picture) {
    constexpr Vec2 kHub{47, 54};
    Enamel(picture, Path::Circle(kHub, 41));
    for (float angle = 0; angle < 360; angle += 30) picture.Fill(Path::Circle(Around(kHub, 30, angle), 3), kRubber);
    picture.Fill(Path::Circle(kHub, 18), kInk).Stroke(Path::Circle(kHub, 9), kSteel, 5);
    const Path caliper = Path::Arc(kHub, 37, 8, 88);
    // The same arc is stroked twice, 29 wide in ink and 22 wide in red, which leaves a dark rim of
    // 3.5 units all round, at the rounded ends too.
    picture.Stroke(caliper, kInk, 29, LineEnds::Round);
    picture.Stroke(caliper, Downwards(caliper.Extent(), {Color::Hex(0xFF6A5A), Color::Hex(0xE0142E)}), 22,
                   LineEnds::Round);
    picture.Stroke(Path::Arc(kHub, 38, 25, 71), kWhite, 4, LineEnds::Round);
}

void CamberEmblem(Picture& picture) {
    Enamel(picture, Path::Rectangle({{25, 46}, {75, 55}}), kGold);
    Enamel(picture, Path::Circle({50, 50}, 9), kGold);
    for (const float side : {-1.0f, 1.0f}) {
        // The side sets both the place and the turn: centres at x 21 and 79, turned by 15 and -15,
        // so the wheels mirror each other. They come after the axle and hide its ends.
        Inset(picture, {50 + side * 29, 48}, 1, -side * 15, [](Picture& wheel) {
            Enamel(wheel, Path::Rectangle({{38, 15}, {62, 85}}, 8));
            for (const float x : {46.0f, 54.0f})
                wheel.Stroke(Path::Line({x, 21}, {x, 79}), kRubber, 2.6f, LineEnds::Round);
        });
    }
    picture.Fill(Path::Rectangle({{2, 88}, {98, 94}}, 3), kInk);
}

void SuspensionEmblem(Picture& picture) {
    Inset(picture, {50, 50}, 1.05f, 30, [](Picture& strut) {
        Enamel(strut, Path::Rectangle({{43, 8}, {57, 92}}), kSteel);
        for (const float y : {3.0f, 97.0f}) {
            Enamel(strut, Path::Circle({50, y}, 9));
            strut.Fill(Path::Circle({50, y}, 4), kInk);
        }
        // Four coils, at y 32, 46, 60 and 74. Each is finished before the next, and its 14 wide
        // ink under 8 wide enamel leaves 3 units of dark line on either side, which parts
        // neighbouring coils.
        for (float y = 32; y < 80; y += 14) {
            const Path coil = Path::Line({31, y}, {69, y - 7});
            strut.Stroke(coil, kInk, 14, LineEnds::Round).Stroke(coil, kEnamel, 8, LineEnds::Round);
        }
    });
}

void SpoilerEmblem(Picture& picture) {
    Enamel(picture, Mirrored(Path::Parse("M28 42H36L39 74H29Z")), kSteel);
    Enamel(picture, Path::Parse("M10 84Q12 72 26 70Q50 66 74 70Q88 72 90 84Z"), kRubber);
    picture.Fill(Mirrored(Path::Parse("M17 80L21 75H36V80Z")), kHotPink);
    Enamel(picture, Path::Parse("M8 26Q50 33 92 26V43Q50 51 8 43Z"));
    Enamel(picture, Mirrored(Path::Parse("M1 16L10 19V53L3 48Z")), kGold);
}

void RandomEmblem(Picture& picture) {
    const Path mark = TextPath("?").FittedInto({{0, 0}, {100, 100}});
    picture.Stroke(mark, kInk, 12, LineEnds::Round).Stroke(mark, kGold, 5, LineEnds::Round);
    picture.Fill(mark, Downwards(mark.Extent(), {kWhite, kGold}));
}

struct CardDesign {
    Color color;
    void (*emblem)(Picture&);
};

/// In the order of CardKind.
constexpr CardDesign kCardDesigns[] = {
    {Color::Hex(0xFF2A4D), CarEmblem},     {Color::Hex(0xF23CD0), PaintEmblem},
    {Color::Hex(0xFF8324), DecalEmblem},   {Color::Hex(0x3576FF), RimEmblem},
    {Color::Hex(0x2CD0FF), WindowEmblem},  {Color::Hex(0xFFCE2E), CaliperEmblem},
    {Color::Hex(0x14CDA6), CamberEmblem},  {Color::Hex(0x7BD629), SuspensionEmblem},
    {Color::Hex(0x9A55FF), SpoilerEmblem}, {Color::Hex(0x4B45B0), RandomEmblem},
};

void DrawUprightCard(Picture& picture, CardKind kind) {
    // The kind's number is the index, so the table needs an entry for each CardKind, in the same
    // order: Rim is 3 and finds RimEmblem.
    const auto& [color, emblem] = kCardDesigns[std::size_t(kind)];
    const Path card = Path::Rectangle({{15, 5}, {85, 95}}, 7);
    const Path face = Path::Polygon({{28, 9}, {81, 9}, {81, 82}, {72, 91}, {19, 91}, {19, 18}}, 3);
    Emboss(picture, card, Lighter(color, 0.7f));
    picture.Save().Clip(face).Fill(
        Brush::Radial({50, 40}, 58, {{0, Lighter(color, 0.35f)}, {0.5f, color}, {1, Darker(color, 0.5f)}}));
    picture.Fill(Path::Parse("M58 5H78L32 95H12ZM83 5H89L43 95H37Z"), kWhite.WithAlpha(0.14f));
    picture.Fill(Path::Rectangle({{15, 78}, {85, 95}}), Darker(color, 0.85f));
    picture.Fill(Chequers({{19, 78}, {81, 91}}, 14, 3),
                 Brush::Linear({19, 0}, {78, 0}, {{0, Lighter(color, 0.7f)}, {1, color.WithAlpha(0)}}));
    // Still inside the clip, so only the inner half of this line shows, 0.8 units; Restore then
    // frees the emblem from the face.
    picture.Stroke(face, Darker(color, 0.8f), 1.6f).Restore();
    // At 0.56 the emblem's square of 100 units takes up 56, from y 16 to 72, which keeps it above
    // the strip that starts at 78.
    Inset(picture, {50, 44}, 0.56f, 0, emblem);
}

}  // namespace

void DrawCarFront(Picture& picture, Color paint) {
    // Tyres and mirrors come before the body, which hides their inner parts; the tyres reach down
    // to 85 and the body to 78, so 7 units stay in view.
    Enamel(picture, Mirrored(Path::Rectangle({{6, 60}, {24, 85}}, 4)), kRubber);
    Enamel(picture, Mirrored(Path::Rectangle({{4, 35}, {16, 41}}, 3)), paint);
    Enamel(picture,
           Path::Parse("M28 20Q50 16 72 20Q76 22 84 42Q97 47 97 58V74L92 78H8L3 74V58Q3 47 16 42Q24 22 28 20Z"), paint);
    const Path glass = Path::Parse("M30 24Q50 21 70 24L78 41Q50 39 22 41Z");
    picture.Fill(glass, Downwards(glass.Extent(), {kInk, Color::Hex(0x2A4C8C)})).Save().Clip(glass);
    picture.Fill(Path::Parse("M50 20H61L49 42H38Z"), kWhite.WithAlpha(0.3f)).Restore();
    picture.Stroke(Mirrored(Path::Parse("M28 44L37 54")), Darker(paint, 0.5f), 1.4f);
    picture.Fill(Mirrored(Path::Parse("M8 50L30 54L35 61L9 59ZM8 65L22 67L20 74H10Z")), kInk);
    picture.Fill(Mirrored(Path::Parse("M11 53L28 56L30 58.5L11 57Z")), Color::Hex(0xBFF3FF));
    picture.Fill(Path::Parse("M33 64H67L75 76H25Z"), kInk);
    picture.Stroke(Path::Parse("M35 68H65M32 72H68"), Lighter(kRubber, 0.2f), 1.2f);
}

void DrawCard(Picture& picture, CardKind kind) {
    // Tilted by 6 degrees, a card of 70 by 90 units stands about 97 high; the factor of 0.97
    // brings it to about 94.
    Inset(picture, {50, 50}, 0.97f, 6, [kind](Picture& card) { DrawUprightCard(card, kind); });
}

void DrawCards(Picture& picture) {
    Inset(picture, {33, 52}, 0.66f, -20, [](Picture& card) { DrawUprightCard(card, CardKind::Rim); });
    Inset(picture, {67, 52}, 0.66f, 20, [](Picture& card) { DrawUprightCard(card, CardKind::Caliper); });
    Inset(picture, {50, 50}, 0.78f, 0, [](Picture& card) { DrawUprightCard(card, CardKind::Car); });
}

}  // namespace polvera::art
