/*
 * Paints skies by shader and keeps the results, each filed under a Recipe of sky settings, haze
 * and sun direction. Panorama and Surroundings both find the view's painting through PaintingFor
 * and fill their own half of it the first time it is asked for, so later pictures with an equal
 * recipe paint nothing. Draw lays a panorama on the dome, behind whatever the bound framebuffer
 * already holds. The references handed out last only while their painting stays in the list.
 */
#include "engine/render/pipeline/sky_painter.h"

namespace polvera {
namespace {

constexpr int kPanoramaWidth = 3072;
constexpr int kPanoramaHeight = 640;
/// The panorama runs from here to the zenith, in degrees.
constexpr float kLowestElevation = -10;
constexpr int kCubeSize = 128;
/// A scene's, and a preview's.
constexpr std::size_t kPaintingsKept = 2;

// Rings run from the lowest elevation up, with 37 vertices in each: the last repeats the first
// one's place with u = 1 instead of 0, so no column squeezes the whole texture in backwards. v is
// 0 at -10 degrees and 1 at the zenith, so elevation 40 gives 0.5.
Mesh MakeDome() {
    constexpr std::uint32_t kColumns = 36;
    constexpr float kElevations[] = {-90, kLowestElevation, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    Mesh dome;
    auto& indices = dome.parts.emplace_back();
    for (const float elevation : kElevations) {
        for (std::uint32_t column = 0; column <= kColumns; ++column) {
            const Vec2 uv(float(column) / kColumns, InverseLerp(kLowestElevation, 90, elevation));
            const auto here = std::uint32_t(dome.vertices.size()), below = here - kColumns - 1;
            if (column > 0 && here > kColumns)
                indices.insert(indices.end(), {below - 1, here - 1, here, below - 1, here, below});
            dome.vertices.push_back({.position = Euler(-elevation, uv.x * 360, 0) * kForward, .uv = uv});
        }
    }
    return dome;
}

}  // namespace

Quat RotationOf(CubeFace face) {
    constexpr Vec3 kAngles[] = {{0, 90, 0}, {0, -90, 0}, {-90, 0, 0}, {90, 0, 0}, {0, 0, 0}, {0, 180, 0}};
    return Euler(kAngles[int(face)]);
}

SkyPainter::SkyPainter(DrawDevice& device) : device(device), dome(MakeDome()) {}

Texture& SkyPainter::Panorama(const View& view) {
    Painting& painting = PaintingFor(view);
    if (!painting.panorama) {
        DrawDevice::Select(TextureUnit::Main);
        painting.panorama.emplace(kPanoramaWidth, kPanoramaHeight).BindForDrawing();
        Prepare(Variant("sky").With("PANORAMA"), painting.recipe).Set("uLowestElevation", Radians(kLowestElevation));
        device.Fill();
    }
    return *painting.panorama;
}

CubeTarget& SkyPainter::Surroundings(const View& view) {
    Painting& painting = PaintingFor(view);
    if (!painting.cube) {
        painting.cube.emplace(kCubeSize);
        Program& program = Prepare({"sky"}, painting.recipe);
        for (int face = 0; face < kCubeFaceCount; ++face) {
            painting.cube->BindForDrawing(CubeFace(face));
            program.Set("uFace", glm::mat3_cast(RotationOf(CubeFace(face))));
            device.Fill();
        }
    }
    return *painting.cube;
}

void SkyPainter::Draw(const View& view, Texture& panorama) {
    // With the eye at the origin the dome goes wherever the camera goes, and only turning changes
    // what is seen.
    const Viewpoint centre{{}, view.viewpoint.rotation, view.viewpoint.fieldOfView, view.viewpoint.aspect};
    device.Use({"dome"}).Set("uToClip", centre.ToClip(0.1f, 10));
    DrawDevice::Select(TextureUnit::Main);
    panorama.Bind();
    DrawDevice::Apply({.depth = Depth::Test});
    // Every fragment gets depth 1, the far end, which LESS would reject against a buffer cleared
    // to 1. LEQUAL lets it through there and nowhere nearer.
    glDepthFunc(GL_LEQUAL);
    glDepthRangef(1, 1);
    device.Draw(dome, 0);
    glDepthRangef(0, 1);
    glDepthFunc(GL_LESS);
}

SkyPainter::Painting& SkyPainter::PaintingFor(const View& view) {
    const EnvironmentDef& environment = view.environment;
    // Fog colour counts only while the fog is on, so changing it with the fog off repaints
    // nothing. Directions are compared exactly, so the slightest turn of the sun makes a new
    // recipe.
    const Recipe recipe{environment.sky, environment.fog.isOn ? environment.FogColor().WithAlpha(1) : kClear,
                        view.sun ? view.ToSun() : Vec3()};
    if (const auto found = std::ranges::find(paintings, recipe, &Painting::recipe); found != paintings.end()) {
        paintings.splice(paintings.begin(), paintings, found);
    } else {
        // The last is the least recently used. Dropping it ends the references given out to its
        // textures.
        if (paintings.size() == kPaintingsKept) paintings.pop_back();
        paintings.emplace_front().recipe = recipe;
    }
    return paintings.front();
}

Program& SkyPainter::Prepare(const Variant& variant, const Recipe& recipe) {
    const Sky& sky = recipe.sky;
    Program& program = device.Use(variant);
    program.Set("uZenith", ToVec4(sky.zenith));
    program.Set("uHorizon", ToVec4(sky.horizon));
    program.Set("uGround", ToVec4(sky.ground));
    program.Set("uHaze", ToVec4(recipe.haze));
    program.Set("uSun", Vec4(recipe.toSun, Radians(sky.sunSize) / 2));
    program.Set("uGlow", ToVec4(sky.glow));
    program.Set("uCloudLight", ToVec4(sky.cloudLight));
    program.Set("uCloudShade", ToVec4(sky.cloudShade));
    program.Set("uCloudCover", sky.cloudCover);
    program.Set("uCloudSeed", sky.cloudSeed);
    program.Set("uStars", sky.stars);
    program.Set("uSkyline", Radians(sky.skyline));
    program.Set("uLightStrips", ToVec4(sky.lightStrips));
    return program;
}

}  // namespace polvera
