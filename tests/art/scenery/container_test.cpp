/*
 * Builds the scenery of the container tracks and checks how its pieces stand to one another in
 * height and in plan. The land and water pieces are first confirmed to be unique, because the
 * later steps take them out of the list by reference. The land's triangles then serve as a map
 * from above, on which the low vertices of the container stacks must fall.
 */
#include <algorithm>

#include "art/scenery/scenery.h"
#include "art/track/road_meshes.h"
#include "support/engine_test.h"

namespace polvera::art {
namespace {

using ContainerWorld = EngineTest;

/// Whether a point lies over one of the mesh's triangles, seen from above.
bool IsOver(const Mesh& mesh, Vec3 point) {
    // Twice the signed area of a, b and p in the ground plane, so the sign tells on which side of
    // the edge the point lies. Height plays no part. For a triangle with corners (0, 0), (1, 0)
    // and (0, 1) in x and z, the point (0.2, 0.2) gives 0.2, 0.6 and 0.2.
    const auto side = [](Vec3 a, Vec3 b, Vec3 p) { return (b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x); };
    for (const std::vector<std::uint32_t>& part : mesh.parts) {
        for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
            const Vec3 a = mesh.vertices[part[i]].position, b = mesh.vertices[part[i + 1]].position,
                       c = mesh.vertices[part[i + 2]].position;
            const float ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
            // Either sign will do as long as all three agree, so the winding of the mesh does not
            // matter. A point exactly on an edge gives 0 and counts as over, which leaves no gap
            // between neighbouring triangles.
            if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
        }
    }
    return false;
}

TEST_F(ContainerWorld, StandsEveryStackOnThePavingAndKeepsOneFlowingWaterBelowTheQuay) {
    for (const char* name : {"CONTAINER_LONG_TN", "CONTAINER_LOOP_TN", "CONTAINER_FREE_TN"}) {
        SCOPED_TRACE(name);
        const TrackLayout& layout = TrackLayout::Get(name);
        const std::vector<SceneryPiece> pieces = BuildScenery(layout);
        const auto named = [&](std::string_view piece) {
            return std::ranges::count_if(pieces, [&](const SceneryPiece& each) { return each.name == piece; });
        };
        const auto find = [&](std::string_view piece) {
            return std::ranges::find_if(pieces, [&](const SceneryPiece& each) { return each.name == piece; });
        };
        // The paving takes the place of the shared landscape's grass, and the water is a piece of its own.
        ASSERT_EQ(named("Land"), 1);
        ASSERT_EQ(std::ranges::count_if(pieces, [](const SceneryPiece& each) { return each.isWater; }), 1);
        const SceneryPiece& land = *find("Land");
        const SceneryPiece& water =
            *std::ranges::find_if(pieces, [](const SceneryPiece& each) { return each.isWater; });
        EXPECT_TRUE(water.isBackdrop);
        // Starting values far beyond any real height, so that the first vertex replaces them.
        float lowestLand = 1e9f, highestWater = -1e9f;
        for (const Vertex& vertex : land.mesh.vertices) lowestLand = std::min(lowestLand, vertex.position.y);
        for (const Vertex& vertex : water.mesh.vertices) highestWater = std::max(highestWater, vertex.position.y);
        // The water's highest point has to stay more than 1 below the land's lowest, whichever
        // places the two are at.
        EXPECT_LT(highestWater, lowestLand - 1) << "the quay stands over the water";

        // A stack whose foot stands on the ground stands on the paving, none out over the water.
        const float base = BaseHeight(layout);
        const Mesh& stacks = find("Containers")->mesh;
        int feet = 0;
        // Takes every third vertex, as each lookup below walks through the land's triangles until
        // it finds a hit.
        for (std::size_t i = 0; i < stacks.vertices.size(); i += 3) {
            const Vec3 at = stacks.vertices[i].position;
            // Vertices higher than the base belong to upper parts of the stacks and say nothing
            // about the footing.
            if (at.y > base) continue;
            ++feet;
            ASSERT_TRUE(IsOver(land.mesh, at)) << at.x << ", " << at.z;
        }
        // Shows that the loop really tested something: if the stacks floated above the base, no
        // vertex would have reached the check.
        EXPECT_GT(feet, 100);
    }
}

}  // namespace
}  // namespace polvera::art
