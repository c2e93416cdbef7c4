/*
 * Supplies colour ramps, brushes, point and path helpers, and the finishing strokes built from
 * them. Emboss, for example, lays Outline beneath a shape and shades it with Downwards over
 * Lighter and Darker. Nothing is kept between calls, and the helpers that clip or transform
 * restore the picture before they return.
 */
#include "art/pictures/drawing.h"

namespace polvera::art {

Color Lighter(Color color, float amount) {
    return Lerp(color, kWhite.WithAlpha(color.a), amount);
}

Color Darker(Color color, float amount) {
    // Squaring spreads the channels apart: 1 stays 1 while 0.5 drops to 0.25, so the strongest one
    // dominates the shadow.
    return Lerp(color, color * color * Color{0.42f, 0.3f, 0.48f}, amount);
}

Brush Downwards(Rect area, const std::vector<Color>& colors) {
    std::vector<Brush::Stop> stops;
    // The size is read before the push, so three colours land at 0, 0.5 and 1. It takes at least
    // two, as the divisor is their count less one.
    for (const Color& color : colors) stops.push_back({float(stops.size()) / float(colors.size() - 1), color});
    return Brush::Linear(area.min, {area.min.x, area.max.y}, std::move(stops));
}

Brush Halo(Vec2 center, float radius, Color color) {
    return Brush::Radial(center, radius,
                         {{0, color}, {0.5f, color.WithAlpha(color.a * 0.4f)}, {1, color.WithAlpha(0)}});
}

Vec2 Around(Vec2 center, float radius, float angle) {
    // Y grows downwards, hence the minus: 0 degrees is straight up and 90 is to the right.
    return center + radius * Vec2(std::sin(Radians(angle)), -std::cos(Radians(angle)));
}

Path Ellipse(Vec2 center, Vec2 radii) {
    return Path::Circle(Vec2(0), 1).Scaled(radii).Moved(center);
}

Path StarPath(Vec2 center, float radius, float cornerRadius) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 10; ++i) corners.push_back(Around(center, i % 2 ? radius * 0.5f : radius, 36 * float(i)));
    return Path::Polygon(corners, cornerRadius);
}

Path Chequers(Rect area, int columns, int rows) {
    const Vec2 cell = area.Size() / Vec2(columns, rows);
    Path squares;
    for (int row = 0; row < rows; ++row) {
        for (int column = row % 2; column < columns; column += 2) {
            const Vec2 corner = area.min + cell * Vec2(column, row);
            squares.Append(Path::Rectangle({corner, corner + cell}));
        }
    }
    return squares;
}

void Outline(Picture& picture, const Path& shape, float width) {
    // A stroke straddles its path and the shape will cover the inner half, so the width is
    // doubled.
    picture.Stroke(shape, kInk, 2 * width, LineEnds::Round);
}

void Emboss(Picture& picture, const Path& shape, Color color, float outline) {
    const Rect extent = shape.Extent();
    Outline(picture, shape, outline);
    picture.Fill(shape, Downwards(extent, {Lighter(color, 0.35f), color, Darker(color, 0.4f)}));
    const Brush edge = Downwards(extent, {Lighter(color, 0.8f), color.WithAlpha(0.3f), Darker(color, 0.7f)});
    // The clip leaves the stroke's inner half, 0.7 of the outline's width.
    picture.Save().Clip(shape).Stroke(shape, edge, 1.4f * outline, LineEnds::Round).Restore();
}

void GroundShadow(Picture& picture, Vec2 center, Vec2 radii) {
    const Brush shade = Brush::Radial(Vec2(0), 1, {{0.5f, kBlack.WithAlpha(0.5f)}, {1, kClear}});
    picture.Save().Translate(center).Scale(radii).Fill(Path::Circle(Vec2(0), 1), shade).Restore();
}

void Sparkle(Picture& picture, Vec2 center, float radius) {
    const Path glint = Path::Parse("M0 -10Q1 -1 10 0Q1 1 0 10Q-1 1 -10 0Q-1 -1 0 -10Z");
    picture.Fill(Path::Circle(center, radius), Halo(center, radius, kWhite.WithAlpha(0.5f)));
    picture.Fill(glint.Scaled(Vec2(radius / 10)).Moved(center), kWhite);
}

void Inset(Picture& picture, Vec2 center, float scale, float angle, const std::function<void(Picture&)>& draw) {
    // The last call acts first: the drawing's middle at (50, 50) goes to the origin, is scaled and
    // turned there, and then moves to `center`.
    picture.Save().Translate(center).Rotate(angle).Scale(Vec2(scale)).Translate(Vec2(-50));
    draw(picture);
    picture.Restore();
}

}  // namespace polvera::art
