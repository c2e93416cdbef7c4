/*
 * Traces a line along a circuit's wall and builds faces between points of such lines. WallLine
 * gives the points for one side; AddBand makes an upright strip from two of them and AddTread a
 * flat one from four. These two and AddFacing put their corners in the right winding, then leave
 * the normal and the storing to AddFace. AddLightPool works from the layout itself and writes to a
 * MeshBuilder.
 */
#include "art/scenery/wall_line.h"

namespace polvera::art {

std::vector<WallPoint> WallLine(const TrackLayout& layout, float side, float beyond) {
    std::vector<WallPoint> line;
    // Goes one step past the end, where the modulo leads back to the first point. The layout needs
    // at least one point.
    for (std::size_t i = 0; i <= layout.points.size(); ++i) {
        const TrackPoint& point = layout.points[i % layout.points.size()];
        const float wall = side < 0 ? point.wallLeft : point.wallRight;
        const Vec3 outward = point.Level() * side;
        // The closing point stands where the first does, but carries the full length and not 0, so
        // that distances keep rising across the finish.
        WallPoint each{point.At(side * wall) + outward * beyond, outward, 0, point.curvature,
                       i == layout.points.size() ? layout.length : point.distance};
        if (!line.empty()) each.along = line.back().along + Distance(line.back().foot, each.foot);
        line.push_back(each);
    }
    return line;
}

void AddFace(Mesh& mesh, std::array<Vertex, 4> corners) {
    if (mesh.parts.empty()) mesh.parts.emplace_back();
    // The cross product of the diagonals replaces the normals that the corners came with, so
    // callers may pass any.
    const Vec3 normal =
        Normalized(Cross(corners[2].position - corners[0].position, corners[3].position - corners[1].position));
    const auto first = std::uint32_t(mesh.vertices.size());
    for (Vertex& corner : corners) corner.normal = normal, mesh.vertices.push_back(corner);
    for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.parts[0].push_back(first + index);
}

void AddFacing(Mesh& mesh, std::array<Vec3, 4> corners, Vec3 normal, Color shade) {
    // Exchanging two opposite corners reverses the winding, and with it the normal that AddFace
    // will find. `normal` only picks the side.
    if (Dot(Cross(corners[2] - corners[0], corners[3] - corners[1]), normal) < 0) std::swap(corners[1], corners[3]);
    const Pixel color = Pixel::From(shade);
    AddFace(mesh, {Vertex{corners[0], kUp, {}, color}, Vertex{corners[1], kUp, {}, color},
                   Vertex{corners[2], kUp, {}, color}, Vertex{corners[3], kUp, {}, color}});
}

void AddBand(Mesh& mesh, const WallPoint& near, const WallPoint& far, float side, Vec2 heights, Rect uv, bool facesRoad,
             Color shade) {
    const Pixel color = Pixel::From(shade);
    // The swap below moves whole vertices, so u still runs from near to far whichever way the band
    // faces.
    std::array<Vertex, 4> corners{Vertex{near.foot + kUp * heights.x, kUp, uv.min, color},
                                  Vertex{near.foot + kUp * heights.y, kUp, {uv.min.x, uv.max.y}, color},
                                  Vertex{far.foot + kUp * heights.y, kUp, uv.max, color},
                                  Vertex{far.foot + kUp * heights.x, kUp, {uv.max.x, uv.min.y}, color}};
    // Seen from the road, the left wall runs on to the right of the view, and the right wall to the left.
    if ((side > 0) == facesRoad) std::swap(corners[0], corners[3]), std::swap(corners[1], corners[2]);
    AddFace(mesh, corners);
}

void AddTread(Mesh& mesh, const WallPoint& nearInner, const WallPoint& farInner, const WallPoint& nearOuter,
              const WallPoint& farOuter, float side, float height, bool facesUp, Color shade) {
    const Pixel color = Pixel::From(shade);
    const auto at = [&](const WallPoint& point) { return Vertex{point.foot + kUp * height, kUp, {}, color}; };
    std::array<Vertex, 4> corners{at(nearInner), at(farInner), at(farOuter), at(nearOuter)};
    // Reversed for a right-hand tread facing down and a left-hand one facing up.
    if ((side > 0) != facesUp) std::swap(corners[0], corners[3]), std::swap(corners[1], corners[2]);
    AddFace(mesh, corners);
}

void AddLightPool(const TrackLayout& layout, Vec3 under, float radius, MeshBuilder& pools) {
    constexpr float kLift = 0.012f, kFromWall = 0.3f;
    const TrackPoint& point = layout.points[layout.NearestIndex(under)];
    const Vec3 apart = under - point.position;
    const float across = Dot(apart, point.right), along = Dot(apart, point.forward);
    const TrackPoint near = layout.PointAt(point.distance + along - radius);
    const TrackPoint far = layout.PointAt(point.distance + along + radius);
    // The narrowest of the three places bounds the whole pool, so a closing wall does not cut into
    // it.
    const float left = std::min({point.wallLeft, near.wallLeft, far.wallLeft}) - kFromWall;
    const float right = std::min({point.wallRight, near.wallRight, far.wallRight}) - kFromWall;
    // With a radius of 4, a lamp 5 to the right and a limit of 6.7, the pool spans 1 to 6.7, and u
    // below stops at 0.71: its edge is cut off, not squeezed.
    const float from = std::max(across - radius, -left), to = std::min(across + radius, right);
    if (to <= from) return;
    const auto on = [&](const TrackPoint& at, float x) { return at.At(x) + at.up * kLift; };
    const Rect uv{{(from - across + radius) / (2 * radius), 0}, {(to - across + radius) / (2 * radius), 1}};
    Vec3 a = on(near, from), b = on(far, from), c = on(far, to), d = on(near, to);
    if (Cross(c - a, d - b).y < 0) std::swap(b, d);
    pools.Quad(a, b, c, d, uv);
}

}  // namespace polvera::art
