/*
 * Paints three crates and a car bundle in a 100 by 100 square. A crate is made of three facets,
 * and its details are given as shares of a facet from 0 to 1 and then mapped onto it, so they
 * follow its slant. DrawCrate lays down the shadow, the outline and the faces; lock, ribbon, bow
 * and sparkles have to come after it, and the halo before it.
 */
#include "art/pictures/crates.h"

#include "art/pictures/cards.h"
#include "art/pictures/currencies.h"
#include "art/pictures/drawing.h"

namespace polvera::art {
namespace {

// The faces share corners and have to change together: the front runs from 8, 37 by 62, 9 to 70,
// 46, where the side starts, and the side ends at 92, 29, as does the lid's upper edge.
constexpr Facet kCrateFront{{8, 37}, {62, 9}, {0, 43}};
constexpr Facet kCrateSide{{70, 46}, {22, -17}, {0, 43}};
constexpr Facet kCrateLid{{30, 20}, {62, 9}, {-22, 17}};
/// How far down a wall the lid reaches.
constexpr float kLidDepth = 0.27f;

void FillLit(Picture& picture, const Path& shape, Color color) {
    picture.Fill(shape, Downwards(shape.Extent(), {Lighter(color, 0.2f), color, Darker(color, 0.3f)}));
}

/// A wall of a flight case: a sunken, ribbed panel under the lid, with metal corners.
void DrawCrateWall(Picture& picture, const Facet& wall, Color paint, Color trim, Color light) {
    FillLit(picture, wall.Patch(), paint);
    // 8 units as a share of the wall's length, so posts are equally wide on both walls: about 0.13
    // on the front and 0.29 on the side. The ribs are spaced by it too, which gives six on the
    // front and one on the side.
    const float post = 8 / Length(wall.across);
    picture.Fill(wall.Patch({{post, 0.38f}, {1 - post, 0.88f}}), Darker(paint, 0.6f));
    for (float x = post * 1.3f; x < 1 - post * 1.7f; x += post * 0.91f) {
        FillLit(picture, wall.Patch({{x, 0.43f}, {x + post * 0.55f, 0.88f}}), Darker(paint, 0.15f));
    }
    picture.Stroke(Path::Line(wall({0, kLidDepth}), wall({1, kLidDepth})), kInk, 3.6f);
    picture.Stroke(Path::Line(wall({0, kLidDepth}), wall({1, kLidDepth})), light, 1.4f);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // The sign turns each plate into the wall: 1 - 2 * corner is 1 where the corner is 0 and
        // -1 where it is 1, so one path drawn from its own corner serves all four.
        const Vec2 reach = (1.0f - 2.0f * corner) * Vec2(post * 1.4f, corner.y > 0 ? 0.3f : 0.22f);
        const Facet cap{wall(corner), wall.across * reach.x, wall.down * reach.y};
        const Path plate = Path::Parse("M0 0H1V.5L.5 1H0Z").Mapped(cap);
        Outline(picture, plate, 0.7f);
        FillLit(picture, plate, trim);
        picture.Fill(Path::Circle(cap(Vec2(0.42f)), 1.2f), Darker(trim, 0.8f));
    }
}

void DrawCrate(Picture& picture, Color paint, Color trim, Color light) {
    GroundShadow(picture, {50, 83}, {50, 15});
    Outline(picture, kCrateFront.Patch().Append(kCrateSide.Patch()).Append(kCrateLid.Patch()), 2.2f);
    FillLit(picture, kCrateLid.Patch(), Lighter(paint, 0.3f));
    picture.Stroke(kCrateLid.Patch({{0.07f, 0.16f}, {0.93f, 0.84f}}), Darker(paint, 0.15f), 1.2f);
    for (const float x : {0.37f, 0.53f}) picture.Fill(kCrateLid.Patch({{x, 0}, {x + 0.1f, 1}}), Lighter(trim, 0.4f));
    DrawCrateWall(picture, kCrateSide, Darker(paint, 0.5f), Darker(trim, 0.35f), light);
    DrawCrateWall(picture, kCrateFront, paint, trim, light);
    const Path litEdge = Path::Line(kCrateFront.corner, kCrateSide.corner).LineTo(kCrateSide({1, 0}));
    picture.Stroke(litEdge, kWhite.WithAlpha(0.75f), 1.1f, LineEnds::Round);
}

/// A shield on the front, with a mark that is given in 100 by 100 units.
void DrawCrateLock(Picture& picture, Color trim, const Path& mark, Color markColor) {
    // 100 units become 0.46 of the wall across and 0.76 down. Starting at 0.27, the shield ends at
    // 0.73 and so is centred across the front.
    const Facet lock{kCrateFront({0.27f, 0.12f}), kCrateFront.across * 0.0046f, kCrateFront.down * 0.0076f};
    const Path shield = Path::Parse("M12 0H88L100 12V62Q90 88 50 102Q10 88 0 62V12Z");
    Emboss(picture, shield.Mapped(lock), trim, 1.3f);
    picture.Fill(shield.FittedInto({{11, 11}, {89, 89}}).Mapped(lock), Darker(kRubber, 0.6f));
    FillLit(picture, mark.Mapped(lock), markColor);
}

/// Tied at (50, 70).
void DrawBow(Picture& picture, Color color) {
    for (const float side : {-1.0f, 1.0f}) {
        // The left half is the right one with x negated. This has to happen around 0, 0, where the
        // knot is, before the move to its place.
        const auto placed = [side](const char* data) { return Path::Parse(data).Scaled({side, 1}).Moved({50, 70}); };
        Emboss(picture, placed("M0 0L36 6L28 13L31 23L0 8Z"), Darker(color, 0.2f), 2.6f);
        Emboss(picture, placed("M0 -4C10 -30 34 -44 42 -26C50 -4 30 6 0 4Z"), color, 2.6f);
        picture.Fill(placed("M6 -2C16 -14 28 -20 32 -14C34 -6 20 -2 6 -2Z"), Darker(color, 0.7f));
    }
    Emboss(picture, Path::Rectangle({{41, 60}, {59, 78}}, 6), color, 2.6f);
}

}  // namespace

