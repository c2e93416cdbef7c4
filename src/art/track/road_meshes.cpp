/*
 * Turns the samples of a circuit's centre line into the meshes that are drawn and those the
 * physics collides with. The builders walk the samples as a closed loop, pairing each with the
 * next, and place points by offsets in metres, positive to the right of the centre line. A quad's
 * corners must run clockwise as seen from its visible side, so shapes mirrored to the left reorder
 * them. Strip does the walk for the road, edge lines and run-off; collision meshes come from the
 * samples or from a finished mesh.
 */
#include "art/track/road_meshes.h"

#include "art/noise.h"

namespace polvera::art {
namespace {

/// 1/m: bends tighter than 70 m get kerbs.
constexpr float kKerbCurvature = 1.0f / 70;
constexpr float kKerbWidth = 1.3f;
constexpr float kKerbHeight = 0.06f;
/// Metres of one red or white block of a kerb.
constexpr float kKerbBlock = 2;
constexpr float kLineWidth = 0.25f;
/// Where the paint's texture shows no wear.
constexpr Vec2 kWholePaint{0.5f / 32, 0.5f};
/// From the road's edge to the outside of the edge line.
constexpr float kLineInset = 0.35f;
/// Metres of grass beyond the face of the wall, under the tyres, before the land slopes away.
constexpr float kVergeBeyondWall = 2.5f;
constexpr float kLongestSkirt = 14;
constexpr float kWallHeight = 2.5f;
constexpr float kWallFooting = 1;

// Adds triangles a-b-c and a-c-d to the mesh's first part, making that part if needed. The
// vertices are always new, so neighbouring quads can differ in colour along a shared edge.
void AddQuad(Mesh& mesh, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    if (mesh.parts.empty()) mesh.parts.emplace_back();
    const auto first = std::uint32_t(mesh.vertices.size());
    for (const Vertex& vertex : {a, b, c, d}) mesh.vertices.push_back(vertex);
    for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.parts[0].push_back(first + index);
}

/// Sample i of the closed loop, where i == size() is the first again, a lap on.
TrackPoint Around(const TrackLayout& layout, std::size_t i) {
    TrackPoint point = layout.points[i % layout.points.size()];
    // The quad that closes the lap needs the full length here, or its texture would run backwards
    // over the whole lap: on 3000 m tiled every 5 m, v must end at 600, not 0.
    if (i == layout.points.size()) point.distance = layout.length;
    return point;
}

float WallOf(const TrackPoint& point, Side side) {
    return side == Side::Left ? point.wallLeft : point.wallRight;
}

Pixel Shade(Color color) {
    return Pixel::From(color);
}

}  // namespace

bool HasKerb(const TrackPoint& point) {
    return std::abs(point.curvature) > kKerbCurvature;
}

Mesh Strip(const TrackLayout& layout, const Edge& left, const Edge& right, const StripOptions& options) {
    Mesh mesh;
    const auto ring = [&](const TrackPoint& point, std::array<Vertex, 2>& out) {
        const float from = left(point), to = right(point);
        // u counts metres from the centre line, so a road that widens shows more of the texture
        // instead of stretching it. With a 5 m tile, a 10 m road runs from -1 to 1.
        out[0] = {point.At(from) + point.up * options.lift, point.up, Vec2(from / options.tile.x, 0)};
        out[1] = {point.At(to) + point.up * options.rightLift, point.up, Vec2(to / options.tile.x, 0)};
        out[0].uv.y = out[1].uv.y = point.distance / options.tile.y;
    };
    for (std::size_t i = 0; i < layout.points.size(); ++i) {
        const TrackPoint near = Around(layout, i), far = Around(layout, i + 1);
        // Both ends must pass, so a filtered strip stays within the samples that qualify. Without
        // a filter every pair is kept.
        if (options.where && !(options.where(near) && options.where(far))) continue;
        std::array<Vertex, 2> a, b;
        ring(near, a);
        ring(far, b);
        AddQuad(mesh, a[0], b[0], b[1], a[1]);
    }
    return mesh;
}

Mesh RoadSurface(const TrackLayout& layout) {
    return Strip(
        layout, [](const TrackPoint& point) { return -point.width / 2; },
        [](const TrackPoint& point) { return point.width / 2; }, {.tile = {5, 5}});
}

// Sweeps a four-point profile along both edges, three quads to a side for each pair of samples. On
// a 10 m road it goes from 4.75 m to 6.3 m from the centre line, overlapping the road a little.
Mesh Kerbs(const TrackLayout& layout) {
    Mesh kerbs;
    // Across a kerb: flush with the road, up a ramp, flat, and down onto the grass.
    constexpr std::array<Vec2, 4> kProfile{
        {{-0.25f, 0.004f}, {0.5f, kKerbHeight}, {kKerbWidth - 0.15f, kKerbHeight}, {kKerbWidth, 0.0f}}};
    for (std::size_t i = 0; i < layout.points.size(); ++i) {
        const TrackPoint near = Around(layout, i), far = Around(layout, i + 1);
        // One end in the bend is enough, so kerbs run on to the next sample outside it, while
        // run-off needs both ends.
        if (!HasKerb(near) && !HasKerb(far)) continue;
        // The near end colours the whole quad, so blocks change only at samples. At 5 m,
        // floor(2.5) is 2, red; at 7 m, 3 gives white.
        const bool isRed = int(std::floor(near.distance / kKerbBlock)) % 2 == 0;
        const Pixel paint = Shade(isRed ? Color::Hex(0xD82B25) : Color::Hex(0xF1EFE8));
        for (const float side : {-1.0f, 1.0f}) {
            const auto at = [&](const TrackPoint& point, Vec2 across) {
                const float offset = side * (point.width / 2 + across.x);
                return Vertex{point.At(offset) + point.up * across.y, point.up, Vec2(offset, point.distance), paint};
            };
            for (std::size_t k = 0; k + 1 < kProfile.size(); ++k) {
                Vertex a = at(near, kProfile[k]), b = at(far, kProfile[k]);
                Vertex c = at(far, kProfile[k + 1]), d = at(near, kProfile[k + 1]);
                // On the left the profile runs from right to left, which would turn the quad face
                // down; swapping its sides corrects that.
                if (side < 0) std::swap(a, d), std::swap(b, c);
                AddQuad(kerbs, a, b, c, d);
            }
        }
    }
    kerbs.RecalculateNormals();
    return kerbs;
}

Mesh RoadPaint(const TrackLayout& layout) {
    Mesh paint;
    for (const float side : {-1.0f, 1.0f}) {
        // These two give the left and the right edge of the line on both sides, as Strip expects.
        // On a 10 m road they are -4.65 and -4.4 on the left, 4.4 and 4.65 on the right.
        const auto inner = [=](const TrackPoint& point) {
            return side * (point.width / 2 - kLineInset - (side > 0 ? kLineWidth : 0));
        };
        const auto outer = [=](const TrackPoint& point) { return inner(point) + kLineWidth; };
        const Mesh line = Strip(layout, inner, outer, {.tile = {kLineWidth, 6}});
        const auto first = std::uint32_t(paint.vertices.size());
        paint.vertices.insert(paint.vertices.end(), line.vertices.begin(), line.vertices.end());
        if (paint.parts.empty()) paint.parts.emplace_back();
        for (const std::uint32_t index : line.parts[0]) paint.parts[0].push_back(first + index);
    }
    // The finish: a chequered band two squares deep, across the whole road.
    const TrackPoint line = layout.PointAt(0);
    constexpr float kSquare = 0.8f;
    // Only whole squares are laid, and the spare width is split between the ends: a 10 m road
    // takes 12 squares, 9.6 m, and the first begins at -4.8.
    const int across = int(std::floor(line.width / kSquare));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < across; ++column) {
            if ((row + column) % 2 != 0) continue;
            const float x = -line.width / 2 + (line.width - float(across) * kSquare) / 2 + float(column) * kSquare;
            // The rows meet at distance 0: row 0 covers the 0.8 m before it, row 1 the 0.8 m
            // after.
            const float z = (float(row) - 1) * kSquare;
            const auto at = [&](float dx, float dz) {
                return Vertex{line.At(x + dx) + line.forward * (z + dz), line.up, kWholePaint};
            };
            AddQuad(paint, at(0, 0), at(0, kSquare), at(kSquare, kSquare), at(kSquare, 0));
        }
    }
    // Grid slots, staggered, the first at the spawn point: a bar across in front and a short line down each side.
    for (int slot = 0; slot < 2; ++slot) {
        // The front of slot 0 lies 2.6 m past the spawn distance, that of slot 1 lies 4.4 m before
        // it.
        const TrackPoint point = layout.PointAt(layout.spawnDistance + 2.6f - 7 * float(slot));
        const float middle = slot == 0 ? 0 : (slot % 2 == 0 ? -1.0f : 1.0f) * 3.5f;
        const auto at = [&](float across, float along) {
            return Vertex{point.At(middle + across) + point.forward * along, point.up, kWholePaint};
        };
        AddQuad(paint, at(-1.4f, -0.2f), at(-1.4f, 0), at(1.4f, 0), at(1.4f, -0.2f));
        for (const float side : {-1.4f, 1.2f})
            AddQuad(paint, at(side, -1.6f), at(side, -0.2f), at(side + 0.2f, -0.2f), at(side + 0.2f, -1.6f));
    }
    return paint;
}

