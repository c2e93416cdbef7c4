/*
 * Builds shapes as lists of steps and transforms them. Rectangles, slanted shapes and polygons
 * share Polygon, and circles share Arc; both approximate round parts with cubic curves. Every step
 * fills all three of its points, so Extent and Mapped can treat lines and curves alike. `start`
 * follows the figure being drawn, because Close needs it and leaves the pen there.
 */
#include "art/picture/path.h"

namespace polvera::art {
namespace {

Vec2 ClockHand(float radians) {
    return {std::sin(radians), -std::cos(radians)};
}

/// The length of the handles of a cubic curve that follows a unit circle through this angle.
float HandleLength(float radians) {
    // About 0.5523 for a quarter circle. A negative angle gives a negative length, which turns the
    // handles round for anticlockwise arcs.
    return 4.0f / 3 * std::tan(radians / 4);
}

}  // namespace

Path Path::Rectangle(Rect area, float cornerRadius) {
    return Slanted(area, 0, cornerRadius);
}

Path Path::Slanted(Rect area, float lean, float cornerRadius) {
    return Polygon({{area.min.x + lean, area.min.y},
                    {area.max.x, area.min.y},
                    {area.max.x - lean, area.max.y},
                    {area.min.x, area.max.y}},
                   cornerRadius);
}

Path Path::Polygon(const std::vector<Vec2>& corners, float cornerRadius) {
    Path path;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = corners[i];
        // At most half of each edge is used, so the roundings of two neighbouring corners cannot
        // overlap.
        const Vec2 back = ClampLength((corners[(i + count - 1) % count] - corner) / 2.0f, cornerRadius);
        const Vec2 ahead = ClampLength((corners[(i + 1) % count] - corner) / 2.0f, cornerRadius);
        i == 0 ? path.MoveTo(corner + back) : path.LineTo(corner + back);
        // The handles cover 0.5523 of the way to the corner, as for a right angle. Cut back by 10,
        // a corner has its control points about 4.5 away from it.
        const float inset = 1 - HandleLength(kPi / 2);
        if (cornerRadius > 0) path.CurveTo(corner + back * inset, corner + ahead * inset, corner + ahead);
    }
    return path.Close();
}

Path Path::Circle(Vec2 center, float radius) {
    return Arc(center, radius, 0, 360).Close();
}

Path Path::Arc(Vec2 center, float radius, float fromAngle, float toAngle) {
    // One cubic follows at most a quarter turn closely: 360 degrees take 4 pieces, 100 degrees
    // take 2 of 50.
    const int pieces = std::max(1, int(std::ceil(std::abs(toAngle - fromAngle) / 90)));
    const float sweep = Radians(toAngle - fromAngle) / float(pieces);
    const float handle = radius * HandleLength(sweep);
    Path path;
    path.MoveTo(center + radius * ClockHand(Radians(fromAngle)));
    for (int piece = 0; piece < pieces; ++piece) {
        const float from = Radians(fromAngle) + sweep * float(piece), to = from + sweep;
        const Vec2 end = center + radius * ClockHand(to);
        // A quarter turn past the hand is the direction of travel, so pieces join without a kink.
        path.CurveTo(path.Pen() + handle * ClockHand(from + kPi / 2), end - handle * ClockHand(to + kPi / 2), end);
    }
    return path;
}

Path Path::Line(Vec2 from, Vec2 to) {
    return Path().MoveTo(from).LineTo(to);
}

Path& Path::MoveTo(Vec2 to) {
    start = to;
    steps.push_back({Verb::Move, to, to, to});
    return *this;
}

Path& Path::LineTo(Vec2 to) {
    steps.push_back({Verb::Line, to, to, to});
    return *this;
}

Path& Path::CurveTo(Vec2 control, Vec2 to) {
    // The cubic that equals a quadratic curve: from (0, 0) by (3, 3) to (6, 0), the handles are
    // (2, 2) and (4, 2).
    return CurveTo(Lerp(Pen(), control, 2.0f / 3), Lerp(to, control, 2.0f / 3), to);
}

Path& Path::CurveTo(Vec2 first, Vec2 second, Vec2 to) {
    steps.push_back({Verb::Curve, to, first, second});
    return *this;
}

Path& Path::Close() {
    steps.push_back({Verb::Close, start, start, start});
    return *this;
}

Path& Path::Append(const Path& other) {
    // `other` must be a different path, since a vector may not insert from itself.
    steps.insert(steps.end(), other.steps.begin(), other.steps.end());
    start = other.start;
    return *this;
}

Path Path::Moved(Vec2 offset) const {
    return Mapped([&](Vec2 point) { return point + offset; });
}

Path Path::Scaled(Vec2 factor) const {
    return Mapped([&](Vec2 point) { return point * factor; });
}

Path Path::FittedInto(Rect area) const {
    const Rect extent = Extent();
    // The lower limit keeps a straight line, which has no width or no height, from dividing by
    // zero.
    const Vec2 fit = area.Size() / glm::max(extent.Size(), Vec2(1e-6f));
    const float factor = std::min(fit.x, fit.y);
    return Scaled(Vec2(factor)).Moved(area.Center() - extent.Center() * factor);
}

Rect Path::Extent() const {
    // Starting from a point of the path keeps the origin out of the extent.
    Rect extent{Pen(), Pen()};
    for (const Step& step : steps) {
        for (const Vec2& point : {step.to, step.first, step.second}) {
            extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
        }
    }
    return extent;
}

Path Path::Mapped(const std::function<Vec2(Vec2)>& map) const {
    Path mapped = *this;
    // A Close added to the copy later must return to the moved start.
    mapped.start = map(start);
    for (Step& step : mapped.steps) {
        for (Vec2* point : {&step.to, &step.first, &step.second}) *point = map(*point);
    }
    return mapped;
}

}  // namespace polvera::art
