/*
 * Smooths, measures and evenly resamples lists of points. CatmullRom finds a span's neighbours
 * through PointAt and turns them into a speed at either end, while Resampled walks the table that
 * DistancesAlong makes. Both return a list of fewer than two points as it is, which also spares
 * PointAt from reading a neighbour that does not exist.
 */
#include "art/mesh/curve.h"

namespace polvera::art {
namespace {

/// Past an open end, the curve carries straight on.
template <int N>
Vec<N> PointAt(const std::vector<Vec<N>>& points, int index, Ends ends) {
    const int count = int(points.size());
    if (ends == Ends::Closed) return points[(index + count) % count];
    if (index < 0) return 2.0f * points[0] - points[1];
    return index < count ? points[index] : 2.0f * points[count - 1] - points[count - 2];
}

// The square root is what makes the curve centripetal. The floor of 1e-4 keeps coinciding points
// from causing a division by zero in Tangent.
template <int N>
float KnotGap(Vec<N> a, Vec<N> b) {
    return std::max(std::sqrt(Distance(a, b)), 1e-4f);
}

// Speed per unit of knot gap, which the caller multiplies by its span's gap to get speed per span.
// With equal gaps g it comes to (after - before) / 2g.
template <int N>
Vec<N> Tangent(Vec<N> before, Vec<N> at, Vec<N> after) {
    const float in = KnotGap(before, at), out = KnotGap(at, after);
    return (at - before) / in - (after - before) / (in + out) + (after - at) / out;
}

}  // namespace

template <int N>
std::vector<Vec<N>> CatmullRom(const std::vector<Vec<N>>& points, int steps, Ends ends) {
    if (points.size() < 2) return points;
    std::vector<Vec<N>> curve;
    for (int span = 0; span < int(points.size()) - (ends == Ends::Open); ++span) {
        const Vec<N> from = points[span], to = PointAt(points, span + 1, ends);
        const Vec<N> leaving = Tangent(PointAt(points, span - 1, ends), from, to) * KnotGap(from, to);
        const Vec<N> arriving = Tangent(from, to, PointAt(points, span + 2, ends)) * KnotGap(from, to);
        // t stops short of 1, as the next span starts there. Four points at 5 steps give 20 points
        // closed, or 15 and the final one open.
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / float(steps);
            curve.push_back(from + (to - from) * SmoothStep(0, 1, t) +
                            (leaving * (1 - t) - arriving * t) * t * (1 - t));
        }
    }
    if (ends == Ends::Open) curve.push_back(points.back());
    return curve;
}

template <int N>
std::vector<Vec<N>> Resampled(const std::vector<Vec<N>>& points, int count, Ends ends) {
    if (points.size() < 2) return points;
    const std::vector<float> distances = DistancesAlong(points, ends);
    // A length of 12 in 4 points gives 0, 4, 8, 12 open, but 0, 3, 6, 9 closed, where the next
    // would be the first again.
    const float spacing = distances.back() / float(count - (ends == Ends::Open));
    std::vector<Vec<N>> even;
    std::size_t span = 0;
    for (int i = 0; i < count; ++i) {
        const float distance = spacing * float(i);
        while (span + 2 < distances.size() && distances[span + 1] < distance) ++span;
        const float t = InverseLerp(distances[span], distances[span + 1], distance);
        even.push_back(Lerp(points[span], points[(span + 1) % points.size()], t));
    }
    return even;
}

template <int N>
std::vector<float> DistancesAlong(const std::vector<Vec<N>>& points, Ends ends) {
    if (points.empty()) return {};
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points.size() + (ends == Ends::Closed); ++i) {
        distances.push_back(distances.back() + Distance(points[i - 1], points[i % points.size()]));
    }
    return distances;
}

// The template bodies are in this file, so other files can link just the kinds named here.
template std::vector<Vec2> CatmullRom(const std::vector<Vec2>&, int, Ends);
template std::vector<Vec3> CatmullRom(const std::vector<Vec3>&, int, Ends);
template std::vector<Vec2> Resampled(const std::vector<Vec2>&, int, Ends);
template std::vector<Vec3> Resampled(const std::vector<Vec3>&, int, Ends);
template std::vector<float> DistancesAlong(const std::vector<Vec2>&, Ends);
template std::vector<float> DistancesAlong(const std::vector<Vec3>&, Ends);

}  // namespace polvera::art