Mesh RunOff(const TrackLayout& layout) {
    constexpr float kRunOffWidth = 4, kLift = 0.012f;
    Mesh runOff;
    for (const float side : {-1.0f, 1.0f}) {
        // The outside of a bend to the right is on the left.
        const auto outside = [=](const TrackPoint& point) { return HasKerb(point) && point.curvature * side < 0; };
        const auto inner = [=](const TrackPoint& point) { return side * (point.width / 2 + kKerbWidth); };
        const auto outer = [=](const TrackPoint& point) {
            const float wall = side < 0 ? point.wallLeft : point.wallRight;
            // Stops half a metre short of a wall that stands close. On a 10 m road the band ends
            // at 10.3 m, but with the wall at 9 m it ends at 8.5 m.
            return side * std::min(point.width / 2 + kKerbWidth + kRunOffWidth, wall - 0.5f);
        };
        const Mesh band = side < 0 ? Strip(layout, outer, inner, {.lift = kLift, .rightLift = kLift, .where = outside})
                                   : Strip(layout, inner, outer, {.lift = kLift, .rightLift = kLift, .where = outside});
        const auto first = std::uint32_t(runOff.vertices.size());
        runOff.vertices.insert(runOff.vertices.end(), band.vertices.begin(), band.vertices.end());
        if (runOff.parts.empty()) runOff.parts.emplace_back();
        // With no such bend on this side the band has no quads, and so no part to read.
        if (!band.parts.empty())
            for (const std::uint32_t index : band.parts[0]) runOff.parts[0].push_back(first + index);
    }
    return runOff;
}

