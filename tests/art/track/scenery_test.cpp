#include "art/scenery/scenery.h"

#include "art/track/road_meshes.h"
#include "engine/core/fatal_error.h"
#include "support/engine_test.h"

namespace polvera::art {
namespace {

using TrackScenery = EngineTest;

constexpr const char* kLayout = "SPONSORED_TRACK_TN";

TEST_F(TrackScenery, StandsOutsideTheWallsOrHighOverTheRoad) {
    const TrackLayout& layout = TrackLayout::Get(kLayout);
    const std::vector<SceneryPiece> pieces = BuildScenery(layout);
    ASSERT_FALSE(pieces.empty());
    for (const SceneryPiece& piece : pieces) {
        SCOPED_TRACE(piece.name);
        EXPECT_GT(piece.mesh.TriangleCount(), 0);
        if (piece.isBackdrop) continue;
        for (std::size_t i = 0; i < piece.mesh.vertices.size(); i += 7) {
            const Vec3 at = piece.mesh.vertices[i].position;
            const float road = layout.points[layout.NearestIndex(at)].position.y;
            ASSERT_TRUE(layout.ClearanceAt(at) > -0.05f || at.y > road + 5) << at.x << ", " << at.y << ", " << at.z;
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
