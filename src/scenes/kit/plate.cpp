/*
 * Draws the surfaces of the kit as vector sprites and picks the right one for each plate.
 * Plate::Paint works out which look and height it needs, and on a change asks Resources for the
 * shared sprite of that name, which MakeSprite builds. Draw then paints it through Shape, with an
 * outline that is either slanted or has two cut corners. The sprite is larger than the shape by
 * OverhangOf, and the sprite's size, Draw and Paint must all use that same amount.
 */
#include "scenes/kit/plate.h"

#include "art/picture/picture.h"
#include "engine/core/resources.h"
#include "scenes/kit/theme.h"

namespace polvera::kit {
namespace {

using art::Brush;
using art::Path;
using art::Picture;

constexpr float kHairline = 2;
constexpr float kCornerRadius = 5;
/// Sprites of slanted plates come in steps of this height, and are stretched by the rest.
constexpr int kHeightStep = 4;

// Rests on the order of the enumerators: a look's position in Look decides its outline and how its
// sprite stretches.
bool IsSlanted(Look look) {
    return look >= Look::Primary;
}

/// The room round the shape for its glow or shadow, or else for its smooth edge.
float OverhangOf(Look look) {
    switch (look) {
        case Look::Window: return 48;
        case Look::Primary:
        case Look::Gold:
        case Look::Selected: return 20;
        default: return 2;
    }
}

// The white gets the colour's own alpha, so that a translucent colour becomes lighter but no more
// opaque.
Color Lighter(Color color, float amount) {
    return Lerp(color, kWhite.WithAlpha(color.a), amount);
}

Color Darker(Color color, float amount) {
    return Lerp(color, kBlack.WithAlpha(color.a), amount);
}

// Cuts the top left and the bottom right corner; y runs downwards in a picture, so area.min is the
// top left.
Path CutCorners(Rect area, float cut) {
    const Vec2 low = area.min, high = area.max;
    return Path::Polygon({{low.x + cut, low.y},
                          {high.x, low.y},
                          {high.x, high.y - cut},
                          {high.x - cut, high.y},
                          {low.x, high.y},
                          {low.x, low.y + cut}},
                         kCornerRadius / 2);
}

/// The outline of a plate, and the ways to paint it.
struct Shape {
    Picture& picture;
    Rect area;
    Path outline;

