/*
 * Builds two sprites on a 100 unit square: the line of a circuit and the lit grid to lay behind
 * it. The sketch is fitted once, when the sprite is made, and the draw function keeps the fitted
 * points, so it needs nothing from the caller when it runs.
 */
#include "art/pictures/course_map.h"

#include "art/pictures/drawing.h"

namespace polvera::art {
namespace {

constexpr float kSide = 100;
constexpr float kMargin = 12;

/// Fits the sketch into the square, keeping its proportions; y runs down on paper, and z runs up the map.
std::vector<Vec2> Fitted(const std::vector<Vec2>& sketch) {
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec2& point : sketch) low = glm::min(low, point), high = glm::max(high, point);
    // At least 1, so a sketch whose points coincide does not divide by zero below.
    const Vec2 extent = glm::max(high - low, Vec2(1));
    // The longer side fills the 76 units between the margins and the shorter one is centred: an
    // extent of 200 by 100 gives a scale of 0.38, a size of 76 by 38 and an offset of 12 and 31.
    const float scale = (kSide - 2 * kMargin) / std::max(extent.x, extent.y);
    const Vec2 offset = (Vec2(kSide) - extent * scale) / 2.0f;
    std::vector<Vec2> fitted;
    for (const Vec2& point : sketch) {
        const Vec2 local = (point - low) * scale + offset;
        fitted.emplace_back(local.x, kSide - local.y);
    }
    return fitted;
}

}  // namespace

SpritePtr CourseMapSprite(std::vector<Vec2> sketch) {
    return VectorSprite(Vec2(kSide), [sketch = Fitted(sketch)](Picture& picture) {
        // Fewer than three points, an empty sketch included, leave the square clear.
        if (sketch.size() < 3) return;
        const Path course = Path::Polygon(sketch, 2);
        picture.Glow(course, kHotPink.WithAlpha(0.35f), 4)
            .Stroke(course, kInk, 9, LineEnds::Round)
            .Stroke(course, kWhite, 4.5f, LineEnds::Round);
        const Vec2 start = sketch.front();
        picture.Fill(Path::Circle(start, 5), kInk).Fill(Path::Circle(start, 3.4f), kHotPink);
    });
}

SpritePtr CourseTileSprite(Color sky, Color ground) {
    return VectorSprite(Vec2(kSide), [sky, ground](Picture& picture) {
        const Rect area = picture.Area();
        picture.Fill(Path::Rectangle(area), Downwards(area, {Lighter(sky, 0.1f), ground, Darker(ground, 0.35f)}));
        for (int line = 1; line < 8; ++line) {
            const float at = kSide * float(line) / 8;
            picture.Stroke(Path::Line({at, 0}, {at, kSide}), kWhite.WithAlpha(0.06f), 0.6f)
                .Stroke(Path::Line({0, at}, {kSide, at}), kWhite.WithAlpha(0.06f), 0.6f);
        }
        picture.Fill(Path::Rectangle(area), Halo(area.Center(), kSide * 0.6f, kWhite.WithAlpha(0.12f)));
    });
}

}  // namespace polvera::art
