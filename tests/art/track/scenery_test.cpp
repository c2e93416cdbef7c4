#include "art/scenery/scenery.h"

#include "art/track/road_meshes.h"
#include "engine/core/assets.h"
#include "engine/core/fatal_error.h"
#include "support/engine_test.h"

namespace polvera::art {
namespace {

using TrackScenery = EngineTest;

constexpr const char* kLayout = "SPONSORED_TRACK_TN";

/// Every layout that the tables name, each world's scenery with it.
std::vector<std::string> TabledLayouts() {
    std::vector<std::string> names;
    for (const auto& [name, row] : Assets::ReadData("tables/layouts.json").Members()) names.push_back(name);
    return names;
}

TEST_F(TrackScenery, StandsOutsideTheWallsOrHighOverTheRoadAndPaintLiesOnIt) {
    for (const std::string& name : TabledLayouts()) {
        SCOPED_TRACE(name);
        const TrackLayout& layout = TrackLayout::Get(name);
        const std::vector<SceneryPiece> pieces = BuildScenery(layout);
        ASSERT_FALSE(pieces.empty());
        for (const SceneryPiece& piece : pieces) {
            SCOPED_TRACE(piece.name);
            EXPECT_GT(piece.mesh.TriangleCount(), 0);
            if (piece.isBackdrop) continue;
            for (std::size_t i = 0; i < piece.mesh.vertices.size(); i += piece.isPaint ? 1 : 7) {
                const Vec3 at = piece.mesh.vertices[i].position;
                const TrackPoint& point = layout.points[layout.NearestIndex(at)];
                if (piece.isPaint) {
                    // Flat on the road or its verges, inside the walls, where a car only drives over it.
                    const Vec3 apart = at - point.position;
                    ASSERT_LT(std::abs(Dot(apart, point.up)), 0.05f) << at.x << ", " << at.y << ", " << at.z;
                    ASSERT_LT(layout.ClearanceAt(at), 0.1f) << at.x << ", " << at.y << ", " << at.z;
                    continue;
                }
                ASSERT_TRUE(layout.ClearanceAt(at) > -0.05f || at.y > point.position.y + 5)
                    << at.x << ", " << at.y << ", " << at.z;
            }
        }
    }
}

/// Metres up to the highest face of the mesh straight over or under a point of the ground plane; none is -1e9.
float HighestFaceAt(const Mesh& mesh, Vec2 at) {
    float highest = -1e9f;
    for (const auto& part : mesh.parts) {
        for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
            const Vec3 a = mesh.vertices[part[i]].position, b = mesh.vertices[part[i + 1]].position;
            const Vec3 c = mesh.vertices[part[i + 2]].position;
            if (at.x < std::min({a.x, b.x, c.x}) || at.x > std::max({a.x, b.x, c.x}) ||
                at.y < std::min({a.z, b.z, c.z}) || at.y > std::max({a.z, b.z, c.z}))
                continue;
            // The point's weights on the triangle's corners in the ground plane, all positive inside it.
            const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
            if (std::abs(area) < 1e-6f) continue;
            const float u = ((b.x - at.x) * (c.z - at.y) - (c.x - at.x) * (b.z - at.y)) / area;
            const float v = ((c.x - at.x) * (a.z - at.y) - (a.x - at.x) * (c.z - at.y)) / area;
            if (u < 0 || v < 0 || u + v > 1) continue;
            highest = std::max(highest, u * a.y + v * b.y + (1 - u - v) * c.y);
        }
    }
    return highest;
}

TEST_F(TrackScenery, LeaveTheRoadUncoveredByTheLandRoundItEvenWhereItBanks) {
    for (const std::string& name : TabledLayouts()) {
        SCOPED_TRACE(name);
        const TrackLayout& layout = TrackLayout::Get(name);
        for (const SceneryPiece& piece : BuildScenery(layout)) {
            if (!piece.isBackdrop) continue;
            SCOPED_TRACE(piece.name);
            for (std::size_t i = 0; i < layout.points.size(); i += 4) {
                const TrackPoint& point = layout.points[i];
                // Both edges, where banking tilts the road the most, and the middle.
                for (const float across : {-point.width / 2 + 0.3f, 0.0f, point.width / 2 - 0.3f}) {
                    const Vec3 road = point.At(across);
                    // A land laid flat under the lowest point of the centre line would rise over the low edge of a
                    // banked bend. The city's paving is let stand up to 5 cm over its gently banked edges.
                    ASSERT_LT(HighestFaceAt(piece.mesh, {road.x, road.z}), road.y + 0.05f)
                        << "at " << point.distance << " m, " << across << " m across";
                }
            }
        }
    }
}

TEST_F(TrackScenery, LayTheLandUnderTheRoadAndRootEveryTreeInIt) {
    const TrackLayout& layout = TrackLayout::Get(kLayout);
    const float base = BaseHeight(layout);
    for (const TrackPoint& point : layout.points) EXPECT_GT(point.position.y, base);
    for (const SceneryPiece& piece : BuildScenery(layout)) {
        if (piece.name != "Trees") continue;
        float lowest = 1e9f;
        for (const Vertex& vertex : piece.mesh.vertices) lowest = std::min(lowest, vertex.position.y);
        EXPECT_LT(lowest, base);
    }
}

TEST_F(TrackScenery, SurfacesFaceUpAndWallsAreOneClosedMeshEach) {
    const TrackLayout& layout = TrackLayout::Get(kLayout);
    for (const Mesh& surface : {RoadSurface(layout), Kerbs(layout), Verges(layout, BaseHeight(layout))}) {
        const auto collision = SurfaceCollision(surface);
        for (std::size_t i = 0; i < collision->indices.size(); i += 3) {
            const Vec3 a = collision->points[collision->indices[i]], b = collision->points[collision->indices[i + 1]];
            const Vec3 c = collision->points[collision->indices[i + 2]];
            ASSERT_GT(Cross(b - a, c - a).y, 0) << "triangle " << i / 3;
        }
    }
    for (const Side side : {Side::Left, Side::Right}) {
        const auto wall = WallCollision(layout, side);
        EXPECT_EQ(wall->points.size(), 2 * layout.points.size());
        EXPECT_EQ(wall->indices.size(), 6 * layout.points.size()) << "the last quad joins the first";
    }
}

}  // namespace
}  // namespace polvera::art
