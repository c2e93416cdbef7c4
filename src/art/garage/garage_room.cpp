/*
 * Builds the garage from boxes, strips of light and ready props, with the lighting worked into
 * vertex colours and textures, and lists the materials to match. A Bay gathers one wall in its own
 * flat space, and AboveTheFloor turns eight of them round the middle under a ceiling. GarageRoom
 * adds that mesh twice, upright and mirrored, then lays the additive floor between the two. The
 * turntable is a mesh of its own, whose foot meets the lowered floor.
 */
#include "art/garage/garage_room.h"

#include "art/garage/garage_textures.h"
#include "art/garage/workshop_props.h"
#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"

namespace polvera::art {
namespace {

// A part's number is its place in the list from GarageRoomMaterials, so a change of order here
// needs the same change there.
enum RoomPart : std::size_t { kSolidPart, kWallPart, kFloorPart, kHaloPart, kSignPart };

constexpr int kWallCount = 8;
constexpr float kWallDistance = 10.5f;
// About 4.35: at this half width, neighbouring walls meet at the room's corners without a gap.
constexpr float kHalfWall = kWallDistance * 0.41422f;  // the tangent of half a wall's 45 degrees
constexpr float kRoomHeight = 4.7f;
constexpr float kTurntableRadius = 2.9f, kTurntableHeight = 0.12f;

constexpr Color kLampWhite = Color::Hex(0xEAF3FF);
constexpr Color kIceBlue = Color::Hex(0x35C8FF);
constexpr Color kGraphite = Color::Hex(0x3A4158);

/// Light from the ceiling and from the middle of the room, which fades towards the floor.
Mesh WithBakedLight(Mesh mesh) {
    return Tinted(std::move(mesh), [](const Vertex& vertex) {
        // Maps the dot product from -1..1 to 0..1, so faces turned away stay dim rather than
        // black. The normal is in the bay's space, before the wall is turned, so each wall is lit
        // alike from the room's side.
        const float facing = 0.5f + 0.5f * Dot(vertex.normal, Normalized(Vec3(-0.25f, 0.8f, -0.55f)));
        return Lerp(Color::Hex(0x24283E), Color::Hex(0xF0F2FF), facing * Lerp(0.6f, 1, vertex.position.y / 1.4f));
    });
}

/// One wall and what stands before it. The wall lies in z = 0, and the room towards -z.
class Bay {
public:
    void Place(const Mesh& prop, float x, float fromWall, float yaw = 0) {
        props.Add(prop, {x, 0, -fromWall}, Euler(0, yaw, 0));
    }
    void Block(Color color, Vec3 size, Vec3 center) {
        const auto scope = props.At(center);
        props.color = color;
        props.Add(Box(size));
    }
    /// A lit tube in a soft halo, parallel to the wall.
    void Tube(Color color, Vec2 from, Vec2 to, float fromWall, float reach = 0.45f);
    void Sign(Vec2 center, float width);
    Mesh Take();

private:
    MeshBuilder props, lights;
};

void Bay::Tube(Color color, Vec2 from, Vec2 to, float fromWall, float reach) {
    const Vec2 along = to - from;
    const float length = Length(along);
    // From here on the tube lies along x about its middle. An upright one from (x, 0.4) to (x,
    // 4.1) gives a length of 3.7 and a turn of 90 degrees.
    const auto scope = lights.At({(from + to) / 2.0f, -fromWall}, Euler(0, 0, Degrees(std::atan2(along.y, along.x))));
    lights.color = Lerp(color, kWhite, 0.55f);
    lights.Add(Plane({length, 0.055f}), {}, Euler(-90, 0, 0));

    const float xs[] = {-length / 2 - reach, -length / 2, length / 2, length / 2 + reach};
    const float ys[] = {-reach, -reach / 4, 0, reach / 4, reach};
    const Mesh halo =
        Grid(3, 4, [&](Vec2 uv) { return Vec3(xs[std::lround(uv.x * 3)], ys[std::lround(uv.y * 4)], -0.02f); });
    lights.part = kHaloPart;
    lights.color = color;
    // Brightness falls from 0.5 on the middle row through 0.21 at a quarter of the reach to 0 at
    // the edge, and the two outer columns are 0 as well. The halo is additive, so it ends without
    // a visible border.
    lights.Add(Shaded(halo, [&](const Vertex& vertex) {
        const bool isEnd = std::abs(vertex.position.x) > (length + reach) / 2;
        return isEnd ? 0 : 0.5f * std::pow(1 - Clamp01(std::abs(vertex.position.y) / reach), 3.0f);
    }));
}

void Bay::Sign(Vec2 center, float width) {
    // Half sizes, since the quad runs from -1 to 1: a width of 7.4 gives 7.4 by 1.85, the four to
    // one of the sign's texture.
    const auto scope = lights.At({center, -0.3f}, {}, {width / 2, width / 8, 1});
    lights.part = kSignPart;
    lights.Quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0});
}

