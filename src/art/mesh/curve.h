#pragma once

#include <vector>

#include "engine/core/math.h"

// Curves as lists of points, in two or three dimensions. A closed one does not repeat its first point at the end.
namespace polvera::art {

enum class Ends { Open, Closed };

/// A smooth curve through every point, with `steps` pieces from one to the next. It is the centripetal kind, which
/// neither loops nor overshoots where the points are unevenly spaced.
template <int N>
std::vector<Vec<N>> CatmullRom(const std::vector<Vec<N>>& points, int steps, Ends ends = Ends::Open);

/// `count` points, at least two, evenly spaced along the curve.
template <int N>
std::vector<Vec<N>> Resampled(const std::vector<Vec<N>>& points, int count, Ends ends = Ends::Open);

/// How far along the curve each point lies. A closed curve has one more: the whole way round.
template <int N>
std::vector<float> DistancesAlong(const std::vector<Vec<N>>& points, Ends ends = Ends::Open);

}  // namespace polvera::art
