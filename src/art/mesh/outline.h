#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace polvera::art {

/// Points on paper, x right and y up. One that runs clockwise has its outside on the left of the pen.
using Outline = std::vector<Vec2>;

/// Clockwise from `fromAngle` to `toAngle`, both included; 0 is straight up.
Outline Arc(Vec2 center, float radius, float fromAngle, float toAngle, int segments);
/// These two are clockwise and centred.
Outline Circle(float radius, int segments = 16);
Outline RoundedRectangle(Vec2 size, float radius, int cornerSegments = 3);

bool IsClockwise(const Outline& outline);
/// Three indices a triangle, wound as the outline is. It may be concave, but must not cross itself.
std::vector<std::uint32_t> Triangulate(const Outline& outline);

}  // namespace polvera::art