Mesh Bay::Take() {
    // The props take their baked light before they join the lamps, which must keep their full
    // colour, and before the part changes to the wall, whose light is in its texture.
    lights.Add(WithBakedLight(props.Take()));
    lights.part = kWallPart;
    lights.Quad({-kHalfWall, 0, 0}, {-kHalfWall, kRoomHeight, 0}, {kHalfWall, kRoomHeight, 0}, {kHalfWall, 0, 0});
    return lights.Take();
}

/// With a beam along its top, and the pillar at its right.
Bay BareBay() {
    Bay bay;
    bay.Block(Color::Hex(0x1B1F30), {2 * kHalfWall, 0.3f, 0.5f}, {0, kRoomHeight - 0.15f, -0.25f});
    bay.Block(Color::Hex(0x1B1F30), {2 * kHalfWall, 0.2f, 0.08f}, {0, 0.1f, -0.04f});
    // Stands across the wall's right end and covers the corner with the next wall. As every bay
    // brings one, the eight close all the corners.
    bay.Block(Color::Hex(0x20253A), {0.7f, kRoomHeight, 0.7f}, {kHalfWall - 0.15f, kRoomHeight / 2, -0.2f});
    bay.Tube(kIceBlue, {kHalfWall - 0.28f, 0.4f}, {kHalfWall - 0.28f, 4.1f}, 0.6f);
    return bay;
}

Mesh SignBay(Color neon) {
    Bay bay = BareBay();
    bay.Block(Color::Hex(0x0D0E18), {7.4f, 4.4f, 0.1f}, {0, 2.2f, -0.05f});
    // Gives 25 slats, from -3.6 to 3.6. The limit lies between two steps, so the error that builds
    // up in x can't add or drop one.
    for (float x = -3.6f; x < 3.7f; x += 0.3f) bay.Block(Color::Hex(0x2A2036), {0.16f, 4.4f, 0.08f}, {x, 2.2f, -0.14f});
    bay.Sign({0, 2.75f}, 7.4f);
    for (const float y : {0.2f, 3.95f}) bay.Tube(neon, {-3.65f, y}, {3.65f, y}, 0.25f, 0.7f);
    return bay.Take();
}

Mesh TyreBay(Color neon) {
    Bay bay = BareBay();
    const Mesh rack = TyreRack(Color::Hex(0x7F8AA8));
    bay.Place(rack, -2.1f, 0.5f);
    bay.Place(rack, 0.8f, 0.5f);
    bay.Place(TyreStack(4), 2.9f, 1);
    bay.Place(TrafficCone(), 2.2f, 1.7f, 20);
    bay.Tube(neon, {-3.5f, 2.85f}, {3.2f, 2.85f}, 0.06f);
    return bay.Take();
}

Mesh ToolBay(Color neon) {
    Bay bay = BareBay();
    bay.Place(Workbench(neon), 0.4f, 0.42f);
    bay.Tube(kLampWhite, {-0.8f, 2.13f}, {1.6f, 2.13f}, 0.45f, 0.35f);
    bay.Place(ToolChest({1.3f, 1.5f}, neon), 2.65f, 0.5f);
    bay.Place(Lockers(3, kGraphite), -2.1f, 0.3f);
    bay.Tube(neon, {-3.5f, 2.85f}, {3.2f, 2.85f}, 0.06f);
    return bay.Take();
}

