/*
 * Checks the track layouts that the tables name: their length and bends, checkpoints, walls,
 * driving line and the props of the race types, and lastly that bad segment lists are refused. The
 * tests loop over LayoutNames and fetch layouts by name with TrackLayout::Get, so a new row in the
 * table is covered without a change here. DistanceToWall and AcrossTheRoad do the geometry that
 * the wall and prop tests need.
 */
#include "art/track/layout.h"

#include "art/track/road_meshes.h"
#include "engine/core/assets.h"
#include "engine/core/fatal_error.h"
#include "engine/physics/collision_mesh.h"
#include "support/engine_test.h"

namespace polvera::art {
namespace {

using Layouts = EngineTest;

/// Every layout that the tables name.
std::vector<std::string> LayoutNames() {
    std::vector<std::string> names;
    for (const auto& [name, row] : Assets::ReadData("tables/layouts.json").Members()) names.push_back(name);
    return names;
}

// The remainder takes the last point back to the first, so the closing stretch counts too.
// Straight chords come out slightly shorter than the bends they cut across, which the caller's
// tolerance of 2% allows for.
float CentreLineLength(const TrackLayout& layout) {
    float length = 0;
    for (std::size_t i = 0; i < layout.points.size(); ++i)
        length += Distance(layout.points[i].position, layout.points[(i + 1) % layout.points.size()].position);
    return length;
}

/// Where a ray in the ground plane first crosses a wall's triangles, or a huge distance.
float DistanceToWall(const CollisionMesh& wall, Vec3 origin, Vec3 direction) {
    float nearest = 1e9f;
    for (std::size_t i = 0; i < wall.indices.size(); i += 3) {
        const Vec3 a = wall.points[wall.indices[i]], b = wall.points[wall.indices[i + 1]];
        const Vec3 c = wall.points[wall.indices[i + 2]];
        const Vec3 normal = Cross(b - a, c - a);
        const float facing = Dot(normal, direction);
        // A ray parallel to the triangle's plane has no single crossing, and the division below
        // would blow up.
        if (std::abs(facing) < 1e-9f) continue;
        // The normal needs no normalizing, as its length is in both halves of the fraction and
        // cancels.
        const float t = Dot(a - origin, normal) / facing;
        if (t < 0 || t >= nearest) continue;
        const Vec3 hit = origin + direction * t;
        // The hit is on the inner side of all three edges; a hit right on an edge counts, so a ray
        // cannot slip between two triangles that share it.
        if (Dot(Cross(b - a, hit - a), normal) >= 0 && Dot(Cross(c - b, hit - b), normal) >= 0 &&
            Dot(Cross(a - c, hit - c), normal) >= 0)
            nearest = t;
    }
    return nearest;
}

TEST_F(Layouts, MatchTheirTablesInLengthAndBendInRadiiADriftingCarLoves) {
    const DataNode table = Assets::ReadData("tables/layouts.json");
    for (const std::string& name : LayoutNames()) {
        SCOPED_TRACE(name);
        const TrackLayout& layout = TrackLayout::Get(name);
        EXPECT_NEAR(layout.kilometres * 1000, CentreLineLength(layout), 0.02f * CentreLineLength(layout));
        // The table's figure may be 10 m off, enough for a length rounded to two decimals.
        EXPECT_NEAR(table[name]["km"].As<float>(), layout.kilometres, 0.01f);
        EXPECT_GE(layout.kilometres, 0.6f);
        EXPECT_LE(layout.kilometres, 1.5f);
        // An arena is a pad to play on, not a road.
        if (layout.isArena) continue;
        for (const TrackPoint& point : layout.points) {
            EXPECT_GE(point.width, 14);
            EXPECT_LE(point.width, 20);
            // Zero curvature is a straight, which has no radius to check.
            if (point.curvature == 0) continue;
            // The sign of the curvature tells left from right, so the radius is taken from its
            // size: 0.02 either way is 50 m.
            EXPECT_GE(1 / std::abs(point.curvature), 25 - 0.01f) << "at " << point.distance << " m";
            EXPECT_LE(1 / std::abs(point.curvature), 60 + 0.01f) << "at " << point.distance << " m";
        }
        // The radius as the points themselves show it, three samples each way.
        for (std::size_t i = 0; i < layout.points.size(); ++i) {
            const TrackPoint& point = layout.points[i];
            const std::size_t count = layout.points.size();
            // Adding the count before taking 3 away keeps the unsigned index from wrapping below
            // zero: of 300 points, the one three before point 1 is 298.
            const Vec3 before = layout.points[(i + count - 3) % count].forward;
            const Vec3 after = layout.points[(i + 3) % count].forward;
            // Heights are dropped from both directions, so that a crest or a dip does not count as
            // turning.
            const float turn = Radians(Angle(Vec3(before.x, 0, before.z), Vec3(after.x, 0, after.z)));
            if (turn < 1e-3f) continue;
            const float along =
                layout.points[(i + 3) % count].distance - layout.points[(i + count - 3) % count].distance;
            if (along <= 0) continue;  // across the finish
            // Arc length over angle is the radius: 6 m of road that turns by 0.2 radians bends at
            // 30 m. Measured from samples it may fall 7% short of 25 m, to 23.25 m.
            EXPECT_GE(along / turn, 25 * 0.93f) << "at " << point.distance << " m";
        }
    }
}

TEST_F(Layouts, HaveMoreThanTwentyCheckpointsThatSpanTheRoadLowAndFacingAlongIt) {
    for (const std::string& name : LayoutNames()) {
        SCOPED_TRACE(name);
        const TrackLayout& layout = TrackLayout::Get(name);
        ASSERT_GT(layout.checkpoints.size(), 20u);
        float last = 0;
        for (const TrackGate& gate : layout.checkpoints) {
            // The comparison is strict and starts from 0, so no gate lies on the start line and no
            // two share a distance.
            EXPECT_GT(gate.distance, last);
            last = gate.distance;
            const TrackPoint road = layout.PointAt(gate.distance);
            EXPECT_GE(gate.width, road.width);
            EXPECT_LT(Distance(gate.position, road.position), 1.0f);
            EXPECT_GE(gate.position.y, road.position.y - 0.01f);
            EXPECT_LT(Angle(gate.rotation * kForward, road.forward), 1.0f);
        }
        // The last checkpoint is the finish, a full lap along, and as the road is a loop that is
        // also where point 0 lies.
        EXPECT_NEAR(layout.checkpoints.back().distance, layout.length, 0.01f);
        EXPECT_LT(Distance(layout.finish.position, layout.points[0].position), 0.01f);
    }
}

TEST_F(Layouts, AreEnclosedByWallsThatFaceTheRoad) {
    for (const std::string& name : LayoutNames()) {
        SCOPED_TRACE(name);
        const TrackLayout& layout = TrackLayout::Get(name);
        const auto left = WallCollision(layout, Side::Left), right = WallCollision(layout, Side::Right);
        for (std::size_t i = 0; i < layout.points.size(); i += 3) {
            const TrackPoint& point = layout.points[i];
            const TrackPoint& next = layout.points[(i + 1) % layout.points.size()];
            // Half way between samples, where the ray meets the middle of a wall's face rather than a seam.
            const Vec3 forward = point.forward + next.forward;
            // Points to the right of the road: a forward of (0, 0, 1) gives (1, 0, 0).
            const Vec3 across = Normalized(Vec3(forward.z, 0, -forward.x));
            // Raised by half a metre, so the ray meets the wall's face and not its lower edge.
            const Vec3 origin = (point.position + next.position) / 2.0f + kUp * 0.5f;
            for (const auto& [wall, direction] : {std::pair{left, -across}, {right, across}}) {
                // Both walls are tried in both directions, because on a winding track the opposite
                // wall could cut in front. The last check then asks that the nearest hit belongs
                // to the wall of that side.
                const float hit =
                    std::min(DistanceToWall(*left, origin, direction), DistanceToWall(*right, origin, direction));
                EXPECT_LT(hit, 30) << "at " << point.distance << " m";
                EXPECT_GT(hit, point.width / 2) << "at " << point.distance << " m";
                EXPECT_NEAR(DistanceToWall(*wall, origin, direction), hit, 0.01f) << "the other wall is nearer";
            }
        }
        // Each wall's face looks at the centre line.
        for (const auto& [wall, side] : {std::pair{left, -1.0f}, {right, 1.0f}}) {
            const Vec3 a = wall->points[wall->indices[0]], b = wall->points[wall->indices[1]];
            const Vec3 c = wall->points[wall->indices[2]];
            const TrackPoint& point = layout.points[0];
            // The first triangle's normal must point against the way out to its own side, which
            // means back to the road. The ray test above cannot tell, as it takes hits from behind
            // as well.
            EXPECT_LT(Dot(Cross(b - a, c - a), Normalized(Vec3(point.forward.z, 0, -point.forward.x)) * side), 0);
        }
    }
}

TEST_F(Layouts, KeepTheDrivingLineOnTheRoadAndTheSceneryOffIt) {
    for (const std::string& name : LayoutNames()) {
        SCOPED_TRACE(name);
        const TrackLayout& layout = TrackLayout::Get(name);
        ASSERT_EQ(layout.drivingLine.size(), layout.points.size());
        float slowest = 1e9f, fastest = 0;
        for (std::size_t i = 0; i < layout.points.size(); ++i) {
            const DrivingPoint& line = layout.drivingLine[i];
            // Keeps the line a metre inside the asphalt: on a road 14 m wide the offset stays
            // under 6 m.
            EXPECT_LT(std::abs(line.offset), layout.points[i].width / 2 - 1);
            // The offset and the position are stored separately and must describe the same place.
            EXPECT_LT(Distance(line.position, layout.points[i].At(line.offset)), 0.01f);
            slowest = std::min(slowest, line.speed), fastest = std::max(fastest, line.speed);
        }
        float sum = 0;
        for (const DrivingPoint& line : layout.drivingLine) sum += line.speed;
        // A drifting car averages about 19 m/s, which the clock's 47 s a kilometre allows for.
        EXPECT_NEAR(sum / float(layout.drivingLine.size()), 19, 2.5f);
        EXPECT_GT(slowest, 8);
        // The average alone would also pass with one constant speed, so the slowest and fastest
        // points must lie on either side of it.
        EXPECT_LT(slowest, 19) << "no bend asks the car to slow";
        EXPECT_GT(fastest, 19);
        // Clearance is negative between the walls and grows positive outside them.
        EXPECT_LT(layout.ClearanceAt(layout.spawn.position), 0);
        EXPECT_GT(layout.ClearanceAt(layout.points[0].position + Vec3(500, 0, 0)), 100);
        // More than one zone for every 10 m of road on average, so a 1 km lap needs over 100.
        EXPECT_GT(layout.edgeZones.size(), layout.length / 10);
    }
}

/// Metres right of the centre line, and how far along the road that is.
float AcrossTheRoad(const TrackLayout& layout, Vec3 position) {
    const TrackPoint& point = layout.points[layout.NearestIndex(position)];
    // Measured from the nearest sample of the centre line; the left side is negative, so the
    // caller compares the absolute value.
    return Dot(position - point.position, point.Level());
}

TEST_F(Layouts, PlaceThePropsOfEveryRaceTypeOnTheRoadInDrivingOrder) {
    for (const std::string& name : LayoutNames()) {
        SCOPED_TRACE(name);
        const TrackLayout& layout = TrackLayout::Get(name);
        ASSERT_GE(layout.slalomGates.size(), 10u);
        float last = 0;
        for (const SlalomGatePlacement& gate : layout.slalomGates) {
            const TrackPoint road = layout.PointAt(gate.distance);
            EXPECT_GT(gate.distance, last);
            last = gate.distance;
            // Room to pass on the right, and the two sides together span wall to wall.
            EXPECT_LT(gate.offset + 2.8f, road.width / 2 - 1) << "at " << gate.distance << " m";
            EXPECT_GT(gate.offset, -road.width / 2);
            EXPECT_NEAR(gate.leftReach + gate.rightReach, road.wallLeft + road.wallRight, 0.01f);
            EXPECT_LT(Angle(gate.rotation * kForward, road.forward), 1.0f);
        }
        ASSERT_GE(layout.cones.size(), 8u);
        for (const Pose& cone : layout.cones) {
            const TrackPoint& road = layout.points[layout.NearestIndex(cone.position)];
            EXPECT_LT(std::abs(AcrossTheRoad(layout, cone.position)), road.width / 2 - 0.5f) << "on the asphalt";
            EXPECT_LT(layout.ClearanceAt(cone.position), -2);
        }
        ASSERT_GE(layout.flags.size(), 10u);
        EXPECT_LE(layout.flags.size(), TrackLayout::kMostFlags);
        for (std::size_t i = 0; i < layout.flags.size(); ++i) {
            EXPECT_LT(layout.ClearanceAt(layout.flags[i].position), -3);
            // The first flag has none before it to be compared with.
            if (i > 0) {
                EXPECT_GT(Distance(layout.flags[i].position, layout.flags[i - 1].position), 20);
            }
        }
        const TrackPoint gateRoad = layout.PointAt(layout.driftGate.distance);
        // Curvature is one over the radius, so this asks for a bend of 70 m or tighter.
        EXPECT_GE(std::abs(gateRoad.curvature), 1.0f / 70) << "a drift is under way in a bend";
        // In the last such bend before the finish, so that the drift that it asks for can last to the line.
        bool isPastTheBend = false;
        // Walks on from the gate in steps of 2 m and stops 40 m before the finish. The flag is set
        // at the first sample that is too straight to drift on and stays set, so a bend, a
        // straight and then another bend fails at the second bend.
        for (float at = layout.driftGate.distance; at < layout.length - 40; at += 2) {
            const bool holdsADrift = std::abs(layout.PointAt(at).curvature) >= 1.0f / 70;
            EXPECT_FALSE(isPastTheBend && holdsADrift) << "another bend at " << at << " m";
            isPastTheBend |= !holdsADrift;
        }
        EXPECT_GE(layout.driftGate.width, gateRoad.width);
        EXPECT_LT(Distance(layout.driftGate.position, gateRoad.position), 0.01f);
    }
}

TEST_F(Layouts, NameTheFaultOfAFileThatCannotClose) {
    const auto read = [](std::string_view segments) {
        return TrackLayout::FromData(
            DataNode::Parse(fmt::format(R"({{"world": "sponsored", "segments": {}}})", segments), "bad.json"));
    };
    // Two half circles of 40 m turn through 360 degrees and end where they began.
    EXPECT_NO_THROW(read(R"([{"radius": 40, "angle": 180}, {"radius": 40, "angle": 180}])"));
    // The turn is still 360 degrees, but a single straight between the halves leaves the end 50 m
    // from the start.
    EXPECT_THROW(read(R"([{"radius": 40, "angle": 180}, {"straight": 50}, {"radius": 40, "angle": 180}])"), FatalError);
    // Half a circle in all: the road ends 80 m away from its start and faces backwards.
    EXPECT_THROW(read(R"([{"radius": 40, "angle": 90}, {"radius": 40, "angle": 90}])"), FatalError);
    EXPECT_THROW(read(R"([{"radius": 0, "angle": 360}])"), FatalError);
}

}  // namespace
}  // namespace polvera::art