Mesh Rubber(const TrackLayout& layout) {
    constexpr float kHalfBand = 1.6f;
    constexpr int kReach = 10;  // samples each way over which the darkening fades in and out
    const std::size_t count = layout.points.size();
    // Darkest where cars slide: in the bends.
    std::vector<float> wear(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
        float bend = 0;
        // Averages the bend over 21 samples, wrapping round the lap. `count` is added to keep the
        // index from dropping below zero: with 500 samples, i = 0 and j = -10 reads sample 490.
        for (int j = -kReach; j <= kReach; ++j)
            bend += std::abs(layout.points[(i + count + std::size_t(j + int(count))) % count].curvature);
        // Straights keep a quarter of the darkness. A mean curvature of 0.0125, an 80 m radius,
        // gives 0.5, and 0.025 gives the full 1.
        wear[i] = Clamp(bend / float(2 * kReach + 1) * 40, 0.25f, 1);
    }
    wear[count] = wear[0];
    Mesh rubber;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        const TrackPoint near = Around(layout, i), far = Around(layout, i + 1);
        const float from = layout.drivingLine[i].offset, to = layout.drivingLine[next].offset;
        const auto at = [&](const TrackPoint& point, float offset, float u, float alpha) {
            return Vertex{point.At(offset), point.up, Vec2(u, point.distance / 4), Shade(kWhite.WithAlpha(alpha))};
        };
        AddQuad(rubber, at(near, from - kHalfBand, 0, wear[i]), at(far, to - kHalfBand, 0, wear[i + 1]),
                at(far, to + kHalfBand, 1, wear[i + 1]), at(near, from + kHalfBand, 1, wear[i]));
    }
    return rubber;
}