Mesh DoorBay() {
    Bay bay = BareBay();
    bay.Place(RollerDoor({5, 3.2f}), -0.2f, 0.1f);
    bay.Tube(kLampWhite, {-2.2f, 3.3f}, {1.8f, 3.3f}, 0.54f);
    bay.Place(TrafficCone(), -3.1f, 0.9f, 10);
    bay.Place(OilDrum(kIceBlue), 3, 0.6f);
    return bay.Take();
}

Mesh StoreBay(Color neon) {
    Bay bay = BareBay();
    bay.Place(Lockers(5, Color::Hex(0x2C6FA8)), -1.6f, 0.3f);
    bay.Place(ToolChest({1.1f, 1}, Color::Hex(0xE0A82A)), 0.8f, 0.6f, -8);
    bay.Place(OilDrum(neon), 2.1f, 0.5f);
    bay.Place(TyreStack(3), 2.9f, 0.9f);
    bay.Tube(neon, {-3.5f, 2.85f}, {3.2f, 2.85f}, 0.06f);
    return bay.Take();
}

Mesh ChevronBay(Color neon) {
    Bay bay = BareBay();
    bay.Block(Color::Hex(0x0D0E18), {7.4f, 3, 0.1f}, {0, 2.2f, -0.05f});
    for (int i = 0; i < 5; ++i) {
        const Vec2 tip{1.25f * float(i) - 2.1f, 2.2f};
        for (const float side : {-1.0f, 1.0f}) {
            bay.Tube(Lerp(kIceBlue, neon, float(i) / 4), tip + Vec2(-0.85f, side), tip, 0.16f);
        }
    }
    return bay.Take();
}

/// Three rings of lamps.
Mesh Ceiling() {
    MeshBuilder ceiling;
    ceiling.color = Color::Hex(0x0A0C16);
    ceiling.Add(Plane(Vec2(2 * kWallDistance)), {0, kRoomHeight, 0}, Euler(180, 0, 0));
    ceiling.color = kLampWhite;
    for (int wall = 0; wall < kWallCount; ++wall) {
        const auto turned = ceiling.At(kUp * (kRoomHeight - 0.15f), Euler(0, 45 * float(wall), 0));
        for (const float distance : {2.0f, 3.4f, 4.8f}) {
            // The sides of an eight-sided ring are 0.83 times its distance, so 0.76 leaves a small
            // gap at the corners.
            ceiling.Add(Box({0.76f * distance, 0.04f, 0.14f}), kForward * distance);
        }
    }
    return ceiling.Take();
}

Mesh AboveTheFloor(Color neon) {
    // Used twice, four places apart, so like walls face each other.
    const Mesh tools = ToolBay(neon), door = DoorBay();
    const Mesh bays[kWallCount] = {SignBay(neon),    TyreBay(neon),  door, tools,
                                   ChevronBay(neon), StoreBay(neon), door, tools};
    MeshBuilder room;
    for (int wall = 0; wall < kWallCount; ++wall) {
        const Quat facing = Euler(0, 45 * float(wall), 0);
        room.Add(bays[wall], facing * kForward * kWallDistance, facing);
    }
    room.Add(Ceiling());
    return room.Take();
}

