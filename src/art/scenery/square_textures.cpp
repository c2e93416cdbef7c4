#include "art/scenery/square_textures.h"

#include "art/noise.h"
#include "art/scenery/scenery.h"
#include "art/texture/generate.h"

namespace polvera::art {
namespace square_world {
namespace {

Color Brick(Vec2 uv) {
    // Stylised bricks, 0.5 by 0.19 m with the mortar, in running bond; some burnt darker, and the wall worn in patches.
    constexpr int kCourses = 16, kAcross = 6;
    const float course = uv.y * kCourses;
    const int row = int(course);
    const float x = uv.x * kAcross + (row % 2 == 0 ? 0 : 0.5f);
    const int column = int(x);
    const float inX = Wrap(x, 1), inY = Wrap(course, 1);
    const bool isMortar = inX < 0.04f || inY < 0.12f;
    const float wear = FractalNoise(uv * 4.0f, 3, 41, 4);
    if (isMortar) return Lerp(Color::Hex(0xB8ADA0), Color::Hex(0x9A8E82), wear);
    const float burn = Hash(column % kAcross, row, 43);
    const Color brick = Lerp(Color::Hex(0xB0402E), Color::Hex(0x7E2A22), burn * burn);
    const float grain = 0.92f + 0.1f * Hash(int(uv.x * 256), int(uv.y * 256), 47);
    const Color worn = Lerp(brick, Color::Hex(0xA8705C), SmoothStep(0.55f, 0.8f, wear) * 0.6f);
    return worn * Color{grain, grain, grain};
}

/// The old wall's face: one bay of brick, kRampartBay wide and the wall's height tall, with a deep blind arch, a
/// plinth of grey stone and a white band under the merlons.
Color RampartFace(Vec2 uv) {
    const float x = uv.x * kRampartBay, y = uv.y * kRampartHeight;
    const Color brick = Brick({uv.x * kRampartBay / kBrickTile, y / kBrickTile});
    if (y < 0.9f) return Lerp(Color::Hex(0xA8A296), Color::Hex(0x8E887E), Hash(int(x * 8), int(y * 8), 83));
    if (y < 1.05f) return Color::Hex(0x6E6860);
    if (std::abs(y - (kRampartHeight - 1.2f)) < 0.2f) return Color::Hex(0xF0E8DC);
    const float fromMiddle = std::abs(x - kRampartBay / 2);
    constexpr float kHalf = 1.7f, kFoot = 2.2f, kSpring = 6.6f;
    const float crown = kSpring + std::sqrt(std::max(0.0f, kHalf * kHalf - fromMiddle * fromMiddle));
    if (fromMiddle < kHalf && y > kFoot && y < crown) {
        // In the niche the brick lies in shadow, deepest under the arch.
        const float depth = 0.55f + 0.25f * Clamp((crown - y) / 2, 0, 1);
        return brick * Color{depth, depth, depth};
    }
    if (fromMiddle < kHalf + 0.25f && y > kFoot - 0.25f && y < crown + 0.25f) return brick * Color{1.15f, 1.1f, 1.05f};
    return brick;
}

Color Setts(Vec2 uv) {
    // Granite setts, fourteen across a five-metre tile and sixteen along it, each row shifted by half a sett. Cars have
    // polished their tops and grit has darkened the joints.
    constexpr int kAcross = 14, kAlong = 16;
    const float along = uv.y * kAlong;
    const int row = int(along);
    const float x = uv.x * kAcross + (row % 2 == 0 ? 0 : 0.5f);
    const int column = int(x) % kAcross;
    const Vec2 in{Wrap(x, 1) - 0.5f, Wrap(along, 1) - 0.5f};
    const float edge = std::max(std::abs(in.x), std::abs(in.y) * 1.05f);
    const float joint = SmoothStep(0.38f, 0.47f, edge);
    const float tone = Hash(column, row, 53);
    const Color stone = Lerp(Color::Hex(0x8C8782), Color::Hex(0x77706A), tone) *
                        (Hash(column, row, 59) < 0.15f ? Color::Hex(0xC8B4A4) : kWhite);
    const float polish = 0.1f * (1 - SmoothStep(0, 0.4f, Length(in)));
    const float wear = 0.08f * (FractalNoise(uv * 6.0f, 2, 61, 6) - 0.5f);
    const float grain = 0.06f * (Hash(int(uv.x * 256), int(uv.y * 256), 67) - 0.5f);
    const float light = 1 + polish + wear + grain;
    return Lerp(stone * Color{light, light, light}, Color::Hex(0x3E3834), joint * 0.75f);
}

Color ArcadeFront(Vec2 uv) {
    // One bay: an arch on the ground floor with a lit shop behind it, two windows above under white sills, and a
    // cornice. u runs across the bay, v up the 13 m front.
    const float x = uv.x, y = uv.y * kArcadeHeight;
    const Color wall = Color::Hex(0xE6D3A8), trim = Color::Hex(0xF6F0E2), shade = Color::Hex(0x8C7A5E);
    if (y > 12) return y > 12.4f ? trim : shade;
    if (std::abs(y - 5.4f) < 0.25f) return trim;
    const float fromMiddle = std::abs(x - 0.5f) * kBay;
    // The arch: 4.2 m wide, its crown 4.9 m up.
    const float archTop = 2.8f + std::sqrt(std::max(0.0f, 4.41f - fromMiddle * fromMiddle));
    if (y < 5.2f && fromMiddle < 2.1f && y < archTop) {
        if (archTop - y < 0.25f) return trim;
        // Under the arch, the shop window glows behind the shadow of the walk.
        const bool isWindow = y > 0.6f && y < 3.4f && fromMiddle < 1.6f && Wrap(x * 6, 1) > 0.06f;
        return isWindow ? Lerp(Color::Hex(0xFFE4A0), Color::Hex(0xFFF2D0), Hash(int(x * 3), 1, 71))
                        : Color::Hex(0x5A4A3A);
    }
    if (y < 5.2f) return fromMiddle > 2.75f ? wall * Color{0.9f, 0.9f, 0.9f} : wall;
    // Two windows above, each under a pediment.
    const float window = std::abs(fromMiddle - 1.35f);
    if (window < 0.55f && y > 6.6f && y < 9.6f) {
        if (window > 0.45f || y < 6.75f) return trim;
        const bool isLit = Hash(int(x * 2), int(uv.y * 4), 73) < 0.55f;
        return isLit ? Color::Hex(0xFFD890) : Color::Hex(0x30394C);
    }
    if (window < 0.75f && y > 9.7f && y < 10.1f) return trim;
    return wall * Color{0.97f + 0.03f * Hash(int(x * 64), int(y * 20), 79), 1, 1};
}

/// The cathedral's red walls: a bay six metres square between white pilasters, with a tall arched window in a white
/// frame over a white string course.
Color CathedralWall(Vec2 uv) {
    const float x = uv.x * 6, y = uv.y * 6;
    const Color plaster = Color::Hex(0xC04A34) * Color{0.95f + 0.08f * Hash(int(uv.x * 64), int(uv.y * 64), 89), 1, 1};
    const Color white = Color::Hex(0xF4EEE2);
    if (x < 0.35f || x > 5.65f || y < 0.3f) return white;
    const float fromMiddle = std::abs(x - 3);
    const float crown = 4.2f + std::sqrt(std::max(0.0f, 0.36f - fromMiddle * fromMiddle));
    if (fromMiddle < 0.6f && y > 1.4f && y < crown) {
        const bool isMullion = std::abs(x - 3) < 0.05f || std::abs(y - 3.2f) < 0.05f;
        return isMullion ? white : Lerp(Color::Hex(0x263046), Color::Hex(0x46506A), (y - 1.4f) / 3.4f);
    }
    if (fromMiddle < 0.78f && y > 1.2f && y < crown + 0.18f) return white;
    return plaster;
}

/// A lit shop window: glazing bars, and goods on shelves dark against the light.
Color ShopWindow(Vec2 uv) {
    const bool isBar = Wrap(uv.x * 3, 1) < 0.05f || uv.x > 0.97f || uv.y < 0.03f || uv.y > 0.97f;
    if (isBar) return Color::Hex(0x3A3026);
    const float shelf = uv.y < 0.45f ? 0.1f : 0.5f;
    const int item = int(uv.x * 14);
    const bool isGoods = uv.y > shelf && uv.y < shelf + 0.08f + 0.12f * Hash(item, int(shelf * 10), 97);
    if (isGoods) return Lerp(Color::Hex(0x8A5A40), Color::Hex(0x5A6A70), Hash(item, 3, 101));
    return Lerp(Color::Hex(0xFFE8C0), Color::Hex(0xFFF6E4), uv.y);
}

/// Spiral stripes on the domes: the sheet holds four colourings, one a quarter of v from the bottom.
Color DomeStripes(Vec2 uv) {
    constexpr Color kFirst[] = {Color::Hex(0xD8302A), Color::Hex(0x2A66C8), Color::Hex(0x2E9A4A), Color::Hex(0xE8B83A)};
    constexpr Color kSecond[] = {Color::Hex(0x3FA45A), Color::Hex(0xF2F0E6), Color::Hex(0xF2C640),
                                 Color::Hex(0xF6D870)};
    const int band = std::min(int(uv.y * 4), 3);
    const float up = Wrap(uv.y * 4, 1);
    const bool isFirst = Wrap(uv.x * 10 + up * 1.4f, 1) < 0.5f;
    const Color color = isFirst ? kFirst[band] : kSecond[band];
    return color * Color{0.85f + 0.25f * up, 0.85f + 0.25f * up, 0.85f + 0.25f * up};
}

}  // namespace

std::shared_ptr<Texture> BrickTexture() {
    return GeneratedTexture("Square Brick", 256, 256, Brick);
}

std::shared_ptr<Texture> RampartTexture() {
    return GeneratedTexture("Rampart Face", 256, 256, RampartFace);
}

std::shared_ptr<Texture> ArcadeTexture() {
    return GeneratedTexture("Arcade Front", 128, 256, ArcadeFront);
}

std::shared_ptr<Texture> CathedralWallTexture() {
    return GeneratedTexture("Cathedral Wall", 128, 128, CathedralWall);
}

std::shared_ptr<Texture> ShopWindowTexture() {
    return GeneratedTexture("Shop Window", 64, 64, ShopWindow);
}

std::shared_ptr<Texture> DomeTexture() {
    return GeneratedTexture("Dome Stripes", 128, 256, DomeStripes);
}

}  // namespace square_world

std::shared_ptr<Texture> CobbleTexture() {
    return GeneratedTexture("Setts", 256, 256, square_world::Setts);
}

}  // namespace polvera::art
