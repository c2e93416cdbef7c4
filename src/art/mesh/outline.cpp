/*
 * Makes round outlines out of arcs and cuts outlines into triangles by clipping ears. Arc supplies
 * the points of the circle and of the rounded corners. Triangulate asks IsClockwise for the
 * direction first, so that one set of inside tests serves both, then drops coinciding neighbours
 * and cuts off corners until two points are left or a whole round finds no ear.
 */
#include "art/mesh/outline.h"

#include <numeric>

namespace polvera::art {
namespace {

/// Twice the triangle's area, positive when it runs clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

}  // namespace

Outline Arc(Vec2 center, float radius, float fromAngle, float toAngle, int segments) {
    Outline points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = Radians(Lerp(fromAngle, toAngle, float(i) / float(segments)));
        points.push_back(center + radius * Vec2(std::sin(angle), std::cos(angle)));
    }
    return points;
}

Outline Circle(float radius, int segments) {
    Outline points = Arc({}, radius, 0, 360, segments);
    // 360 degrees lands on the starting point again: 16 segments give 17 points, of which 16 stay.
    points.pop_back();
    return points;
}

Outline RoundedRectangle(Vec2 size, float radius, int cornerSegments) {
    Outline points;
    float angle = 0;
    for (const Vec2& side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        // A corner yields `cornerSegments` + 1 points even when the radius is 0, so outlines of
        // different radii match point for point. BevelledBox builds its sections on this.
        for (const Vec2& point : Arc((size / 2.0f - radius) * side, radius, angle, angle + 90, cornerSegments)) {
            points.push_back(point);
        }
        angle += 90;
    }
    return points;
}

bool IsClockwise(const Outline& outline) {
    float area = 0;
    // A fan from the first point. In a concave outline the triangles that turn backwards count
    // negative and cancel the excess.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    return area > 0;
}

std::vector<std::uint32_t> Triangulate(const Outline& outline) {
    // Slivers thinner than this, in metres, come from rounding along a straight edge.
    constexpr float kStraight = 1e-6f;
    const float sense = IsClockwise(outline) ? 1 : -1;
    // The point's distance from the line, positive on the inner side whichever way the outline
    // runs.
    const auto inset = [sense](Vec2 from, Vec2 to, Vec2 point) {
        return sense * Turn(from, to, point) / Distance(from, to);
    };

    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    const auto coincide = [&](std::uint32_t a, std::uint32_t b) {
        return Distance(outline[a], outline[b]) < kStraight;
    };
    left.erase(std::unique(left.begin(), left.end(), coincide), left.end());
    if (left.size() > 1 && coincide(left.front(), left.back())) left.pop_back();

    const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
        return inset(c, a, b) > kStraight && std::ranges::none_of(left, [&](std::uint32_t index) {
                   const Vec2 p = outline[index];
                   // Compared by place, not by index, so that another point in the same spot as a
                   // corner does not block the ear.
                   return p != a && p != b && p != c &&
                          std::min({inset(a, b, p), inset(b, c, p), inset(c, a, p)}) > -kStraight;
               });
    };
    // A whole round without an ear means that what is left has no area.
    for (std::size_t at = 0, misses = 0; left.size() > 2 && misses < left.size(); at = (at + 1) % left.size()) {
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at],
                            c = left[(at + 1) % left.size()];
        ++misses;
        if (!isEar(outline[a], outline[b], outline[c])) continue;
        triangles.insert(triangles.end(), {a, b, c});
        // The loop then steps past `c`, which spreads the cuts: a square 0, 1, 2, 3 gives 3, 0, 1
        // and then 1, 2, 3.
        left.erase(left.begin() + std::ptrdiff_t(at));
        misses = 0;
    }
    return triangles;
}

}  // namespace polvera::art
