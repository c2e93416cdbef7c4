/*
 * Paints bank notes, coins, a tyre, a ticket and stars. Single items are built first and the piles
 * reuse them, placed through Inset or stacked coin by coin. Depth comes from the order of
 * painting, from back to front, with outlines laid under the fills they surround and clips held
 * between Save and Restore. Details of slanted faces are given in a unit square and mapped onto a
 * facet, so they follow its slant.
 */
#include "art/pictures/currencies.h"

#include "art/pictures/drawing.h"

namespace polvera::art {
namespace {

constexpr Color kNoteGreen = Color::Hex(0x35DE83);
constexpr Color kDeepGold = Color::Hex(0xE5860E);
constexpr Color kPaleGold = Color::Hex(0xFFF3B0);

void DrawNote(Picture& picture, const Facet& note) {
    const Color print = Darker(kNoteGreen, 0.55f);
    picture.Fill(note.Patch(), Downwards(note.Patch().Extent(), {Lighter(kNoteGreen, 0.55f), kNoteGreen}));
    picture.Stroke(Path::Rectangle({{0.06f, 0.11f}, {0.94f, 0.89f}}, 0.05f).Mapped(note), print, 1.5f);
    for (const float x : {0.21f, 0.79f}) picture.Fill(Ellipse({x, 0.5f}, {0.08f, 0.17f}).Mapped(note), print);
}

/// One side of a bundle, with the edges of its notes and its share of the paper band.
void DrawNoteEdges(Picture& picture, const Facet& side, float shade) {
    picture.Fill(side.Patch(), Darker(kNoteGreen, shade));
    for (const float y : {0.2f, 0.48f, 0.76f}) {
        picture.Fill(side.Patch({{0, y}, {1, y + 0.08f}}), Darker(kNoteGreen, shade + 0.35f));
    }
}

void DrawCoinStack(Picture& picture, Vec2 foot, int count) {
    constexpr Vec2 kRadii{16, 7};
    constexpr float kThickness = 6;
    const Brush milling = Brush::Linear(
        {-16, 0}, {16, 0}, {{0, kDeepGold}, {0.28f, kPaleGold}, {0.5f, kGold}, {1, Darker(kDeepGold, 0.4f)}});
    // The arc runs from the right through the bottom to the left, and the lines close it 6 units
    // higher. It is built around 0, 0 so that one set of paths serves each coin.
    const Path edge =
        Path::Arc(Vec2(0), 1, 90, 270).Scaled(kRadii).LineTo({-16, -kThickness}).LineTo({16, -kThickness}).Close();
    const Path face = Ellipse({0, -kThickness}, kRadii);
    const auto forEachCoin = [&](const auto& draw) {
        for (int i = 0; i < count; ++i) {
            // Coin i sits 6 units higher per step and up to 1.3 sideways: coin 1 moves by about
            // 0.9 and -6. The offset depends on i alone, so both passes below hit the same places.
            picture.Save().Translate(foot + Vec2(1.3f * std::sin(2.4f * float(i)), -kThickness * float(i)));
            draw();
            picture.Restore();
        }
    };
    // The outlines of the whole stack come first; drawn coin by coin, the outline of an upper coin
    // would run across the one beneath.
    forEachCoin([&] { Outline(picture, Path(edge).Append(face), 1.5f); });
    forEachCoin([&] {
        picture.Fill(edge, milling).Stroke(edge, Darker(kDeepGold, 0.6f), 0.8f, LineEnds::Round);
        picture.Fill(face, Downwards(face.Extent(), {kGold, kPaleGold}));
        picture.Fill(Ellipse({0, -kThickness}, kRadii * 0.7f), Downwards(face.Extent(), {kDeepGold, kGold, kGold}));
    });
}

/// A star with a ridge along each point.
void DrawCutStar(Picture& picture, Vec2 center, float radius, Color light, Color shade) {
    const Path star = StarPath(center, radius, radius * 0.1f);
    picture.Save().Clip(star).Fill(star,
                                   Downwards(star.Extent(), {Lighter(light, 0.6f), light, Lerp(light, shade, 0.3f)}));
    for (float angle = 0; angle < 360; angle += 72) {
        // Each triangle shades one half of a point, on the side nearer the star's foot: the tip at
        // 72 goes with 108 and the one at 288 with 252. The upright tip has no lower side and
        // takes 36.
        const Vec2 valley = Around(center, radius * 0.5f, angle + (angle < 180 ? 36 : -36));
        picture.Fill(Path::Polygon({center, Around(center, radius, angle), valley}), shade.WithAlpha(0.6f));
    }
    picture.Restore();
}

}  // namespace

void DrawMoney(Picture& picture) {
    constexpr Vec2 kThickness{0, 22};
    const Facet top{{4, 38}, {60, -24}, {32, 26}};
    // Both walls are derived from the top, so their edges meet it whatever its slant: the end
    // hangs from its left edge, and the side from 36, 64, which is 4 + 32 and 38 + 26.
    const Facet end{top.corner, top.down, kThickness}, side{top({0, 1}), top.across, kThickness};
    Outline(picture, top.Patch().Append(end.Patch()).Append(side.Patch()), 2.2f);
    DrawNoteEdges(picture, end, 0.22f);
    DrawNoteEdges(picture, side, 0.5f);
    DrawNote(picture, top);

    const Rect band{{0.37f, 0}, {0.63f, 1}};
    picture.Fill(top.Patch(band), Downwards(top.Patch().Extent(), {kWhite, Color::Hex(0xFFE9A8)}));
    picture.Fill(side.Patch(band), Color::Hex(0xDDB25C));
    picture.Stroke(Path().MoveTo(top.corner).LineTo(top({0, 1})).LineTo(top({1, 1})), kWhite.WithAlpha(0.7f), 1.1f);
}

void DrawMoneyPile(Picture& picture) {
    GroundShadow(picture, {50, 80}, {50, 17});
    // Bundles in a stack are 13 apart, close to their scaled thickness of 22 * 0.58 = 12.8, so
    // each rests on the one below. Only the one at y 32 is turned.
    for (const Vec2& at : {Vec2(35, 58), Vec2(35, 45), Vec2(35, 32), Vec2(66, 62), Vec2(66, 49), Vec2(40, 75)}) {
        Inset(picture, at, 0.58f, at.y < 40 ? -7 : 0, DrawMoney);
    }
    Sparkle(picture, {76, 22}, 9);
    Sparkle(picture, {88, 80}, 5);
}

void DrawGold(Picture& picture) {
    constexpr Vec2 kCenter{47, 48};
    const Path edge = Path::Circle({53, 52}, 42), face = Path::Circle(kCenter, 42), dish = Path::Circle(kCenter, 32);
    Outline(picture, Path(edge).Append(face), 2.2f);
    picture.Fill(edge, Downwards(edge.Extent(), {kGold, kDeepGold, Darker(kDeepGold, 0.6f)}));
    picture.Fill(face, Brush::Linear({20, 12}, {72, 88}, {{0, kPaleGold}, {0.45f, kGold}, {1, Color::Hex(0xFFAA1E)}}));
    picture.Stroke(Path::Arc(kCenter, 40.5f, -110, 20), kWhite.WithAlpha(0.8f), 1.6f, LineEnds::Round);
    picture.Fill(dish, Darker(kDeepGold, 0.4f)).Save().Clip(dish);
    // The lighter dish is shifted by 2 and 2.5 within the clip, so a dark crescent stays at the
    // upper left and the dish looks sunken; the crown's shadow uses the same shift.
    picture.Fill(dish.Moved({2, 2.5f}), Downwards(dish.Extent(), {kDeepGold, Color::Hex(0xFFAE22)})).Restore();
    const Path crown = Path::Parse("M25 36L37 46L47 28L57 46L69 36L64 59H30ZM30 62H64V67H30Z");
    picture.Fill(crown.Moved({2, 2.5f}), Darker(kDeepGold, 0.5f));
    picture.Fill(crown, Downwards(crown.Extent(), {kWhite, kPaleGold, Lighter(kGold, 0.2f)}));
    Sparkle(picture, {21, 20}, 11);
}

void DrawGoldPile(Picture& picture) {
    picture.Fill(Halo({50, 52}, 48, kGold.WithAlpha(0.4f)));
    GroundShadow(picture, {50, 82}, {50, 15});
    DrawCoinStack(picture, {49, 66}, 8);
    DrawCoinStack(picture, {78, 72}, 6);
    DrawCoinStack(picture, {22, 75}, 5);
    DrawCoinStack(picture, {38, 87}, 2);
    Inset(picture, {67, 74}, 0.46f, 8, DrawGold);
    Sparkle(picture, {74, 18}, 9);
    Sparkle(picture, {18, 30}, 6);
}

void DrawRim(Picture& picture, Vec2 center, float radius, Color color) {
    const Path disc = Path::Circle(center, radius);
    // One brush across the whole disc, so that spokes, ring and hub shade as a single piece of
    // metal.
    const Brush metal = Downwards(disc.Extent(), {Lighter(color, 0.9f), color, Darker(color, 0.45f)});
    picture.Fill(Path::Circle(center, radius * 1.07f), kInk);
    picture.Stroke(Path::Circle(center, radius * 0.52f), kRubber, radius * 0.3f);
    for (float angle = 0; angle < 360; angle += 72) {
        // Five spokes, each 100 degrees wide at its root but 72 apart, so the roots overlap into a
        // solid middle; the tips end at 0.92, under the ring that covers 0.84 to 1.
        picture.Fill(
            Path::Polygon({Around(center, radius * 0.24f, angle - 50), Around(center, radius * 0.92f, angle - 7),
                           Around(center, radius * 0.92f, angle + 7), Around(center, radius * 0.24f, angle + 50),
                           center}),
            metal);
    }
    picture.Stroke(Path::Circle(center, radius * 0.92f), metal, radius * 0.16f);
    picture.Fill(Path::Circle(center, radius * 0.26f), metal).Fill(Path::Circle(center, radius * 0.13f), kInk);
}

void DrawTire(Picture& picture) {
    constexpr Vec2 kRadii{33, 45};
    constexpr float kFront = 60, kBack = 38;
    const Path tread = Path::Arc(Vec2(0), 1, 180, 360)
                           .Scaled(kRadii)
                           .Moved({kBack, 50})
                           .LineTo({kFront, 5})
                           .LineTo({kFront, 95})
                           .Close();
    const Path wall = Ellipse({kFront, 50}, kRadii);
    Outline(picture, Path(tread).Append(wall), 2.2f);
    picture.Fill(tread,
                 Downwards(tread.Extent(), {Lighter(kRubber, 0.7f), Lighter(kRubber, 0.4f), Lighter(kRubber, 0.15f)}));
    picture.Save().Clip(tread);
    for (float angle = 184; angle < 350; angle += 15) {
        // A point on an ellipse the size of the wall, centred at x, 50. A groove runs from the
        // back to the front and is turned by 9 degrees halfway, which bends it into a chevron.
        const auto on = [&](float x, float turn) { return Vec2(x, 50) + Around(Vec2(0), 1, angle + turn) * kRadii; };
        const Path groove = Path().MoveTo(on(kBack, 0)).LineTo(on((kBack + kFront) / 2, 9)).LineTo(on(kFront, 0));
        picture.Stroke(groove, kInk, 2.4f, LineEnds::Round);
    }
    picture.Restore().Fill(wall, Downwards(wall.Extent(), {Lighter(kRubber, 0.25f), Lighter(kRubber, 0.08f), kRubber}));
    picture.Stroke(wall, Downwards(wall.Extent(), {kWhite, Lighter(kRubber, 0.35f)}), 1.5f);
    // Squeezes circles around the wall's centre into its ellipse: 33 / 45 is 0.73 across and 45 /
    // 45 is 1 down, so a radius of 45 would meet the wall's edge.
    picture.Save().Translate({kFront, 50}).Scale(kRadii / 45.0f);
    for (const float from : {-60.0f, 120.0f}) {
        picture.Stroke(Path::Arc(Vec2(0), 37, from, from + 130), kHotPink, 4.5f, LineEnds::Round);
    }
    DrawRim(picture, Vec2(0), 29, kSteel);
    picture.Restore();
}

void DrawTicket(Picture& picture) {
    constexpr Color kPaper = Color::Hex(0x2FC4FF);
    const Path ticket = Path::Parse(
        "M12 26H88Q93 26 93 31V42C83 42 83 58 93 58V69Q93 74 88 74H12Q7 74 7 69V58C17 58 17 42 7 42V31Q7 26 12 26Z");
    // The lambda paints on the captured picture and not on its argument, so it counts on Inset
    // applying the transform to that same picture.
    Inset(picture, {50, 46}, 0.92f, -36, [&](Picture&) { Emboss(picture, ticket, Color::Hex(0x2A6FE0), 2.2f); });
    Inset(picture, {50, 55}, 0.98f, -16, [&](Picture&) {
        Emboss(picture, ticket, kPaper, 2.2f);
        for (float y = 30; y < 70; y += 7)
            picture.Fill(Path::Rectangle({{68, y}, {70.4f, y + 4.5f}}, 1), Darker(kPaper, 0.9f));
        picture.Fill(Chequers({{74, 32}, {83, 68}}, 2, 8), kWhite.WithAlpha(0.9f));
        picture.Fill(Path::Rectangle({{19, 32}, {64, 68}}, 4), Darker(kPaper, 0.65f));
        DrawCutStar(picture, {41.5f, 51.5f}, 18, kWhite, kPaper);
    });
}

void DrawStarLit(Picture& picture) {
    // Has to equal the star that DrawCutStar builds, whose last argument is 47 * 0.1 = 4.7, or the
    // strokes would not follow its edge.
    const Path star = StarPath({50, 54}, 47, 4.7f);
    picture.Stroke(star, Darker(kDeepGold, 0.8f), 5, LineEnds::Round);
    DrawCutStar(picture, {50, 54}, 47, Color::Hex(0xFFD840), kDeepGold);
    picture.Stroke(star, Downwards(star.Extent(), {kWhite, kGold, kDeepGold}), 1.6f, LineEnds::Round);
}

void DrawStarDim(Picture& picture) {
    const Path star = StarPath({50, 54}, 47, 4.7f);
    picture.Fill(star, Downwards(star.Extent(), {Color::Hex(0x151A30), Color::Hex(0x39426A)}));
    picture.Stroke(star, Color::Hex(0x5C6794), 3.5f, LineEnds::Round);
}

}  // namespace polvera::art
