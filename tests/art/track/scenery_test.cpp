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
