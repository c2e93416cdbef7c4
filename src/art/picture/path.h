#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/bounds.h"

namespace polvera::art {

/// An outline of lines and curves, to fill or stroke on a Picture. As on paper, y runs down. Angles are degrees,
/// clockwise from twelve o'clock.
class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        Vec2 to;
        /// The control points of a curve.
        Vec2 first, second;
    };

    static Path Rectangle(Rect area, float cornerRadius = 0);
    /// A parallelogram inside the area, whose top edge lies `lean` to the right of its bottom edge.
    static Path Slanted(Rect area, float lean, float cornerRadius = 0);
    static Path Polygon(const std::vector<Vec2>& corners, float cornerRadius = 0);
    static Path Circle(Vec2 center, float radius);
    /// Open, for stroking.
    static Path Arc(Vec2 center, float radius, float fromAngle, float toAngle);
    static Path Line(Vec2 from, Vec2 to);
    /// From SVG path data with the commands M, L, H, V, C, S, Q and Z, in either case. Throws FatalError for the rest.
    static Path Parse(std::string_view data);

    Path& MoveTo(Vec2 to);
    Path& LineTo(Vec2 to);
    Path& CurveTo(Vec2 control, Vec2 to);
    Path& CurveTo(Vec2 first, Vec2 second, Vec2 to);
    Path& Close();
    Path& Append(const Path& other);

    Path Moved(Vec2 offset) const;
    /// About the origin.
    Path Scaled(Vec2 factor) const;
    /// As large as fits the area in its own proportions, and centred there.
    Path FittedInto(Rect area) const;
    /// With every point sent through a function, such as a shear or a perspective.
    Path Mapped(const std::function<Vec2(Vec2)>& map) const;

    /// Holds every point, control points included.
    Rect Extent() const;
    std::span<const Step> Steps() const { return steps; }
    /// Where the next line or curve would start.
    Vec2 Pen() const { return steps.empty() ? Vec2(0) : steps.back().to; }

private:
    std::vector<Step> steps;
    Vec2 start;  // of the figure being drawn
};

}  // namespace polvera::art