    Brush Downwards(Color top, Color bottom) const {
        return Brush::Linear(area.min, {area.min.x, area.max.y}, {{0, top}, {1, bottom}});
    }
    void Fill(Color top, Color bottom) const { picture.Fill(outline, Downwards(top, bottom)); }
    /// A line just inside the edge.
    void Rim(Color top, Color bottom, float width = kHairline) const {
        // A stroke lies half on each side of the outline and the clip removes the outer half, so
        // twice the width is drawn: 4 for a hairline of 2.
        picture.Save().Clip(outline).Stroke(outline, Downwards(top, bottom), 2 * width).Restore();
    }
    /// Around the shape only, so that nothing shows through it.
    void Halo(Color color, float reach, float drop = 0) const {
        // Comes before any fill, since Erase would take that away too. The reach is less by the
        // drop, so that the moved glow still ends within the overhang.
        picture.Glow(outline.Moved({0, drop}), color, reach - drop).Erase(outline);
    }
    /// Marks the cut at the top left.
    void AccentCorner(float cut) const {
        // Lies in the corner that the outline leaves out. Its legs are 9 shorter than the cut,
        // which keeps a gap between the two: a cut of 30 gives legs of 21. The cut must be more
        // than 9.
        const Path wedge = Path::Polygon({area.min, area.min + Vec2(cut - 9, 0), area.min + Vec2(0, cut - 9)});
        picture.Fill(wedge, Colors().accent);
    }
    void Glass(Color color) const {
        const Color line = Colors().highlight;
        Fill(Lerp(color, Colors().raised.WithAlpha(color.a), 0.35f), color);
        Rim(line, line.WithAlpha(line.a / 3));
    }
    void Lacquer(Color top, Color bottom, float glowReach) const {
        picture.Glow(outline.Moved({0, 3}), bottom.WithAlpha(0.6f), glowReach - 3);
        Fill(top, bottom);
        Rim(kWhite.WithAlpha(0.6f), kWhite.WithAlpha(0.08f));
    }
};

// The outline, the accent corner and the sprite's borders all take the cut from here, so that they
// agree.
float CutOf(Look look) {
    return Metrics().cornerCut * (look == Look::Card || look == Look::Selected ? 0.6f : 1);
}

void Draw(Picture& picture, Look look) {
    const Theme::Colors& colors = Colors();
    const float overhang = OverhangOf(look);
    const Rect area = picture.Area(overhang);
    // Keeps low slanted plates from becoming too round: 24 high gives 3, and from 40 up it is 5.
    const float radius = std::min(kCornerRadius, area.Height() / 8);
    const Shape shape{
        picture, area,
        IsSlanted(look) ? Path::Slanted(area, area.Height() * Metrics().slant, radius) : CutCorners(area, CutOf(look))};
    switch (look) {
        case Look::Panel:
            shape.Glass(colors.panel);
            shape.AccentCorner(CutOf(look));
            break;
        case Look::Window:
            picture.Glow(shape.outline, kBlack.WithAlpha(0.7f), overhang);
            // Opaque, because the shadow is also painted beneath the shape and would show through.
            // Selected has a translucent fill and uses Halo instead.
            shape.Glass(colors.panel.WithAlpha(1));
            shape.AccentCorner(CutOf(look));
            break;
        case Look::Card:
        case Look::Secondary:
            shape.Fill(Lighter(colors.raised, look == Look::Card ? 0 : 0.06f), Darker(colors.raised, 0.35f));
            shape.Rim(Lighter(colors.highlight, 0.5f), colors.highlight.WithAlpha(colors.highlight.a / 2));
            break;
        case Look::Selected:
            shape.Halo(colors.accent.WithAlpha(0.7f), overhang);
            shape.Fill(colors.accent.WithAlpha(0.06f), colors.accent.WithAlpha(0.3f));
            shape.Rim(Lighter(colors.accent, 0.2f), colors.accent, 2 * kHairline);
            break;
        case Look::Primary: shape.Lacquer(Lighter(colors.accent, 0.14f), Darker(colors.accent, 0.16f), overhang); break;
        case Look::Gold:
            shape.Lacquer(Lighter(colors.gold, 0.3f), Lerp(colors.gold, colors.warning, 0.45f), overhang);
            break;
        case Look::Glass: shape.Glass(colors.panel); break;
        case Look::Well:
            shape.Fill(colors.well, colors.well);
            shape.Rim(colors.highlight.WithAlpha(colors.highlight.a / 2), colors.highlight);
            break;
        // Almost white, so that the plate's tint decides its colour.
        case Look::Flat: shape.Fill(kWhite, Darker(kWhite, 0.12f)); break;
    }
}

SpritePtr MakeSprite(Look look, float height) {
    constexpr float kStretched = 16;
    const float overhang = OverhangOf(look);
    const auto draw = [look](Picture& picture) { Draw(picture, look); };
    // A glow bends round a corner for as far inside the shape as it reaches outside.
    if (IsSlanted(look)) {
        // Only the ends are kept from stretching, as a border at the top or bottom would break the
        // slanted edge; that is why the height is part of the sprite. With a slant of 0.25, a
        // Primary 60 high has ends of 40 + 15 + 5 = 60 and a sprite of 136 by 100.
        const float end = 2 * overhang + height * Metrics().slant + kCornerRadius;
        return art::VectorSprite({2 * end + kStretched, height + 2 * overhang}, draw, {.left = end, .right = end});
    }
    const float corner = overhang + std::max(overhang, CutOf(look) + kCornerRadius);
    const Vec2 middle(kStretched, 8 * kStretched);  // tall, to hold the gradient
    return art::VectorSprite(2 * corner + middle, draw, {corner, corner, corner, corner});
}

}  // namespace

void Plate::Paint(Painter& painter) {
    if (rect.LocalRect().IsEmpty()) return;
    // The height of the shape in whole steps, at least one: 61 gives 15 steps, a sprite for 60.
    // Looks with cut corners stretch in both directions, so they use 0 and share one sprite for
    // every height.
    const int steps = std::max(1, int(std::lround((rect.Size().y - 2 * verticalInset) / kHeightStep)));
    const std::pair wanted(look, IsSlanted(look) ? steps * kHeightStep : 0);
    if (!sprite || wanted != spriteIsFor) {
        spriteIsFor = wanted;
        sprite = Resources::Shared<const Sprite>(fmt::format("Theme/Plate {} {}", int(look), wanted.second),
                                                 [&] { return MakeSprite(look, float(wanted.second)); });
    }
    // The inset makes the shape lower than its rectangle. A Primary in a rectangle 88 high with an
    // inset of 20 has a shape of 48 and a sprite of 88, so its vertical overhang is 20 - 20 = 0.
    overhang = OverhangOf(look) - Vec2(0, verticalInset);
    Image::Paint(painter);
}

// Goes by the look alone and knows nothing of a tint, which is why AddBadge judges its own colour.
Color InkOn(Look look) {
    return look == Look::Gold || look == Look::Flat ? Colors().darkText : Colors().text;
}

}  // namespace polvera::kit
