#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/noise.h"
#include "art/scenery/scenery.h"
#include "art/texture/ground.h"
#include "art/track/road_meshes.h"
#include "engine/core/fatal_error.h"

namespace polvera::art {
namespace {

/// Metres from the middle of the circuit to the foot and the far side of the hills.
constexpr float kHillsFrom = 420, kHillsTo = 950;
constexpr float kLandRadius = 1400;

Vec3 Middle(const TrackLayout& layout) {
    Bounds area;
    for (const TrackPoint& point : layout.points) area.Include(point.position);
    return {area.Center().x, 0, area.Center().z};
}

}  // namespace

void AddLandscape(const TrackLayout& layout, std::uint32_t seed, Color hills, std::vector<SceneryPiece>& pieces) {
    const Vec3 middle = Middle(layout);
    const float base = BaseHeight(layout);
    // Under the road's edges too, which a banked bend tilts below its centre line.
    float ground = base - 0.02f;
    for (const TrackPoint& point : layout.points)
        ground = std::min({ground, point.At(-point.width / 2).y - 0.27f, point.At(point.width / 2).y - 0.27f});
    // Flat, and mostly under other ground: squares of about 90 m carry its mottle well enough.
    const Mesh land = Grid(32, 32, [&](Vec2 uv) {
        return middle + Vec3((uv.x * 2 - 1) * kLandRadius, ground, (uv.y * 2 - 1) * kLandRadius);
    });
    // Fields of a paler and a deeper green, so that the grass does not read as one repeated tile from above.
    const auto fields = [&](const Vertex& vertex) {
        const float mottle = FractalNoise(Vec2(vertex.position.x, vertex.position.z) / 140.0f, 3, seed + 1);
        return Lerp(Color{0.84f, 0.9f, 0.78f}, Color{1.06f, 1.04f, 0.94f}, mottle);
    };
    pieces.push_back({"Land", Tinted(BoxMapped(land, 6), fields),
                      std::make_shared<Material>("Land", Shader::Lit, kWhite, GrassTexture()), false, 0, true});

    // A ring of hills, higher and bluer towards its far side, with a gap never wide enough to show bare sky.
    const Mesh ring = Grid(160, 10,
                           [&](Vec2 uv) {
                               const float angle = uv.x * 360;
                               const Vec3 out = Euler(0, angle, 0) * kForward;
                               const float noise = FractalNoise(
                                   Vec2(std::cos(Radians(angle)), std::sin(Radians(angle))) * 3.0f + 7.0f, 4, seed);
                               const float ridge = 50 + 170 * Square(noise) + 40 * std::sin(Radians(angle * 3 + 40));
                               const float rise = std::sin(uv.y * kPi) * (0.35f + 0.65f * uv.y);
                               return middle + out * Lerp(kHillsFrom, kHillsTo, uv.y) + kUp * (base - 1 + ridge * rise);
                           },
                           {.along = Ends::Open});
    const Color far = Lerp(hills, Color::Hex(0x9DB3C8), 0.45f);
    pieces.push_back({"Hills",
                      Tinted(Smoothed(ring, 70),
                             [&](const Vertex& vertex) {
                                 const float height = Clamp((vertex.position.y - base) / 160, 0, 1);
                                 return Lerp(hills, far, height) * Color{0.85f + 0.15f * vertex.normal.y,
                                                                         0.85f + 0.15f * vertex.normal.y,
                                                                         0.85f + 0.15f * vertex.normal.y};
                             }),
                      std::make_shared<Material>("Hills", Shader::Lit), false, 0, true});
}

std::vector<SceneryPiece> BuildScenery(const TrackLayout& layout) {
    if (!layout.scenery) throw FatalError("assets/layouts/{}.json: scenery: is missing", layout.name);
    if (layout.world == "sponsored") return SponsoredScenery(layout);
    if (layout.world == "city") return CityScenery(layout);
    if (layout.world == "airport") return AirportScenery(layout);
    if (layout.world == "mountain") return MountainScenery(layout);
    if (layout.world == "container") return ContainerScenery(layout);
    if (layout.world == "square" || layout.world == "square_night") return SquareScenery(layout);
    layout.scenery->Fail("has no rules for the world \"" + layout.world + '"');
}

}  // namespace polvera::art
