/*
 * Checks that a MeshMergingRenderer draws child renderers with the same materials as a single
 * mesh. The fixture builds a figure whose arm and leg share a suit of two materials, while the
 * lamp uses glass. The tests then look up corners through the merged index lists, first in the
 * starting pose and then after parts move or are switched off between frames.
 */
#include <stdexcept>

#include "engine/render/mesh_merging_renderer.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

using namespace testing;

const Viewpoint kAnyView{.position = {0, 0, -10}, .fieldOfView = 60};

/// One triangle in the first part and one in the second, round the part's origin, facing -z.
std::shared_ptr<Mesh> TwoTriangles() {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3& corner :
         {Vec3{0, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 0, 0}, Vec3{0, 0, 0}, Vec3{0, -1, 0}, Vec3{-1, 0, 0}}) {
        mesh->vertices.push_back({.position = corner, .normal = {0, 0, -1}});
    }
    // The parts share no vertex, so a whole copy adds six vertices and three indices to each part.
    mesh->parts = {{0, 1, 2}, {3, 4, 5}};
    return mesh;
}

// Members are initialised in the order of their declaration: the materials come before the suit,
// and the figure before its children. The constructor body then has them all to work with.
class MeshMerging : public EngineTest {
protected:
    MeshMerging() {
        figure.transform.SetLocalPosition({10, 0, 0});
        arm.transform.SetLocalPosition({0, 2, 0});
        // Turned half round about y: the arm's corners swap sides and its normal faces +z.
        arm.transform.SetLocalRotation(Euler(0, 180, 0));
        arm.Add<MeshRenderer>(TwoTriangles(), suit);
        leg.transform.SetLocalPosition({0, -2, 0});
        leg.Add<MeshRenderer>(TwoTriangles(), suit);
        lamp.Add<MeshRenderer>(TwoTriangles(), std::vector{glass, glass});
        // Added last, when the children already have their renderers: the first test reads the
        // merged materials and the switched-off parts without running a frame.
        merger = figure.Add<MeshMergingRenderer>();
    }

    const Mesh& Merged() {
        const Mesh* mesh = merger->MeshFor(kAnyView);
        // A null mesh ends the test with an exception instead of being dereferenced by the
        // helpers.
        if (!mesh) throw std::logic_error("nothing merged");
        return *mesh;
    }
    Vec3 Corner(std::size_t part, std::size_t index) {
        const Mesh& mesh = Merged();
        return mesh.vertices[mesh.parts[part][index]].position;
    }

    MaterialPtr skin = std::make_shared<Material>("Skin", Shader::Lit);
    MaterialPtr cloth = std::make_shared<Material>("Cloth", Shader::Lit);
    MaterialPtr glass = std::make_shared<Material>("Glass", Shader::Lit);
    std::vector<MaterialPtr> suit{skin, cloth};
    SceneObject& figure = CreateObject("Figure");
    SceneObject& arm = figure.AddChild("Arm");
    SceneObject& leg = figure.AddChild("Leg");
    SceneObject& lamp = figure.AddChild("Lamp");
    Ref<MeshMergingRenderer> merger;
};

TEST_F(MeshMerging, DrawsThePartsThatShareItsMaterialsAsOneMeshInItsOwnSpace) {
    EXPECT_EQ(merger->materials, suit);
    EXPECT_FALSE(arm.Get<MeshRenderer>().IsEnabled());
    EXPECT_FALSE(leg.Get<MeshRenderer>().IsEnabled());
    // Another set of materials is drawn on its own, as before.
    EXPECT_TRUE(lamp.Get<MeshRenderer>().IsEnabled());

    const Mesh& mesh = Merged();
    ASSERT_EQ(mesh.parts.size(), 2u);
    EXPECT_EQ(mesh.parts[0].size(), 6u);
    EXPECT_EQ(mesh.parts[1].size(), 6u);
    // The arm's corner (1, 0, 0) turns to (-1, 0, 0) and moves up by 2. The figure's own x = 10
    // must not appear, since the mesh is in the figure's space.
    EXPECT_THAT(Corner(0, 2), IsNear(Vec3{-1, 2, 0}, 1e-4f));  // the turned arm
    // Indices 3 to 5 belong to the leg, which follows the arm in each part.
    EXPECT_THAT(Corner(0, 5), IsNear(Vec3{1, -2, 0}, 1e-4f));  // the leg
    EXPECT_THAT(mesh.vertices[mesh.parts[0][0]].normal, IsNear(Vec3{0, 0, 1}, 1e-4f));
    EXPECT_THAT(mesh.vertices[mesh.parts[0][3]].normal, IsNear(Vec3{0, 0, -1}, 1e-4f));
}

TEST_F(MeshMerging, FollowsThePartsFromFrameToFrameAndLeavesOutThoseSwitchedOff) {
    // Asking for the mesh here fixes the pose for this frame, which the next check depends on. The
    // corner is the arm's (0, -1, 0) raised by 2, so (0, 1, 0).
    const Vec3 before = Corner(1, 1);
    arm.transform.SetLocalPosition({0, 3, 0});
    // Every view of one frame sees one pose.
    EXPECT_THAT(Corner(1, 1), IsNear(before, 1e-4f));
    RunFrames(1);
    EXPECT_THAT(Corner(1, 1), IsNear(before + Vec3{0, 1, 0}, 1e-4f));

    leg.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(Merged().parts[0].size(), 3u);
    // The leg's vertices go as well as its indices; just the arm's six remain.
    EXPECT_EQ(Merged().vertices.size(), 6u);
}

}  // namespace
}  // namespace polvera