void DrawAmateurCrate(Picture& picture) {
    constexpr Color kGlow = Color::Hex(0x7FEBFF);
    DrawCrate(picture, Color::Hex(0x2F86F5), kSteel, kGlow);
    DrawCrateLock(picture, kSteel, Path::Parse("M26 38L50 20L74 38V52L50 34L26 52ZM26 60L50 42L74 60V72L50 56L26 72Z"),
                  kGlow);
}

void DrawProCrate(Picture& picture) {
    picture.Fill(Halo({50, 50}, 50, kGold.WithAlpha(0.9f)));
    DrawCrate(picture, Color::Hex(0x8A3CF0), kGold, Lighter(kGold, 0.6f));
    DrawCrateLock(picture, kGold, StarPath({50, 48}, 34, 2), kGold);
    Sparkle(picture, {88, 24}, 11);
    Sparkle(picture, {14, 22}, 6);
    Sparkle(picture, {89, 83}, 5);
}

void DrawDailyCrate(Picture& picture) {
    DrawCrate(picture, Color::Hex(0x1FCB86), kSteel, kWhite);
    picture.Fill(kCrateLid.Patch({{0.35f, 0}, {0.65f, 1}}), Lighter(kHotPink, 0.25f));
    const Path ribbon = kCrateFront.Patch({{0.35f, 0}, {0.65f, 1}});
    Outline(picture, ribbon, 0.7f);
    FillLit(picture, ribbon, kHotPink);
    // 0.26 of the front's width and 0.38 of its height are both about 16.3 units, so the star
    // keeps its proportions.
    picture.Fill(StarPath({0.5f, 0.5f}, 0.5f).Scaled({0.26f, 0.38f}).Moved({0.37f, 0.36f}).Mapped(kCrateFront), kWhite);
    Inset(picture, {51, 19}, 0.58f, 6, [](Picture& bow) { DrawBow(bow, kHotPink); });
}

void DrawCarBundle(Picture& picture) {
    picture.Fill(Halo({50, 50}, 50, kGold.WithAlpha(0.7f)));
    GroundShadow(picture, {50, 82}, {50, 14});
    Inset(picture, {50, 54}, 0.84f, 0, [](Picture& car) { DrawCarFront(car, kHotPink); });
    // At 0.48 the knot spans about y 20 to 28, so it rests on the car's roof, whose top is near
    // 27.
    Inset(picture, {50, 15}, 0.48f, 0, [](Picture& bow) { DrawBow(bow, kGold); });
    Inset(picture, {20, 82}, 0.37f, 0, DrawMoney);
    Inset(picture, {82, 83}, 0.31f, 8, DrawGold);
    Sparkle(picture, {86, 25}, 8);
    Sparkle(picture, {13, 30}, 5);
}

}  // namespace polvera::art