// Each pair of samples gives two quads on a side: the verge, out to just beyond the wall, and the
// skirt, from there down to `baseHeight`. Both are built from the road outwards.
Mesh Verges(const TrackLayout& layout, float baseHeight) {
    Mesh verges;
    const std::size_t count = layout.points.size();
    for (const Side side : {Side::Left, Side::Right}) {
        const float sign = float(int(side));
        // How far the land may slope away before it would reach the next part of the circuit.
        std::vector<float> skirts(count + 1);
        for (std::size_t i = 0; i < count; ++i) {
            const TrackPoint& point = layout.points[i];
            const Vec3 foot = point.position + point.Level() * sign * (WallOf(point, side) + kVergeBeyondWall);
            float room = kLongestSkirt;
            for (const TrackPoint& other : layout.points) {
                const float along = std::abs(other.distance - point.distance);
                // Samples near by along the lap are the same stretch, not another one. The shorter
                // way round counts, which matters at the seam: on a 3000 m lap, 10 m and 2990 m
                // are 20 m apart.
                if (std::min(along, layout.length - along) < 40) continue;
                const Vec3 apart = other.position - foot;
                const float gap = std::sqrt(apart.x * apart.x + apart.z * apart.z) -
                                  std::max(other.wallLeft, other.wallRight) - kVergeBeyondWall;
                // Each of two facing stretches gets half the gap: 10 m between them leaves each a
                // skirt of 5 m.
                room = std::min(room, std::max(gap, 0.0f) / 2);
            }
            // Keeps the skirt from becoming a vertical drop where there is no room.
            skirts[i] = std::max(room, 0.5f);
        }
        skirts[count] = skirts[0];
        for (std::size_t i = 0; i < count; ++i) {
            const TrackPoint near = Around(layout, i), far = Around(layout, i + 1);
            const auto ground = [&](const TrackPoint& point, float offset, float shade) {
                // Texture positions come from the world's x and z, so the grass runs on unbroken
                // from verge to skirt and over the end of the lap.
                const Vec3 at = point.At(sign * offset);
                return Vertex{at, point.up, Vec2(at.x, at.z) / 6.0f, Shade(Color{shade, shade, shade})};
            };
            const auto land = [&](const TrackPoint& point, float offset, float skirt) {
                const Vec3 edge = point.position + point.Level() * (sign * (offset + skirt));
                const Vec3 at{edge.x, baseHeight, edge.z};
                return Vertex{at, kUp, Vec2(at.x, at.z) / 6.0f, Shade(Color{0.92f, 0.92f, 0.92f})};
            };
            const float nearWall = WallOf(near, side) + kVergeBeyondWall;
            const float farWall = WallOf(far, side) + kVergeBeyondWall;
            std::array<Vertex, 4> verge{ground(near, near.width / 2, 1), ground(far, far.width / 2, 1),
                                        ground(far, farWall, 0.85f), ground(near, nearWall, 0.85f)};
            std::array<Vertex, 4> skirt{ground(near, nearWall, 0.85f), ground(far, farWall, 0.85f),
                                        land(far, farWall, skirts[i + 1]), land(near, nearWall, skirts[i])};
            for (std::array<Vertex, 4>* quad : {&verge, &skirt}) {
                if (side == Side::Left) std::swap((*quad)[0], (*quad)[3]), std::swap((*quad)[1], (*quad)[2]);
                AddQuad(verges, (*quad)[0], (*quad)[1], (*quad)[2], (*quad)[3]);
            }
        }
    }
    verges.RecalculateNormals();
    return verges;
}

// Makes two points for each sample, bottom then top, so sample i owns points 2i and 2i + 1. They
// are set apart along `kUp`, so the wall stands upright whatever the road's banking.
std::shared_ptr<const CollisionMesh> WallCollision(const TrackLayout& layout, Side side) {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
    const std::size_t count = layout.points.size();
    for (const TrackPoint& point : layout.points) {
        const Vec3 foot = point.At(float(int(side)) * WallOf(point, side));
        points.push_back(foot - kUp * kWallFooting);
        points.push_back(foot + kUp * kWallHeight);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto bottom = std::uint32_t(2 * i), top = bottom + 1;
        // Wraps round to close the wall: of 500 samples, the last, with bottom 998, joins points 0
        // and 1.
        const auto nextBottom = std::uint32_t(2 * ((i + 1) % count)), nextTop = nextBottom + 1;
        // Up, then along, faces right: the left wall's face looks at the road that way, the right wall's the other.
        if (side == Side::Left) {
            indices.insert(indices.end(), {bottom, top, nextTop, bottom, nextTop, nextBottom});
        } else {
            indices.insert(indices.end(), {bottom, nextTop, top, bottom, nextBottom, nextTop});
        }
    }
    return std::make_shared<const CollisionMesh>(std::move(points), std::move(indices));
}

// All parts index the one list of vertices, so joining them needs no offset. Triangles keep their
// order, and with it the side they face.
std::shared_ptr<const CollisionMesh> SurfaceCollision(const Mesh& surface) {
    std::vector<Vec3> points;
    points.reserve(surface.vertices.size());
    for (const Vertex& vertex : surface.vertices) points.push_back(vertex.position);
    std::vector<std::uint32_t> indices;
    for (const auto& part : surface.parts) indices.insert(indices.end(), part.begin(), part.end());
    return std::make_shared<const CollisionMesh>(std::move(points), std::move(indices));
}

float BaseHeight(const TrackLayout& layout) {
    float lowest = std::numeric_limits<float>::max();
    for (const TrackPoint& point : layout.points) lowest = std::min(lowest, point.position.y);
    return lowest - 0.25f;
}

}  // namespace polvera::art