/// A pool of light round the turntable, with the glow of its neon rim, and a painted ring.
void AddFloor(MeshBuilder& room, Color neon) {
    Outline radii;
    // Starts under the turntable's edge and ends at 11.5, past the room's corners at about 11.37.
    // The rings crowd near the table because the glow is worked out at the vertices and drops
    // fastest there.
    for (const float beyond : {-0.1f, 0.15f, 0.5f, 1.2f, 2.6f, 5.0f, 8.6f}) {
        radii.emplace_back(kTurntableRadius + beyond, 0);
    }
    const Mesh floor = Tinted(BoxMapped(Lathe(radii, 32), 1.6f), [neon](const Vertex& vertex) {
        const float beyond = Length(vertex.position) - kTurntableRadius;
        const Color lit = Lerp(Color::Hex(0x2B3149), Color::Hex(0x090B14), beyond / 7);
        // Half a metre out, the neon's share is 0.62 * exp(-1.8), about 0.1. The max holds it at
        // 0.62 for the ring under the table.
        return Lerp(lit, neon, 0.62f * std::exp(-3.6f * std::max(beyond, 0.0f)));
    });
    room.part = kFloorPart;
    room.Add(floor);
    room.part = kHaloPart;
    room.color = Color::Hex(0x2A3040);
    room.Add(Lathe({{4.3f, 0}, {4.38f, 0}}, 64));
}

}  // namespace

Mesh GarageRoom(Color neon) {
    const Mesh above = AboveTheFloor(neon);
    const auto shine = [](const Vertex& vertex) { return Lerp(0.46f, 0.1f, vertex.position.y / kRoomHeight); };
    MeshBuilder room;
    // Puts the floor at -0.12, so that the turntable's top can be at 0. The mirroring happens
    // inside this frame, so it folds about the floor and not about the origin.
    const auto lowered = room.At(-kUp * kTurntableHeight);
    room.Add(above);
    room.Add(Shaded(above, shine), {}, {}, {1, -1, 1});
    AddFloor(room, neon);
    return room.Take();
}

std::vector<MaterialPtr> GarageRoomMaterials(Color neon) {
    return {std::make_shared<Material>("Garage", Shader::Unlit),
            std::make_shared<Material>("Garage Wall", Shader::Unlit, kWhite, GarageWallTexture()),
            std::make_shared<Material>("Garage Floor", Shader::Additive, kWhite, GarageFloorTexture()),
            std::make_shared<Material>("Garage Halo", Shader::Additive),
            std::make_shared<Material>("Garage Sign", Shader::Additive, kWhite, GarageSignTexture(neon))};
}

Mesh Turntable() {
    constexpr int kSegments = 64;
    constexpr float kRim = kTurntableRadius, kDeck = kRim - 0.22f;
    MeshBuilder table;
    // Spun metal: the sheen comes and goes round the axis.
    table.Add(Tinted(Lathe({{0, 0}, {0.3f, 0}, {kDeck, 0}}, kSegments), [](const Vertex& vertex) {
        // The doubled angle, squared, gives four bright streaks a turn and meets itself where
        // atan2 jumps from 180 to -180 degrees. The second squaring narrows the streaks.
        const float sheen = Square(std::sin(2 * std::atan2(vertex.position.x, vertex.position.z) + 0.7f));
        return Lerp(Color::Hex(0x2B2E39), Color::Hex(0x595E70), sheen * sheen);
    }));
    table.color = Color::Hex(0x181A24);
    table.Add(Lathe({{kDeck + 0.07f, 0}, {kRim - 0.03f, 0}, {kRim, -0.03f}, {kRim, -0.07f}}, kSegments, 20));
    // Parts 1 and 2 are the neon and the lamp in the list from TurntableMaterials.
    table.part = 1;
    table.color = kWhite;
    table.Add(Lathe({{kRim, -0.07f}, {kRim, -kTurntableHeight}}, kSegments));
    table.part = 2;
    table.Add(Lathe({{kDeck, 0}, {kDeck + 0.07f, 0}}, kSegments));
    return table.Take();
}

std::vector<MaterialPtr> TurntableMaterials(Color neon) {
    const auto deck = std::make_shared<Material>("Turntable", Shader::Glossy);
    deck->Set("_Smoothness", 0.2f);
    return {deck, std::make_shared<Material>("Turntable Neon", Shader::Unlit, Lerp(neon, kWhite, 0.3f)),
            std::make_shared<Material>("Turntable Lamp", Shader::Unlit, Color::Hex(0x8FA6D0))};
}

}  // namespace polvera::art
