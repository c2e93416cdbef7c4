/*
 * Checks the geometry that particle systems, lines and flares build for a viewpoint. The tests put
 * a component on a fresh object, feed it by hand or by running frames, and then, apart from the
 * particle count, measure the mesh from MeshFor(kView) rather than a drawn picture. Hubs and Area
 * reduce that mesh to billboard centres and covered area, so the expected numbers follow from the
 * definitions by simple arithmetic.
 */
#include "engine/core/time.h"
#include "engine/render/flare.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace polvera {
namespace {

using namespace testing;

// Hubs steps by this much, so it must match the vertices of one billboard, whose hub comes first.
constexpr std::size_t kFanVertices = 9;
// At z = 0 the view reaches 10 units up and down, because the camera is 10 away and sees 45
// degrees each way.
const Viewpoint kView{.position = {0, 0, -10}, .fieldOfView = 90};

class Effects : public EngineTest {
protected:
    ParticleSystem& AddParticles(ParticleDefinition definition) {
        return CreateObject("Particles").Add<ParticleSystem>(std::move(definition), material);
    }

    /// The middle vertex of each billboard, in drawing order.
    static std::vector<Vertex> Hubs(Renderer& renderer) {
        std::vector<Vertex> hubs;
        const Mesh* mesh = renderer.MeshFor(kView);
        // A null mesh gives an empty list.
        for (std::size_t i = 0; mesh && i < mesh->vertices.size(); i += kFanVertices) hubs.push_back(mesh->vertices[i]);
        return hubs;
    }

    /// Of the triangles that face the camera, less those that face away.
    static float Area(const Mesh& mesh) {
        float area = 0;
        for (std::size_t i = 0; i < mesh.parts[0].size(); i += 3) {
            const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.parts[0][i + n]].position; };
            // The camera looks along +z, so a triangle that faces it has a cross product with
            // negative z. Subtracting makes its area count as positive.
            area -= Cross(corner(1) - corner(0), corner(2) - corner(0)).z / 2;
        }
        return area;
    }

    static auto IsAt(Vec3 position) { return Field(&Vertex::position, IsNear(position, 0.05f)); }

    MaterialPtr material = std::make_shared<Material>("Effect", Shader::Blended);
};

