/*
 * Builds workshop furniture from boxes, flat panels and lathed profiles, gathered in a MeshBuilder
 * whose Take hands over the finished mesh. AddBlock and AddFacing set the builder's colour and
 * leave it set, so later Add calls inherit it until it changes. Fronts are at negative z, and
 * details such as drawer handles sit a centimetre or more before the surface behind them, so that
 * the two do not flicker.
 */
#include "art/garage/workshop_props.h"

#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"

namespace polvera::art {
namespace {

constexpr Color kRubber = Color::Hex(0x33353F);
constexpr Color kSteel = Color::Hex(0xC3CAD9);
constexpr Color kDarkSteel = Color::Hex(0x23262F);
constexpr float kTyreRadius = 0.33f, kTyreWidth = 0.24f;

void AddBlock(MeshBuilder& mesh, Color color, Vec3 size, Vec3 center) {
    mesh.color = color;
    mesh.Add(Box(size), center);
}

/// A flat detail that faces -z.
void AddFacing(MeshBuilder& mesh, Color color, Vec2 size, Vec3 center) {
    mesh.color = color;
    mesh.Add(Plane(size), center, Euler(-90, 0, 0));
}

// The profile repeats its first point, since Lathe leaves profiles open. It turns about y, so the
// tyre lies flat until a caller rotates it. The limit of 80 degrees rounds the shoulder, which
// bends by about 72, and keeps the inner edge at the bead sharp, at about 108.
Mesh Tyre() {
    constexpr float kSide = kTyreWidth / 2, kShoulder = kSide - 0.04f, kBead = 0.21f;
    return Lathe({{kBead, kSide}, {kTyreRadius, kShoulder}, {kTyreRadius, -kShoulder}, {kBead, -kSide}, {kBead, kSide}},
                 12, 80);
}

/// The face of a wheel on a tyre that faces -z.
void AddSpokes(MeshBuilder& mesh, Color color, Vec3 hub) {
    // Blades reach 0.22 from the hub, just past the bead at 0.21, so their tips end inside the
    // tyre. `turned` undoes its rotation and colour at the end of each pass, so the angles 15, 75,
    // 135 and so on do not add up.
    for (int spoke = 0; spoke < 6; ++spoke) {
        const auto turned = mesh.At(hub, Euler(0, 0, 60 * float(spoke) + 15));
        AddFacing(mesh, color, {0.05f, 0.22f}, {0, 0.11f, 0});
    }
}

}  // namespace

Mesh TyreRack(Color frame) {
    const Mesh tyre = Tyre();
    MeshBuilder rack;
    for (const float x : {-1.35f, 1.35f}) {
        for (const float z : {-0.3f, 0.3f}) AddBlock(rack, frame, {0.07f, 2.3f, 0.07f}, {x, 1.15f, z});
    }
    for (const float y : {0.3f, 1.3f, 2.27f}) AddBlock(rack, frame, {2.7f, 0.07f, 0.64f}, {0, y, 0});
    rack.color = kRubber;
    for (int i = 0; i < 7; ++i) rack.Add(tyre, {-1.08f + 0.34f * float(i), 0.33f + kTyreRadius, 0}, Euler(0, 0, 90));
    for (int i = 0; i < 3; ++i) {
        const Vec3 hub{0.82f * float(i - 1), 1.33f + kTyreRadius, -0.1f};
        rack.color = kRubber;
        rack.Add(tyre, hub, Euler(90, 0, 0));
        AddSpokes(rack, i == 1 ? Color::Hex(0xFFC533) : kSteel, hub - kForward * 0.1f);
    }
    return rack.Take();
}

Mesh TyreStack(int count) {
    const Mesh tyre = Tyre();
    MeshBuilder stack;
    stack.color = kRubber;
    for (int i = 0; i < count; ++i) stack.Add(tyre, {0.04f * float(i % 2), kTyreWidth * (float(i) + 0.5f), 0});
    return stack.Take();
}

Mesh ToolChest(Vec2 size, Color paint) {
    constexpr float kCastor = 0.12f, kDrawer = 0.19f, kFront = -0.31f;
    MeshBuilder chest;
    AddBlock(chest, paint, {size.x, size.y - kCastor, 0.6f}, {0, (size.y + kCastor) / 2, 0});
    AddBlock(chest, kDarkSteel, {size.x + 0.04f, 0.05f, 0.64f}, {0, size.y, 0});
    for (const float side : {-1.0f, 1.0f}) {
        AddBlock(chest, kDarkSteel, {0.08f, kCastor, 0.5f}, {side * (size.x / 2 - 0.12f), kCastor / 2, 0});
    }
    // For a height of 0.88, handles land at 0.78, 0.59 and 0.40; the next, 0.21, is below the
    // limit of 0.24, which keeps the lowest one clear of the castors.
    for (float y = size.y - 0.1f; y > kCastor + 0.12f; y -= kDrawer) {
        AddFacing(chest, kSteel, {size.x - 0.2f, 0.03f}, {0, y, kFront});
        AddFacing(chest, paint * Color{0.4f, 0.4f, 0.4f}, {size.x - 0.12f, 0.03f}, {0, y - 0.03f, kFront});
    }
    return chest.Take();
}

Mesh Workbench(Color paint) {
    MeshBuilder bench;
    // The chests go in before any AddBlock here sets a colour, because Add multiplies a mesh's own
    // colours by the builder's.
    for (const float x : {-0.9f, 0.9f}) bench.Add(ToolChest({0.7f, 0.88f}, paint), {x, 0, 0});
    // The lids of chests 0.88 high end at 0.905, exactly where the underside of this top lies
    // (0.94 - 0.035). Change the two together.
    AddBlock(bench, Color::Hex(0xB98A58), {2.6f, 0.07f, 0.72f}, {0, 0.94f, 0});
    AddBlock(bench, Color::Hex(0x4C546B), {2.6f, 1.1f, 0.04f}, {0, 1.6f, 0.34f});
    AddBlock(bench, kDarkSteel, {2.6f, 0.1f, 0.36f}, {0, 2.2f, 0.18f});
    for (int i = 0; i < 12; ++i) {
        const bool isSpanner = i < 7;
        const float length = isSpanner ? 0.62f - 0.05f * float(i) : 0.26f + 0.08f * float(i % 2);
        const Vec3 hook{0.19f * float(i) - 1.05f, 1.95f, 0.3f};
        AddFacing(bench, kSteel, {0.035f, length}, hook - kUp * length / 2.0f);
        AddFacing(bench, isSpanner ? kSteel : paint, isSpanner ? Vec2(0.09f) : Vec2(0.07f, 0.17f),
                  hook - kForward * 0.02f);
    }
    return bench.Take();
}

Mesh Lockers(int count, Color paint) {
    constexpr float kWidth = 0.6f;
    MeshBuilder lockers;
    AddBlock(lockers, kDarkSteel, {kWidth * float(count) + 0.04f, 2.1f, 0.5f}, {0, 1.05f, 0});
    for (int i = 0; i < count; ++i) {
        // Centres the row on x = 0: three lockers stand at -0.6, 0 and 0.6.
        const float x = kWidth * (float(i) - float(count - 1) / 2);
        AddFacing(lockers, paint, {kWidth - 0.04f, 1.94f}, {x, 1.08f, -0.26f});
        AddFacing(lockers, kSteel, {0.03f, 0.22f}, {x + 0.2f, 1.1f, -0.28f});
        for (const float y : {1.7f, 1.78f, 1.86f}) AddFacing(lockers, kDarkSteel, {0.32f, 0.03f}, {x, y, -0.28f});
    }
    return lockers.Take();
}

Mesh OilDrum(Color paint) {
    MeshBuilder drum;
    drum.color = paint;
    drum.Add(Cylinder(0.3f, 0.9f, 12), {0, 0.45f, 0});
    drum.color = kSteel;
    drum.Add(Lathe({{0.31f, 0.58f}, {0.31f, 0.34f}}, 12));
    return drum.Take();
}

Mesh TrafficCone() {
    MeshBuilder cone;
    AddBlock(cone, Color::Hex(0xFF6A1E), {0.36f, 0.04f, 0.36f}, {0, 0.02f, 0});
    // Still orange from the block above. Eight segments bend by about 45 degrees, past the default
    // crease of 40, hence the 60.
    cone.Add(Lathe({{0.02f, 0.6f}, {0.14f, 0}}, 8, 60));
    cone.color = kWhite;
    cone.Add(Lathe({{0.062f, 0.42f}, {0.09f, 0.28f}}, 8, 60));
    return cone.Take();
}

Mesh RollerDoor(Vec2 size) {
    constexpr float kSlat = 0.2f;
    MeshBuilder door;
    const float half = size.x / 2;
    // Stopping half a slat early keeps rounding in y from adding one too many: a door 3 m high
    // gets 15.
    for (float y = 0; y < size.y - kSlat / 2; y += kSlat) {
        const float ridge = y + 0.7f * kSlat;
        door.color = Color::Hex(y > 0.7f && y < 1.1f ? 0xE0A82A : 0x8992AA);
        door.Quad({-half, y, 0}, {-half, ridge, -0.04f}, {half, ridge, -0.04f}, {half, y, 0});
        door.Quad({-half, ridge, -0.04f}, {-half, y + kSlat, 0}, {half, y + kSlat, 0}, {half, ridge, -0.04f});
    }
    for (const float x : {-half, half}) AddBlock(door, kDarkSteel, {0.2f, size.y, 0.24f}, {x, size.y / 2, 0});
    AddBlock(door, kDarkSteel, {size.x + 0.3f, 0.4f, 0.6f}, {0, size.y + 0.2f, -0.1f});
    return door.Take();
}

}  // namespace polvera::art
