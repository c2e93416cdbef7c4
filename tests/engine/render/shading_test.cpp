/*
 * Checks the shaders by drawing small scenes and reading single points: blending, cut-outs, fog,
 * sky, shadows, lamps, decals, reflections and smoke. Expected colours are either worked out from
 * the blend or fog formula, or compared with a reading taken earlier in the same scene. In those
 * cases the order of readings and changes matters.
 */
#include "engine/render/reflection_probe.h"
#include "render_fixture.h"

namespace polvera {
namespace {

using Shading = RenderTest;

TEST_F(Shading, SeeThroughThingsBlendFromBackToFrontAndHideBehindSolidOnes) {
    AddCard({0, 0, 3}, Paint(kRed.WithAlpha(0.5f), Shader::Blended));
    AddCard({0, 0, 4}, Paint(kGreen.WithAlpha(0.5f), Shader::Blended));
    AddCard({0, 0, 5}, Paint(kBlue));
    AddCard({0, 0, 6}, Paint(kWhite, Shader::Additive));
    // Green over blue gives (0, 0.5, 0.5), then red over that gives (0.5, 0.25, 0.25). The red
    // card was added first, so the order must come from depth. The white one behind the blue adds
    // nothing.
    EXPECT_THAT(Seen(kForward), Is({0.5f, 0.25f, 0.25f}));
    AddCard({0, 0, 2}, Paint(kGreen.WithAlpha(0.5f), Shader::Additive));
    // An additive card leaves what is behind it undimmed: green rises by 0.5 to 0.75.
    EXPECT_THAT(Seen(kForward), Is({0.5f, 0.75f, 0.25f}));
}

TEST_F(Shading, ABiasedCutOutLiesOnItsWall) {
    AddCard({0, 0, 3}, Paint(kBlue), 2);
    const MaterialPtr poster = Paint(kWhite, Shader::Unlit, Halves(kRed, kClear));
    poster->Set("_Cutoff", 0.5f);
    poster->Set("_DepthBias", 1.0f);
    // Same place as the wall, so the depth bias has to decide which one shows.
    AddCard({0, 0, 3}, poster, 2);
    EXPECT_THAT(Seen({-0.5f, 0, 3}), Is(kRed));
    // The clear half has alpha 0, below the cutoff of 0.5, and leaves the wall visible.
    EXPECT_THAT(Seen({0.5f, 0, 3}), Is(kBlue));
}

TEST_F(Shading, FogFollowsItsModeAndMeetsTheSky) {
    AddCard({0, 0, 50}, Paint(kRed), 10);
    Fog& fog = CreateObject("Environment").Add<Environment>().fog;
    fog = {.color = kBlue, .density = 0.01f, .startDistance = 40, .endDistance = 80};
    // Fog that is set up but not switched on changes nothing.
    EXPECT_THAT(Seen(kForward), Is(kRed));

    fog.isOn = true;
    // The card is 50 away. Linear fog leaves (80 - 50) / (80 - 40) = 0.75 of it; the others use
    // density * distance = 0.5, the last one squared to 0.25.
    for (const auto& [mode, clarity] : {std::pair{FogMode::Linear, 0.75f},
                                        {FogMode::Exponential, std::exp(-0.5f)},
                                        {FogMode::ExponentialSquared, std::exp(-0.25f)}}) {
        fog.mode = mode;
        EXPECT_THAT(Seen(kForward), Is(Lerp(kBlue, kRed, clarity))) << int(mode);
    }
    camera.background.reset();
    // Just below the horizon and well to the side of the card, which reaches only 0.1 per unit of
    // depth.
    EXPECT_THAT(Seen({0.5f, -0.01f, 1}), Is(kBlue));
}

TEST_F(Shading, TheSunIsSeenAndMirroredWhereItsLightComesFrom) {
    const Vec3 toSun(0.3f, 0.25f, 1);
    // The light points from the sun to the scene, hence the minus sign. Its highlights are off, so
    // they cannot pass for the sun's mirror image.
    CreateObject("Sun").Add<Light>(LightDef{.hasHighlights = false}).transform.SetRotation(LookRotation(-toSun));
    CreateObject("Night").Add<Environment>(
        EnvironmentDef{.sky = {.zenith = kBlack, .horizon = kBlack, .sunSize = 5, .cloudCover = 0}});
    camera.background.reset();
    const MaterialPtr mirror = Paint(kWhite, Shader::Glossy);
    mirror->Set("_Metallic", 1.0f);
    mirror->Set("_Smoothness", 1.0f);
    AddCard({0, -1, 4}, mirror, 6).transform.SetRotation(Euler(90, 0, 0));

    EXPECT_THAT(Seen(toSun), Is(kWhite));
    EXPECT_LT(Seen(toSun * Vec3(-1, 1, 1)).r, 0.3f);
    // This ray meets the floor at (1.2, -1, 4) and bounces up towards the sun. The point mirrored
    // in x has no sun to reflect.
    EXPECT_GT(Seen(toSun * Vec3(1, -1, 1)).r, Seen(toSun * Vec3(-1, -1, 1)).r + 0.3f);
}

TEST_F(Shading, AShadowFallsAwayFromTheActiveSun) {
    camera.transform.SetPose({0, 6, -6}, Euler(45, 0, 0));
    AddCard({}, Paint(kWhite, Shader::Lit), 100).transform.SetRotation(Euler(90, 0, 0));
    MeshRenderer& roof = AddCard({0, 2, 0}, Paint(kRed, Shader::Lit), 1.5f);
    roof.transform.SetRotation(Euler(90, 0, 0));
    AddCard({-4, 0.1f, 0}, nullptr, 0.2f).castsShadow = true;  // shadows end a metre below the lowest caster
    // Read before there is a sun, as the measure for darkness below.
    const Color shade = Seen({-2, 0, 0});
    auto& sun = CreateObject("Sun").Add<Light>();
    sun.transform.SetRotation(Euler(45, 90, 0));
    const Color sunlit = Seen({2, 0, 0}), sunlitRoof = Seen({0, 2, 0});
    EXPECT_GT(sunlit.r, shade.r + 0.2f);

    // The light falls at 45 degrees towards +x, so a roof 2 up throws its shadow 2 along: x from
    // 1.25 to 2.75, z within 0.75. The points beside it lie just outside that.
    roof.castsShadow = true;
    EXPECT_LT(Seen({2, 0, 0}).r, shade.r);
    for (const Vec3& beside : {Vec3(-2, 0, 0), Vec3(3.2f, 0, 0), Vec3(2, 0, 1.2f), Vec3(0.7f, 0, 0)}) {
        EXPECT_THAT(Seen(beside), Is(sunlit));
    }
    EXPECT_THAT(Seen({0, 2, 0}), Is(sunlitRoof)) << "it does not shade itself";

    roof.isShadowOnly = true;
    // With the roof undrawn, the same line of sight reaches sunlit ground at (0, 0, 3).
    EXPECT_THAT(Seen({0, 2, 0}), Is(sunlit));
    EXPECT_LT(Seen({2, 0, 0}).r, shade.r);

    sun.object.SetActive(false);
    CreateObject("Cheap sun").Add<Light>(LightDef{.castsShadows = false}).transform.SetRotation(Euler(45, 90, 0));
    EXPECT_THAT(Seen({2, 0, 0}), Is(sunlit));
}

TEST_F(Shading, AtNightOnlyHeadlightsAndWhatGlowsShow) {
    CreateObject("Night").Add<Environment>(EnvironmentDef{.skyLight = kBlack, .groundLight = kBlack});
    const MaterialPtr wall = Paint(kWhite, Shader::Emissive, Halves({0.4f, 0.4f, 0.4f}, kWhite));
    wall->Set("_GlowThreshold", 0.6f);
    AddCard({0, 0, 10}, wall, 10);
    // Grey 0.4 is under the glow threshold of 0.6, so the left half stays dark without light.
    EXPECT_THAT(Seen({-2, 0, 10}), Is(kBlack));
    EXPECT_GT(Seen({2, 0, 10}).r, 0.8f);

    wall->Set("_Intensity", 0.0f);
    CreateObject("Headlights").Add<SpotLight>(SpotLightDef{.angle = 20}).transform.LookAt({-2, 0, 10});
    EXPECT_GT(Seen({-2, 0, 10}).r, 0.5f);
    // This point is about 23 degrees off the lamp's axis, outside its cone.
    EXPECT_THAT(Seen({2, 0, 10}), Is(kBlack));
}

TEST_F(Shading, EachDecalReadsFromLeftToRightOnItsOwnSide) {
    CreateObject("Studio").Add<Environment>(EnvironmentDef{.skyLight = kWhite, .groundLight = kWhite});
    const struct {
        const char* decal;
        Quat looking;
    } sides[] = {
        {"_DecalLeft", Euler(0, 90, 0)}, {"_DecalRight", Euler(0, -90, 0)}, {"_DecalFront", Euler(90, 180, 0)}};

    for (const auto& side : sides) {
        MeshRenderer& panel = AddCard({0, 0, 3}, nullptr, 2);
        for (Vertex& vertex : panel.mesh->vertices) {
            // The vertices are turned one way and the panel back again, so it looks the same in
            // the world while its local normal points to another side. The card's uv is dropped
            // and cannot be what places the decal.
            vertex = {side.looking * vertex.position, side.looking * vertex.normal};
        }
        panel.transform.SetRotation(Inverse(side.looking));
        const auto isRed = [&](float x) { return Seen({x, 0, 3}).r > 0.7f; };
        for (const auto& other : sides) {
            panel.materials = {Paint(kBlue, Shader::CarPaint)};
            panel.materials[0]->Slot(other.decal).texture = Halves(kRed, kClear);
            EXPECT_EQ(isRed(-0.5f), &other == &side) << other.decal << " from the side of " << side.decal;
            EXPECT_FALSE(isRed(0.5f));
        }
        // Scale 2 and offset -1 squeeze the picture into the right half. At x = 0.25, u = 0.625
        // becomes 0.25, which is red. At x = -0.75, u = 0.125 becomes -0.75, which would be red
        // again if the texture repeated.
        panel.materials[0]->Set(side.decal, TextureSlot{Halves(kRed, kClear), {2, 1}, {-1, 0}});
        EXPECT_TRUE(isRed(0.25f));
        EXPECT_FALSE(isRed(-0.75f)) << "it does not repeat";
        // The next panel takes the same place, so this one has to go at once.
        panel.object.DestroyNow();
    }
}

TEST_F(Shading, AProbeTakesOverFromTheSkyOnceItsCubeIsComplete) {
    const MaterialPtr chrome = Paint(kWhite, Shader::Glossy);
    chrome->Set("_Metallic", 1.0f);
    chrome->Set("_Smoothness", 1.0f);
    auto& probe = CreateObject("Probe").Add<ReflectionProbe>();
    probe.texture = std::make_shared<CubeTarget>(32);
    AddCard({0, 0, 3}, chrome, 4).probeAnchor = probe;
    // Behind the camera, where the chrome's upper right corner reflects: the ray to (1.2, 1.2, 3)
    // returns along (1.2, 1.2, -3), which points at (2, 2, -5).
    AddCard({2, 2, -5}, Paint(kRed), 3).transform.SetRotation(Euler(0, 180, 0));
    const auto redness = [&](float x, float y) { return Seen({x, y, 3}).r - Seen({x, y, 3}).g; };

    for (int face = 1; face < kCubeFaceCount; ++face) camera.RenderFace(probe.texture, CubeFace(face));
    EXPECT_LT(redness(1.2f, 1.2f), 0.1f);
    // The red card is not on this side, so what this face adds is the completion of the cube.
    camera.RenderFace(probe.texture, CubeFace::Right);
    EXPECT_GT(redness(1.2f, 1.2f), 0.5f);
    EXPECT_LT(redness(-1.2f, 1.2f), 0.1f);
    EXPECT_LT(redness(1.2f, -1.2f), 0.1f);
}

TEST_F(Shading, SmokeIsBrighterOnItsSunnySide) {
    CreateObject("Sun").Add<Light>().transform.SetRotation(Euler(0, -90, 0));
    for (Vertex& vertex : AddCard({0, 0, 5}, Paint(kWhite, Shader::Smoke), 2).mesh->vertices) {
        // Normals spread outwards from a point behind the card, as on a rounded puff, so its left
        // and right edges face the light differently.
        vertex.normal = Normalized(vertex.position - kForward);
    }
    EXPECT_GT(Seen({0.9f, 0, 5}).r, Seen({-0.9f, 0, 5}).r + 0.1f);
}

}  // namespace
}  // namespace polvera
