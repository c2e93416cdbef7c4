/*
 * Builds the dressing for five special days, each as one mesh with the ground at y = 0 and the
 * back of the room towards +z. The public functions share one pattern: make a builder, hang the
 * bunting, call the Add helpers and take the mesh. The helpers write into the caller's builder and
 * set its colour before what they add, so none relies on the colour another left behind. Pieces
 * wrapped in Lit get shading baked into their vertices; flames, bulbs and other glowing parts go
 * in bare, with their colour often raised above 1.
 */
#include "art/garage/special_day_props.h"

#include <algorithm>
#include <initializer_list>

#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"

namespace polvera::art {
namespace {

// The same height as the garage's ceiling. Lantern cords end here, so the two values must change
// together.
constexpr float kCeiling = 4.7f;
constexpr Color kGold = Color::Hex(0xFFC533), kDeepGold = Color::Hex(0xD9931C);
constexpr Color kCord = Color::Hex(0x2A2D3A);

/// Seen from either side.
void AddTwoSided(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c) {
    mesh.Triangle(a, b, c);
    // The same corners in the opposite order face the other way, so when back faces are culled one
    // of the two stays in view.
    mesh.Triangle(c, b, a);
}

/// Lit from above and from the camera's side, as the room's own light falls.
Mesh Lit(Mesh mesh) {
    return Tinted(std::move(mesh), [](const Vertex& vertex) {
        // The dot product becomes 0..1 and then a grey from 0.38 to 1.15, so a face side-on to the
        // light gets 0.765. The normals are those of the piece before Add turns it, so its shading
        // turns along with it.
        const float facing = 0.5f + 0.5f * Dot(vertex.normal, Normalized(Vec3(0.2f, 0.75f, -0.6f)));
        const float light = Lerp(0.38f, 1.15f, facing);
        return Color{light, light, light, 1};
    });
}

/// A cord that sags between two points, with a pennant every 0.45 m in the colours in turn.
void AddBunting(MeshBuilder& mesh, Vec3 from, Vec3 to, float sag, std::initializer_list<Color> colors) {
    constexpr int kSteps = 24;
    constexpr float kSpacing = 0.45f, kFlagWidth = 0.34f, kFlagDrop = 0.42f;
    // 4t(1 - t) is 0 at both ends and 1 in the middle, so sag is the drop at mid-length: with 0.7,
    // a point a quarter of the way along hangs 0.525 lower.
    const auto at = [&](float t) { return Lerp(from, to, t) - kUp * (sag * 4 * t * (1 - t)); };
    mesh.color = kCord;
    for (int i = 0; i < kSteps; ++i) {
        const Vec3 a = at(float(i) / kSteps), b = at(float(i + 1) / kSteps);
        mesh.Quad(a, a + kUp * 0.025f, b + kUp * 0.025f, b);
        mesh.Quad(b, b + kUp * 0.025f, a + kUp * 0.025f, a);
    }
    // Rounded down, then spread evenly: a 6 m line gives 13 flags, 0.46 m apart, with half a gap
    // at each end. A line shorter than the spacing gives none, so the loop never divides by zero.
    const int flags = int(Length(to - from) / kSpacing);
    const Vec3 along = Normalized(to - from) * (kFlagWidth / 2);
    for (int i = 0; i < flags; ++i) {
        const Vec3 top = at((float(i) + 0.5f) / float(flags));
        // The list must not be empty, as its size is the divisor.
        mesh.color = colors.begin()[std::size_t(i) % colors.size()];
        // Both faces, so that a flag that turns away still shows.
        AddTwoSided(mesh, top - along, top + along, top - kUp * kFlagDrop);
    }
}

/// Bunting in three swags across the back of the room, and one nearer over the right of the picture.
void AddSwags(MeshBuilder& mesh, std::initializer_list<Color> colors) {
    // The first three lines share their end points at x = -3 and x = 3, so that they hang as one;
    // move such a pair together.
    AddBunting(mesh, {-9, 4.3f, 9}, {-3, 4.3f, 9.4f}, 0.7f, colors);
    AddBunting(mesh, {-3, 4.3f, 9.4f}, {3, 4.3f, 9.4f}, 0.7f, colors);
    AddBunting(mesh, {3, 4.3f, 9.4f}, {9, 4.3f, 9}, 0.7f, colors);
    AddBunting(mesh, {1.5f, 4.6f, 5}, {7, 4.6f, 3}, 0.55f, colors);
}

/// Small bulbs along a sagging line, bright enough to read as lit in an unlit room.
void AddLights(MeshBuilder& mesh, Vec3 from, Vec3 to, float sag, std::initializer_list<Color> colors) {
    const Mesh bulb = Sphere(0.06f, 8);
    // 18 m gives 51 steps of 0.353 m and 52 bulbs, with one on each end. The ends must be at least
    // 0.35 m apart, or count is 0 and t has no value.
    const int count = int(Length(to - from) / 0.35f);
    for (int i = 0; i <= count; ++i) {
        const float t = float(i) / float(count);
        mesh.color = colors.begin()[std::size_t(i) % colors.size()] * Color{1.4f, 1.4f, 1.4f, 1};
        mesh.Add(bulb, Lerp(from, to, t) - kUp * (sag * 4 * t * (1 - t)));
    }
}

void AddPumpkin(MeshBuilder& mesh, Vec3 at, float size, float yaw) {
    // Modelled at size 1 with its face towards -z; the scope then scales, turns and places it.
    const auto scope = mesh.At(at, Euler(0, yaw, 0), Vec3(size));
    mesh.color = Color::Hex(0xF07A1A);
    // Six turns of 30 degrees, each with an offset and its opposite, make a ring of twelve
    // flattened balls whose overlaps form the ribs.
    for (int rib = 0; rib < 6; ++rib) {
        const Vec3 offset = Euler(0, 30.0f * float(rib), 0) * Vec3(0.09f, 0, 0);
        mesh.Add(Lit(Sphere(0.36f, 14)), Vec3(0, 0.34f, 0) + offset, {}, {1, 0.85f, 0.8f});
        mesh.Add(Lit(Sphere(0.36f, 14)), Vec3(0, 0.34f, 0) - offset, {}, {1, 0.85f, 0.8f});
    }
    mesh.color = Color::Hex(0x4F6B2A);
    mesh.Add(Lit(Cylinder(0.04f, 0.16f, 6)), {0, 0.66f, 0}, Euler(0, 0, 12));
    // The carved face glows from the candle inside.
    mesh.color = Color::Hex(0xFFE07A) * Color{1.3f, 1.3f, 1.3f, 1};
    const float front = -0.31f;
    for (const float side : {-1.0f, 1.0f}) {
        AddTwoSided(mesh, {side * 0.16f, 0.4f, front}, {side * 0.09f, 0.52f, front}, {side * 0.02f, 0.4f, front});
    }
    AddTwoSided(mesh, {-0.04f, 0.3f, front}, {0, 0.37f, front}, {0.04f, 0.3f, front});
    Vec3 mouth[] = {{-0.2f, 0.24f, front + 0.02f}, {-0.1f, 0.18f, front}, {0, 0.22f, front},    {0.1f, 0.18f, front},
                    {0.2f, 0.24f, front + 0.02f},  {0.1f, 0.12f, front},  {-0.1f, 0.12f, front}};
    mesh.Polygon(mouth);
    std::ranges::reverse(mouth);
    mesh.Polygon(mouth);
}

/// A bat's silhouette with scalloped wings, facing the camera.
void AddBat(MeshBuilder& mesh, Vec3 at, float span, float roll) {
    // The wing tips lie 0.5 to either side, so this scale makes span the full width in metres.
    const auto scope = mesh.At(at, Euler(0, 0, roll), Vec3(span));
    mesh.color = Color::Hex(0x2E2140);
    // The right wing, from the shoulder out along its top and back along its scallops; the left mirrors it.
    for (const float side : {1.0f, -1.0f}) {
        // A negative side also reverses the order of the corners, which makes no difference here
        // because the outline is added both ways round.
        Vec3 wing[] = {{0.04f * side, 0.05f, 0},  {0.22f * side, 0.16f, 0},  {0.5f * side, 0.12f, 0},
                       {0.42f * side, 0.0f, 0},   {0.33f * side, -0.04f, 0}, {0.25f * side, 0.02f, 0},
                       {0.17f * side, -0.06f, 0}, {0.04f * side, -0.04f, 0}};
        mesh.Polygon(wing);
        std::ranges::reverse(wing);
        mesh.Polygon(wing);
    }
    mesh.Add(Sphere(0.06f, 8), {0, 0, 0}, {}, {0.8f, 1.1f, 0.5f});
    for (const float side : {-1.0f, 1.0f})
        AddTwoSided(mesh, {0.015f * side, 0.05f, 0}, {0.045f * side, 0.12f, 0}, {0.05f * side, 0.04f, 0});
    mesh.color = Color::Hex(0xFFB23A) * Color{1.4f, 1.4f, 1.4f, 1};
    for (const float side : {-1.0f, 1.0f}) mesh.Add(Sphere(0.012f, 4), {0.022f * side, 0.02f, -0.05f});
}

void AddCandle(MeshBuilder& mesh, Vec3 at, float height) {
    mesh.color = Color::Hex(0xEDE3CF);
    mesh.Add(Lit(Cylinder(0.05f, height, 10)), at + kUp * (height / 2));
    mesh.color = Color::Hex(0xFFD36A) * Color{1.4f, 1.4f, 1.4f, 1};
    // Stretched to about 0.048 above and below its middle, the flame dips a little into the wax
    // instead of floating over it.
    mesh.Add(Sphere(0.028f, 6), at + kUp * (height + 0.04f), {}, {1, 1.7f, 1});
}

void AddPresent(MeshBuilder& mesh, Vec3 at, Vec3 size, Color paper, Color ribbon, float yaw) {
    const auto scope = mesh.At(at, Euler(0, yaw, 0));
    mesh.color = paper;
    mesh.Add(Lit(BevelledBox(size, 0.02f)), kUp * (size.y / 2));
    mesh.color = ribbon;
    // The ribbons are 0.01 larger than the box, so they stand 0.005 proud of its faces and don't
    // flicker against the paper.
    mesh.Add(Lit(Box({size.x + 0.01f, size.y + 0.01f, 0.07f})), kUp * (size.y / 2));
    mesh.Add(Lit(Box({0.07f, size.y + 0.01f, size.z + 0.01f})), kUp * (size.y / 2));
    for (const float turn : {45.0f, -45.0f}) {
        mesh.Add(Lit(Torus(0.07f, 0.02f, 12, 6)), kUp * (size.y + 0.05f), Euler(90, turn, 0));
    }
}

void AddTree(MeshBuilder& mesh, Vec3 at) {
    const auto scope = mesh.At(at);
    mesh.color = Color::Hex(0x5A3A22);
    mesh.Add(Lit(Cylinder(0.12f, 0.5f, 10)), kUp * 0.25f);
    // Radius, base and height of each tier. The cones and the baubles both read this table, so a
    // change here moves them together.
    const float tiers[][3] = {{1.15f, 0.4f, 1.1f}, {0.92f, 1.05f, 1.0f}, {0.68f, 1.65f, 0.9f}, {0.42f, 2.2f, 0.8f}};
    mesh.color = Color::Hex(0x1F7A45);
    for (const auto& [radius, base, height] : tiers) mesh.Add(Lit(Cone(radius, 0.02f, height, 18)), kUp * base);
    // Baubles round each tier's lower edge, turning a little from tier to tier.
    const Color baubles[] = {Color::Hex(0xE8283C), kGold, Color::Hex(0x35C8FF), Color::Hex(0xF4F4F8)};
    int n = 0;
    for (const auto& [radius, base, height] : tiers) {
        // Fewer as the tiers narrow: 10, 8, 6 and 3.
        const int count = int(radius * 9);
        for (int i = 0; i < count; ++i) {
            const Vec3 place =
                Euler(0, 360.0f * float(i) / float(count) + 17 * base, 0) * Vec3(radius * 0.86f, base + 0.1f, 0);
            // n runs on across the tiers, so the colours don't start again: the second tier, after
            // 10 baubles, begins with the third colour.
            mesh.color = baubles[n++ % 4];
            mesh.Add(Lit(Sphere(0.075f, 10)), place);
        }
    }
    // A star of five points on top, facing the camera.
    mesh.color = kGold * Color{1.3f, 1.3f, 1.3f, 1};
    const Vec3 middle{0, 3.18f, -0.02f};
    for (int point = 0; point < 5; ++point) {
        const Quat turn = Euler(0, 0, 72.0f * float(point));
        AddTwoSided(mesh, middle + turn * Vec3(-0.08f, 0.06f, 0), middle + turn * Vec3(0, 0.3f, 0),
                    middle + turn * Vec3(0.08f, 0.06f, 0));
        AddTwoSided(mesh, middle, middle + turn * Vec3(-0.08f, 0.06f, 0), middle + turn * Vec3(0.08f, 0.06f, 0));
    }
}

/// A three-leaved clover standing on a stalk, facing the camera.
void AddShamrock(MeshBuilder& mesh, Vec3 at, float size) {
    const auto scope = mesh.At(at, {}, Vec3(size));
    mesh.color = Color::Hex(0x2E9E4A);
    mesh.Add(Lit(Cylinder(0.035f, 0.9f, 8)), {0.05f, 0.45f, 0}, Euler(0, 0, -8));
    for (int leaf = 0; leaf < 3; ++leaf) {
        const Quat turn = Euler(0, 0, 120.0f * float(leaf));
        // A heart: two discs meeting at a point towards the middle.
        for (const float side : {-1.0f, 1.0f}) {
            // The centres are 0.24 apart and the discs 0.15 in radius, so the two overlap into one
            // leaf.
            const Vec3 lobe = turn * Vec3(side * 0.12f, 0.22f, 0);
            mesh.color = Color::Hex(side < 0 ? 0x35B556 : 0x2BA04C);
            mesh.Add(Lit(Cylinder(0.15f, 0.05f, 16)), Vec3(0, 1.05f, 0) + lobe, Euler(90, 0, 0));
        }
    }
}

void AddPotOfGold(MeshBuilder& mesh, Vec3 at) {
    const auto scope = mesh.At(at);
    mesh.color = Color::Hex(0x22242C);
    mesh.Add(Lit(Lathe({{0.3f, 0.62f}, {0.42f, 0.4f}, {0.36f, 0.08f}, {0.2f, 0}}, 20)));
    mesh.Add(Lit(Torus(0.31f, 0.04f, 20, 6)), kUp * 0.62f);
    mesh.color = kGold;
    for (int i = 0; i < 26; ++i) {
        // Turning by the golden angle while the distance grows with the root of i spreads the
        // coins evenly instead of in rows. The last one is centred at 0.265, inside the lip's 0.3.
        const float angle = 137.5f * float(i), reach = 0.27f * std::sqrt(float(i) / 26);
        mesh.Add(Lit(Cylinder(0.07f, 0.02f, 10)), Euler(0, angle, 0) * Vec3(reach, 0.66f + 0.1f * (1 - reach), 0),
                 Euler(float(i % 5) * 9, angle, float(i % 3) * 11));
    }
}

void AddBalloon(MeshBuilder& mesh, Vec3 at, Color color) {
    mesh.color = color;
    mesh.Add(Lit(Sphere(0.34f, 16)), at, {}, {1, 1.2f, 1});
    mesh.Add(Lit(Cone(0.06f, 0.01f, 0.09f, 8)), at - kUp * 0.45f, Euler(180, 0, 0));
    mesh.color = Color::Hex(0xC9CCD8);
    // Runs from the ground to just below the balloon: for a balloon at 2.3 it is 1.85 long with
    // its middle at 0.925. It takes at.y as the height above y = 0, which must be more than 0.45.
    mesh.Add(Box({0.012f, at.y - 0.45f, 0.012f}), {at.x, (at.y - 0.45f) / 2, at.z});
}

void AddShoppingBag(MeshBuilder& mesh, Vec3 at, Vec3 size, Color paper, float yaw) {
    const auto scope = mesh.At(at, Euler(0, yaw, 0));
    mesh.color = paper;
    mesh.Add(Lit(Box(size)), kUp * (size.y / 2));
    mesh.color = kCord;
    // Centred on the bag's top edge, so the lower half is hidden inside and the upper half makes
    // the handle.
    mesh.Add(Lit(Torus(size.x * 0.22f, 0.015f, 16, 5)), kUp * size.y, Euler(90, 0, 0), {1, 1, 1.3f});
    // A gold tag with a black stripe across its face.
    mesh.color = kGold;
    mesh.Add(Lit(Box({size.x * 0.6f, size.y * 0.36f, 0.01f})), {0, size.y * 0.5f, -size.z / 2 - 0.01f});
    mesh.color = Color::Hex(0x111218);
    mesh.Add(Box({size.x * 0.5f, size.y * 0.07f, 0.01f}), {0, size.y * 0.5f, -size.z / 2 - 0.02f});
}

void AddLantern(MeshBuilder& mesh, Vec3 at, float size) {
    const auto scope = mesh.At(at, {}, Vec3(size));
    mesh.color = kCord;
    // Divided by size because the scope scales it up again: for a lantern at 3.3 with size 1.3 it
    // is 1.077 here and 1.4 in the room, which just reaches the ceiling.
    mesh.Add(Box({0.015f, (kCeiling - at.y) / size, 0.015f}), {0, (kCeiling - at.y) / size / 2, 0});
    mesh.color = Color::Hex(0xE3202E);
    mesh.Add(Lit(Sphere(0.3f, 16)), {}, {}, {1, 0.8f, 1});
    mesh.color = Color::Hex(0xFF6A4A);
    for (int rib = 0; rib < 6; ++rib) {
        mesh.Add(Lit(Torus(0.3f, 0.008f, 20, 4)), {}, Euler(0, 30.0f * float(rib), 90), {1, 0.8f, 1});
    }
    mesh.color = kGold;
    // 0.24 is the body's half height: its radius of 0.3, flattened by 0.8.
    for (const float y : {0.24f, -0.24f}) mesh.Add(Lit(Cylinder(0.14f, 0.06f, 14)), {0, y, 0});
    mesh.color = kDeepGold;
    mesh.Add(Lit(Cone(0.05f, 0.08f, 0.28f, 8)), {0, -0.44f, 0});
}

void AddFirecrackers(MeshBuilder& mesh, Vec3 top, int count) {
    mesh.color = kCord;
    // Centred half its length down, so that its upper end is at top; 14 pairs make it 1.54 m long.
    mesh.Add(Box({0.02f, 0.11f * float(count), 0.02f}), top - kUp * (0.055f * float(count)));
    for (int i = 0; i < count; ++i) {
        const Vec3 at = top - kUp * (0.11f * float(i) + 0.06f);
        for (const float side : {-1.0f, 1.0f}) {
            mesh.color = i % 4 == 3 ? kGold : Color::Hex(0xD81E2C);
            mesh.Add(Lit(Cylinder(0.025f, 0.13f, 8)), at + Vec3(side * 0.05f, 0, 0), Euler(0, 0, side * 55));
        }
    }
}

}  // namespace

Mesh HalloweenDecoration() {
    MeshBuilder mesh;
    const Color orange = Color::Hex(0xFF7A1A), purple = Color::Hex(0x7A3CCF), black = Color::Hex(0x1A1620);
    AddSwags(mesh, {orange, purple, black});
    AddLights(mesh, {-9, 3.6f, 9.2f}, {9, 3.6f, 9.2f}, 0.5f, {orange, purple});
    AddPumpkin(mesh, {3.8f, 0, 2.4f}, 1.35f, -25);
    AddPumpkin(mesh, {4.7f, 0, 3.3f}, 0.95f, -40);
    AddPumpkin(mesh, {3.4f, 0, 3.3f}, 0.55f, -15);
    AddPumpkin(mesh, {-3.6f, 0, 4.2f}, 0.9f, 20);
    AddPumpkin(mesh, {-2.9f, 0, 4.9f}, 0.6f, 35);
    // Each row is x, y, z and span. The loop below counts to 8, so it must change with the number
    // of rows.
    const float bats[][4] = {{-6.5f, 2.6f, 9.0f, 2.0f}, {-4.4f, 3.3f, 9.1f, 1.6f}, {-2.2f, 2.5f, 9.2f, 1.8f},
                             {5.8f, 3.0f, 9.0f, 1.8f},  {3.6f, 3.5f, 9.2f, 1.4f},  {4.3f, 2.2f, 9.2f, 2.0f},
                             {3.4f, 2.9f, 5.6f, 1.1f},  {4.8f, 3.4f, 4.9f, 0.9f}};
    for (int i = 0; i < 8; ++i) AddBat(mesh, {bats[i][0], bats[i][1], bats[i][2]}, bats[i][3], float(i % 3 - 1) * 14);
    for (const Vec3& at : {Vec3(3.3f, 0, 2.5f), Vec3(4.6f, 0, 2.3f), Vec3(-3.0f, 0, 3.8f)}) AddCandle(mesh, at, 0.3f);
    return mesh.Take();
}

Mesh ChristmasDecoration() {
    MeshBuilder mesh;
    const Color red = Color::Hex(0xE8283C), green = Color::Hex(0x1F9E55), white = Color::Hex(0xF4F4F8);
    AddSwags(mesh, {red, white, green});
    AddLights(mesh, {-9, 3.6f, 9.2f}, {9, 3.6f, 9.2f}, 0.5f, {Color::Hex(0xFFD36A), red, green, white});
    AddTree(mesh, {3.2f, 0, 5.0f});  // far enough in to stand whole on a 4:3 screen
    AddPresent(mesh, {3.2f, 0, 2.8f}, {0.5f, 0.4f, 0.5f}, red, kGold, 20);
    AddPresent(mesh, {3.8f, 0, 2.3f}, {0.34f, 0.3f, 0.34f}, Color::Hex(0x2C6FA8), white, -15);
    AddPresent(mesh, {4.5f, 0, 2.9f}, {0.6f, 0.32f, 0.42f}, green, red, 35);
    AddPresent(mesh, {-3.3f, 0, 4.4f}, {0.55f, 0.45f, 0.55f}, kGold, red, -25);
    AddPresent(mesh, {-2.7f, 0, 3.9f}, {0.36f, 0.26f, 0.36f}, white, green, 10);
    return mesh.Take();
}

Mesh StPatricsDecoration() {
    MeshBuilder mesh;
    const Color green = Color::Hex(0x1F9E55), light = Color::Hex(0x7CD66B), white = Color::Hex(0xF4F4F8);
    AddSwags(mesh, {green, white, kGold, light});
    AddLights(mesh, {-9, 3.6f, 9.2f}, {9, 3.6f, 9.2f}, 0.5f, {light, kGold});
    AddShamrock(mesh, {4.1f, 0, 3.6f}, 1.5f);
    AddShamrock(mesh, {3.3f, 0, 4.3f}, 0.9f);
    AddShamrock(mesh, {-3.4f, 0, 4.6f}, 1.2f);
    AddPotOfGold(mesh, {3.9f, 0, 2.2f});
    return mesh.Take();
}

Mesh BlackFridayDecoration() {
    MeshBuilder mesh;
    const Color black = Color::Hex(0x17181F), silver = Color::Hex(0xB9C0D2);
    // Black is listed twice, so that every second flag is black.
    AddSwags(mesh, {black, kGold, black, silver});
    AddLights(mesh, {-9, 3.6f, 9.2f}, {9, 3.6f, 9.2f}, 0.5f, {kGold, Color::Hex(0xFFF2C9)});
    const std::pair<Vec3, Color> balloons[] = {{{3.7f, 2.3f, 3.6f}, black},
                                               {{4.3f, 2.6f, 3.9f}, kGold},
                                               {{4.5f, 2.2f, 3.3f}, black},
                                               {{-3.5f, 2.5f, 5.0f}, kGold},
                                               {{-3.0f, 2.2f, 5.3f}, black}};
    for (const auto& [at, color] : balloons) AddBalloon(mesh, at, color);
    AddShoppingBag(mesh, {3.7f, 0, 2.4f}, {0.5f, 0.6f, 0.2f}, black, -20);
    AddShoppingBag(mesh, {4.3f, 0, 2.0f}, {0.42f, 0.5f, 0.18f}, kGold, -35);
    AddShoppingBag(mesh, {4.6f, 0, 2.8f}, {0.36f, 0.44f, 0.16f}, black, -10);
    AddShoppingBag(mesh, {-3.1f, 0, 4.4f}, {0.5f, 0.6f, 0.2f}, kGold, 25);
    return mesh.Take();
}

Mesh LunarNewYearDecoration() {
    MeshBuilder mesh;
    const Color red = Color::Hex(0xD81E2C);
    AddSwags(mesh, {red, kGold});
    // Steps to the right and towards the camera, from x 1.6 and z 4.5 to x 6 and z 3.3, with every
    // second lantern 0.12 lower.
    for (int i = 0; i < 5; ++i)
        AddLantern(mesh, {1.6f + 1.1f * float(i), 3.3f - 0.12f * float(i % 2), 4.5f - 0.3f * float(i)}, 1.3f);
    for (int i = 0; i < 4; ++i) AddLantern(mesh, {-7.5f + 2.2f * float(i), 3.5f, 8.6f}, 1.6f);
    AddLantern(mesh, {-3.2f, 2.9f, 4.8f}, 1.0f);
    // At 0.11 m a pair, the two strings end at nearly the same height, 1.06 and 1.04.
    AddFirecrackers(mesh, {3.9f, 2.6f, 2.6f}, 14);
    AddFirecrackers(mesh, {-4.1f, 2.8f, 5.4f}, 16);
    return mesh.Take();
}

}  // namespace polvera::art
