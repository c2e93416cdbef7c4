/*
 * Builds the finish arch as one mesh in two parts, plain posts as part 0 and the banner as part 1,
 * and paints the two-by-two chequer that the banner's texture coordinates repeat.
 */
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"
#include "art/scenery/scenery.h"
#include "art/texture/generate.h"

namespace polvera::art {
namespace {

constexpr float kBannerBottom = 4.6f, kBannerTop = 6.2f;
/// Metres of one square of the chequered banner.
constexpr float kSquare = 0.8f;

}  // namespace

std::shared_ptr<Texture> ChequerTexture() {
    return GeneratedTexture(
        "Chequer", 16, 16,
        [](Vec2 uv) { return (int(uv.x * 2) + int(uv.y * 2)) % 2 == 0 ? Color::Hex(0x141416) : Color::Hex(0xF4F4F0); },
        {.hasMipMaps = false});
}

Mesh FinishArch(float width) {
    MeshBuilder arch;
    arch.part = 0;
    arch.color = Color::Hex(0xD8D8DC);
    // Each post is 7.4 m tall and centred at 3.1 m, so it runs from 0.6 m below the ground to 0.6
    // m above the banner.
    for (const float side : {-1.0f, 1.0f})
        arch.Add(BevelledBox({0.45f, kBannerTop + 1.2f, 0.45f}, 0.05f),
                 {side * width / 2, (kBannerTop + 1.2f) / 2 - 0.6f, 0});
    arch.color = kWhite;
    arch.part = 1;
    // One repeat holds two squares, so rounding to whole squares and halving ends the banner on a
    // square's edge: a width of 12 gives 11.5 m, 14 squares, 7 repeats, each square stretched to
    // about 0.82 m.
    const float half = width / 2 - 0.25f, repeats = std::round(2 * half / kSquare) / 2;
    const float rows = (kBannerTop - kBannerBottom) / kSquare / 2;
    const Rect uv{{0, 0}, {repeats, rows}};
    // Printed on both faces: towards the cars coming in, and away from them.
    arch.Quad({-half, kBannerBottom, -0.05f}, {-half, kBannerTop, -0.05f}, {half, kBannerTop, -0.05f},
              {half, kBannerBottom, -0.05f}, uv);
    // Corners run from the opposite end, which turns this face the other way.
    arch.Quad({half, kBannerBottom, 0.05f}, {half, kBannerTop, 0.05f}, {-half, kBannerTop, 0.05f},
              {-half, kBannerBottom, 0.05f}, uv);
    return arch.Take();
}

}  // namespace polvera::art