TEST_F(Effects, ParticlesComeAtTheirRateOnGameTimeAndLeaveTheSharedRandomAlone) {
    // A copy of the generator's state. If the particles drew from the shared one, the two would
    // give different numbers at the end.
    Random untouched = Random::Shared();
    // Two frame lengths show that the rate depends on seconds and not on the number of frames.
    for (const double frame : {0.01, 0.05}) {
        ParticleSystem& system = AddParticles({.rate = 30, .lifetime = {2}});
        RunFor(1, frame);
        EXPECT_NEAR(system.Count(), 30, 1);
        system.isEmitting = false;
        Time::SetScale(0);
        RunFor(3, frame);
        EXPECT_NEAR(system.Count(), 30, 1);
        Time::SetScale(1);
        RunFor(1.5, frame);
        // The 30 were born over one second and live for two. At 2.5 s of game time those from the
        // first half second are gone, which leaves 15.
        EXPECT_NEAR(system.Count(), 15, 1);
        system.SetEnabled(false);
        EXPECT_EQ(system.Count(), 0);
    }
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(Effects, AParticleSlowsGrowsAndFadesByItsDefinition) {
    ParticleSystem& system = AddParticles({.stages = {{0, 1, kWhite}, {1, 5, kWhite.WithAlpha(0)}}, .drag = 1});
    system.Emit({.velocity = {2, 0, 0}, .lifetime = 2, .size = 0.5f, .color = Color::Hex(0xFF0000)});
    RunFrames(1);
    EXPECT_EQ(Hubs(system).at(0).position, Vec3(0));
    RunFrames(50);
    const Mesh& mesh = *system.MeshFor(kView);
    // Under drag 1 the speed decays as exp(-t), so after 1 s a start at 2 has covered 2 * (1 -
    // 1/e), about 1.26.
    EXPECT_THAT(mesh.vertices[0], IsAt({2 * (1 - std::exp(-1.0f)), 0, 0}));
    // Half way through its life the scale is 3, between 1 and 5: size 0.5 * 3 = 1.5, a radius of
    // 0.75. Alpha is likewise half of 255.
    EXPECT_NEAR(Distance(mesh.vertices[0].position, mesh.vertices[1].position), 0.75f, 1e-3f);
    EXPECT_NEAR(mesh.vertices[0].color.a, 128, 1);
    EXPECT_EQ(mesh.vertices[0].color.g, 0);
}

TEST_F(Effects, OnlyLocalParticlesFollowTheirObject) {
    for (const auto& [space, height] : {std::pair{ParticleSpace::World, 0.0f}, {ParticleSpace::Local, 3.0f}}) {
        ParticleSystem& system = AddParticles({.speed = {1}, .space = space});
        // The turn takes forward to +x, so a speed of 1 brings the particle to x = 1 after a
        // second.
        system.transform.SetRotation(Euler(0, 90, 0));
        system.Emit({.lifetime = 5});
        RunFor(1);
        system.transform.SetPosition({0, 3, 0});
        EXPECT_THAT(Hubs(system), ElementsAre(IsAt({1, height, 0})));
    }
}

TEST_F(Effects, ParticlesAreDrawnFarthestFirstWithoutTheUnseenAndAFullSystemGivesUpItsOldest) {
    ParticleSystem& system = AddParticles({.nearFade = 2, .maxCount = 5});
    system.Emit({.position = {1, 1, 1}});
    RunFrames(5);
    for (const float z : {0.0f, -9.0f, 8.0f, -7.0f}) system.Emit({.position = {0, 0, z}});
    // This sixth particle pushes out the aged one at (1, 1, 1). It is itself out of view, as is
    // the one at z = -9, only 1 from the camera.
    system.Emit({.position = {30, 0, 0}});
    ASSERT_THAT(Hubs(system), ElementsAre(IsAt({0, 0, 8}), IsAt({0, 0, 0}), IsAt({0, 0, -7})));
    EXPECT_NEAR(Hubs(system)[2].color.a, 128, 1);
}

TEST_F(Effects, SmokeFadesToNothingAtTheGround) {
    ParticleSystem& system = AddParticles({.isOnGround = true});
    system.Emit({.position = {0, 1, 0}, .size = 4});
    const Mesh& mesh = *system.MeshFor(kView);
    EXPECT_NEAR(mesh.GetBounds().min.y, 1, 1e-4f);
    // The lower half is gone: half a disc of radius 2 covers 2 * pi.
    EXPECT_NEAR(Area(mesh), 2 * kPi, 0.3f);
    for (const Vertex& vertex : mesh.vertices) EXPECT_EQ(vertex.color.a == 0, vertex.position.y < 1.001f);
}

TEST_F(Effects, ACrowdIsThinnedToItsShareOfTheScreenButDistantParticlesStay) {
    ParticleSystem& system = AddParticles({.maxScreens = 2});
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        system.Emit({.size = 8, .color = kWhite.WithAlpha(0.2f), .seed = seed});
    }
    // Two screens are 800 square units, while 200 discs 8 wide would cover about 10000.
    constexpr float kScreenArea = 20 * 20;
    EXPECT_THAT(Area(*system.MeshFor(kView)) / kScreenArea, AllOf(Gt(1.8f), Le(2)));
    EXPECT_GT(Hubs(system).at(0).color.a, 100) << "the rest are denser";

    for (std::uint32_t seed = 0; seed < 20; ++seed) system.Emit({.position = {0, 0, 90}, .seed = seed});
    EXPECT_THAT(Hubs(system), Contains(IsAt({0, 0, 90})).Times(20));
}

TEST_F(Effects, ALineFacesTheCameraAndTapersBetweenItsEnds) {
    auto& line = CreateObject("Line").Add<LineRenderer>(material);
    EXPECT_EQ(line.MeshFor(kView), nullptr);
    line.positions = {{-1, 0, 0}, {0, 0, 0}, {3, 0, 0}};
    line.startWidth = 1;
    line.endWidth = 0;
    line.endColor = kClear;
    const Mesh& mesh = *line.MeshFor(kView);
    // A width falling from 1 to 0 over a length of 4 covers 2.
    EXPECT_NEAR(Area(mesh), 2, 1e-4f);
    // The second point lies a quarter of the way by length, so alpha is 0.75 * 255 = 191. Counting
    // points instead would give half.
    EXPECT_EQ(mesh.vertices[2].color.a, 191);
}

TEST_F(Effects, AFlareStandsBeforeItsLampAndGoesOutAtNoBrightness) {
    auto& flare = CreateObject("Lamp").Add<Flare>(material, 1.0f);
    flare.brightness = 0.4f;
    ASSERT_THAT(Hubs(flare), ElementsAre(IsAt({0, 0, -flare.pull})));
    // 0.4 * 255 = 102.
    EXPECT_EQ(Hubs(flare)[0].color.a, 102);
    flare.brightness = 0;
    EXPECT_EQ(flare.MeshFor(kView), nullptr);
}

}  // namespace
}  // namespace polvera
