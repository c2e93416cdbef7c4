#include "art/track/layout.h"

namespace polvera::art {
namespace {

/// Metres that the driving line keeps from the road's edge: half a car and a little.
constexpr float kLineMargin = 2.6f;
/// Rounds of straightening that pull the driving line tight through the corners.
constexpr int kLineRounds = 600;
/// m/s2: the sideways pull that a drifting car holds, and how hard it brakes and gathers speed.
constexpr float kCornerGrip = 7.5f;
constexpr float kBraking = 6;
constexpr float kAcceleration = 3.5f;
constexpr float kSlowest = 11, kFastest = 32;
/// Metres along the wall that one edge zone covers, and how far it reaches from the wall's face towards the road.
constexpr float kEdgeZoneLength = 10;
constexpr float kEdgeZoneDepth = 2.5f;
constexpr float kEdgeZoneHeight = 3;

Quat Facing(const TrackPoint& point) {
    return LookRotation(point.forward, point.up);
}

/// The radius of the circle through three points in the ground plane; huge where they line up.
float RadiusThrough(Vec3 a, Vec3 b, Vec3 c) {
    const Vec2 p{a.x, a.z}, q{b.x, b.z}, r{c.x, c.z};
    const float twiceArea = std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x));
    if (twiceArea < 1e-4f) return 1e6f;
    return Distance(p, q) * Distance(q, r) * Distance(r, p) / (2 * twiceArea);
}

std::vector<DrivingPoint> DrivingLine(const std::vector<TrackPoint>& points) {
    const std::size_t count = points.size();
    std::vector<float> offsets(count, 0);
    const auto at = [&](std::size_t i) {
        const TrackPoint& point = points[i % count];
        return point.position + point.Level() * offsets[i % count];
    };
    // Each point moves towards the middle of its neighbours, inside the road: the band tightens into the shortest,
    // gentlest line, which is the one that carries the most speed.
    for (int round = 0; round < kLineRounds; ++round) {
        for (std::size_t i = 0; i < count; ++i) {
            const Vec3 middle = (at(i + count - 1) + at(i + 1)) / 2.0f;
            const float limit = points[i].width / 2 - kLineMargin;
            offsets[i] = Clamp(Dot(middle - points[i].position, points[i].Level()), -limit, limit);
        }
    }
    std::vector<DrivingPoint> line(count);
    for (std::size_t i = 0; i < count; ++i) {
        constexpr std::size_t kReach = 4;
        const float radius = RadiusThrough(at(i + count - kReach), at(i), at(i + kReach));
        line[i] = {points[i].At(offsets[i]), offsets[i], Clamp(std::sqrt(kCornerGrip * radius), kSlowest, kFastest)};
    }
    // Twice round, so that the braking before the first corner is known at the end of the lap.
    for (int lap = 0; lap < 2; ++lap) {
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = count - 1 - k, next = (i + 1) % count;
            const float step = Distance(line[i].position, line[next].position);
            line[i].speed = std::min(line[i].speed, std::sqrt(Square(line[next].speed) + 2 * kBraking * step));
        }
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t previous = (i + count - 1) % count;
            const float step = Distance(line[i].position, line[previous].position);
            line[i].speed = std::min(line[i].speed, std::sqrt(Square(line[previous].speed) + 2 * kAcceleration * step));
        }
    }
    return line;
}

std::vector<TrackVolume> EdgeZones(const TrackLayout& layout) {
    std::vector<TrackVolume> zones;
    const int count = std::max(1, int(std::round(layout.length / kEdgeZoneLength)));
    const float spacing = layout.length / float(count);
    for (int i = 0; i < count; ++i) {
        const TrackPoint point = layout.PointAt((float(i) + 0.5f) * spacing);
        for (const float side : {-1.0f, 1.0f}) {
            const float wall = side < 0 ? point.wallLeft : point.wallRight;
            // Longer on the outside of a bend, so that neighbours meet there too.
            const float stretch = 1 + point.curvature * -side * wall;
            zones.push_back({point.At(side * (wall - kEdgeZoneDepth / 2)) + point.up * (kEdgeZoneHeight / 2),
                             Facing(point),
                             {kEdgeZoneDepth, kEdgeZoneHeight, spacing * std::max(stretch, 0.3f)}});
        }
    }
    return zones;
}

TrackGate GateAt(const TrackLayout& layout, float distance) {
    const TrackPoint point = layout.PointAt(distance);
    return {point.position, Facing(point), point.wallLeft + point.wallRight, distance};
}

}  // namespace

void TrackLayout::Derive(const DataNode& data) {
    const int checkpointCount = data.Get("checkpoints", std::max(21, int(std::round(length / 40))));
    if (checkpointCount < 1) data["checkpoints"].Fail("must be 1 or more");
    for (int i = 1; i <= checkpointCount; ++i)
        checkpoints.push_back(GateAt(*this, length * float(i) / float(checkpointCount)));
    finish = checkpoints.back();
    finish.distance = length;

    const float behind = data.Get("spawnBehind", 14.0f);
    spawnDistance = length - behind;
    const TrackPoint spawnPoint = PointAt(spawnDistance);
    spawn = {spawnPoint.position + spawnPoint.up * 0.3f, Facing(spawnPoint)};
    const TrackGate starterGate = GateAt(*this, length - behind + 5);
    starter = {starterGate.position + kUp, starterGate.rotation, {starterGate.width, 2, 1}};

    edgeZones = EdgeZones(*this);
    drivingLine = DrivingLine(points);
    for (std::size_t i = 0; i < points.size(); i += 5)
        mapSketch.emplace_back(points[i].position.x, points[i].position.z);

    // Three flights round the grid: across it low, along it from behind, and down towards it from high in front, under
    // the finish gantry's banner to the car's nose.
    const TrackPoint line = PointAt(0);
    const auto around = [&](float across, float up, float along) {
        return line.position + line.Level() * across + kUp * up + line.forward * along;
    };
    const Vec3 grid = spawn.position + kUp * 0.6f;
    shots = {{{around(-12, 1.2f, -30), around(-7, 1.0f, -18), around(-3, 0.9f, -8)}, grid},
             {{around(3, 1.4f, -32), around(0, 2.0f, -25), around(-2, 2.0f, -20)}, grid},
             {{around(8, 12, 36), around(3, 5, 14), around(1.5f, 1.6f, -4)}, grid}};
}

}  // namespace polvera::art
