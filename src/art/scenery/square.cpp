#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"
#include "art/noise.h"
#include "art/scenery/scenery.h"
#include "art/scenery/square_textures.h"
#include "art/scenery/wall_line.h"
#include "art/texture/effects.h"
#include "art/track/road_meshes.h"
#include "engine/core/random.h"

namespace polvera::art {
namespace square_world {
namespace {

/// The parapet on the walls' faces: its height, and how deep it is to its back.
constexpr float kParapetHeight = 1.1f, kParapetDepth = 0.6f;
/// The old fortress wall stands this far beyond the walls' faces, so thick, its merlons this far apart.
constexpr float kRampartBeyond = 7, kRampartDepth = 3, kMerlonSpacing = 2.6f;
constexpr float kArcadeBeyond = 5, kArcadeDepth = 16;
constexpr float kLampHeight = 6.8f;
/// Metres from the middle of the square to the nearest and the farthest houses of the town round it.
constexpr float kTownFrom = 230, kTownTo = 640;
constexpr float kGroundRadius = 1200;

/// Light that a floodlit facade catches, strongest at its foot; 0..1 in a vertex's alpha, which the night material
/// turns into glow.
float Flood(float height, float top) {
    return Clamp(1.0f - 0.9f * height / std::max(top, 1.0f), 0.1f, 1.0f);
}

/// Bakes the light into everything that a piece holds: by day shade gathers at the foot of walls, by night the
/// floodlights in the paving throw their light up the walls.
Mesh Baked(Mesh mesh, float base, bool isNight, float top = 30) {
    for (Vertex& vertex : mesh.vertices) {
        const float height = vertex.position.y - base;
        Color color = vertex.color.ToColor();
        if (isNight) {
            // Sodium floodlights: warm, and the stone's own colour shows through.
            color = Color{color.r, color.g * 0.86f, color.b * 0.68f, Flood(height, top)};
        } else {
            const float shade = Lerp(0.72f, 1.0f, Clamp(height / 3.5f, 0, 1)) * (0.9f + 0.1f * vertex.normal.y);
            color = Color{color.r * shade, color.g * shade, color.b * shade, 1};
        }
        vertex.color = Pixel::From(color);
    }
    mesh.MarkChanged();
    return mesh;
}

MaterialPtr LitWith(const char* name, std::shared_ptr<Texture> texture = nullptr) {
    return std::make_shared<Material>(name, Shader::Lit, kWhite, std::move(texture));
}

/// By night a facade glows by its vertices' alpha, the floodlight baked into it.
MaterialPtr Facade(const char* name, bool isNight, std::shared_ptr<Texture> texture = nullptr) {
    if (!isNight) return LitWith(name, std::move(texture));
    auto material = std::make_shared<Material>(name, Shader::Emissive, kWhite, std::move(texture));
    material->Set("_GlowThreshold", -1.0f);
    material->Set("_Intensity", 0.24f);
    return material;
}

/// An onion dome `height` tall, its bulge `radius` across; far ones need fewer `segments`.
Mesh Onion(float radius, float height, int segments = 14) {
    const Outline profile{{0, height},
                          {0.08f * radius, 0.94f * height},
                          {0.3f * radius, 0.82f * height},
                          {0.62f * radius, 0.66f * height},
                          {0.9f * radius, 0.5f * height},
                          {1.0f * radius, 0.36f * height},
                          {0.92f * radius, 0.2f * height},
                          {0.7f * radius, 0.08f * height},
                          {0.62f * radius, 0}};
    return Lathe(profile, segments, 60);
}

/// Puts a mesh's texture coordinates into one band of the dome sheet.
Mesh InBand(Mesh mesh, int band) {
    for (Vertex& vertex : mesh.vertices) vertex.uv.y = (float(band) + Clamp(vertex.uv.y, 0.02f, 0.98f)) / 4;
    mesh.MarkChanged();
    return mesh;
}

struct Span {
    float from, to;
};

/// Whether a distance along the centre line falls in a span, which may run over the finish.
bool IsIn(const std::vector<Span>& spans, float distance, float length) {
    for (const Span& span : spans) {
        const float from = Wrap(span.from, length), to = Wrap(span.to, length);
        if (from <= to ? distance >= from && distance <= to : distance >= from || distance <= to) return true;
    }
    return false;
}

/// Brick parapets along both walls' faces, with a stone coping.
Mesh Parapets(const TrackLayout& layout) {
    Mesh parapets;
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<WallPoint> face = WallLine(layout, side, 0), back = WallLine(layout, side, kParapetDepth);
        for (std::size_t i = 0; i + 1 < face.size(); ++i) {
            const float u0 = face[i].along / kBrickTile, u1 = face[i + 1].along / kBrickTile;
            const Rect uv{{u0, -0.1f / kBrickTile}, {u1, (kParapetHeight - 0.12f) / kBrickTile}};
            AddBand(parapets, face[i], face[i + 1], side, {-0.1f, kParapetHeight - 0.12f}, uv, true);
            AddBand(parapets, back[i], back[i + 1], side, {-0.3f, kParapetHeight - 0.12f}, uv, false);
            // The coping is pale stone, from the plain mortar of the sheet's corner.
            const Rect stone{{0.002f, 0.002f}, {0.003f, 0.003f}};
            AddBand(parapets, face[i], face[i + 1], side, {kParapetHeight - 0.12f, kParapetHeight}, stone, true,
                    Color::Hex(0xF4EEE4));
            AddTread(parapets, face[i], face[i + 1], back[i], back[i + 1], side, kParapetHeight, true,
                     Color::Hex(0xF4EEE4));
        }
    }
    return parapets;
}

/// A square tower of brick with a stage on it and a tall green roof, whose gilded tip goes to `tips`.
void AddTower(MeshBuilder& brick, MeshBuilder& roofs, Vec3 foot, Quat facing, float width, float height,
              Random& random) {
    const Vec3 up = kUp;
    brick.color = kWhite;
    brick.Add(BoxMapped(Box({width, height, width}), kBrickTile), foot + up * (height / 2), facing);
    // A white band under the merlons, and the merlons round the top.
    brick.color = Color::Hex(0xF0E8DC);
    brick.Add(Box({width + 0.4f, 0.5f, width + 0.4f}), foot + up * (height - 0.25f), facing);
    brick.color = kWhite;
    for (int i = 0; i < 4; ++i) {
        const Quat turned = facing * Euler(0, 90.0f * float(i), 0);
        for (const float along : {-0.3f, 0.0f, 0.3f}) {
            const Vec3 at = foot + turned * Vec3(along * width, height + 0.6f, width / 2 - 0.3f);
            brick.Add(BoxMapped(Box({0.9f, 1.2f, 0.6f}), kBrickTile), at, turned);
        }
    }
    const float stage = width * 0.62f, stageHeight = width * 0.75f;
    brick.Add(BoxMapped(Box({stage, stageHeight, stage}), kBrickTile), foot + up * (height + stageHeight / 2), facing);
    const float roof = random.Range(1.6f, 2.1f) * width;
    roofs.color = Color::Hex(0x3E7A52);
    roofs.Add(Faceted(Cone(stage * 0.78f, 0, roof, 4)), foot + up * (height + stageHeight), facing * Euler(0, 45, 0));
    roofs.color = Color::Hex(0xF0C24A);
    roofs.Add(Cone(0.22f, 0, 2.4f, 6), foot + up * (height + stageHeight + roof - 0.2f));
}

/// The old wall with its merlons beyond the outer side of the lap, and towers along it and where it ends.
void AddRampart(const TrackLayout& layout, float side, const std::vector<Span>& gaps, Random& random, Mesh& wall,
                MeshBuilder& brick, MeshBuilder& roofs) {
    const std::vector<WallPoint> front = WallLine(layout, side, kRampartBeyond),
                                 back = WallLine(layout, side, kRampartBeyond + kRampartDepth);
    const float base = BaseHeight(layout);
    float nextMerlon = 0, nextTower = 40;
    bool wasOpen = true;
    for (std::size_t i = 0; i + 1 < front.size(); ++i) {
        const bool isOpen = IsIn(gaps, front[i].distance, layout.length);
        if (isOpen != wasOpen && i > 0) {
            // A tower closes each end of a stretch of wall.
            const Vec3 at = (front[i].foot + back[i].foot) * 0.5f;
            AddTower(brick, roofs, {at.x, base, at.z}, LookRotation(front[i].outward), 9, 16, random);
            nextTower = front[i].along + 90;
        }
        wasOpen = isOpen;
        if (isOpen) continue;
        WallPoint near = front[i], far = front[i + 1], nearBack = back[i], farBack = back[i + 1];
        for (WallPoint* point : {&near, &far, &nearBack, &farBack}) point->foot.y = base;
        const Rect uv{{near.along / kRampartBay, 0}, {far.along / kRampartBay, 1}};
        AddBand(wall, near, far, side, {0, kRampartHeight}, uv, true);
        AddBand(wall, nearBack, farBack, side, {0, kRampartHeight}, uv, false);
        AddTread(wall, near, far, nearBack, farBack, side, kRampartHeight, true, Color::Hex(0x8A3A2E));
        if (near.along >= nextMerlon) {
            nextMerlon = near.along + kMerlonSpacing;
            const Quat facing = LookRotation(near.outward);
            // A swallowtail merlon: two horns with a notch between them.
            for (const float horn : {-0.42f, 0.42f}) {
                const Vec3 at = near.foot + near.outward * 0.4f + Cross(kUp, near.outward) * horn;
                brick.Add(BoxMapped(Box({0.62f, 1.9f, 0.7f}), kBrickTile), at + kUp * (kRampartHeight + 0.95f), facing);
            }
        }
        if (near.along >= nextTower && std::abs(near.curvature) < 1 / 80.0f) {
            nextTower = near.along + 95;
            const Vec3 at = (near.foot + nearBack.foot) * 0.5f + near.outward * 1.0f;
            AddTower(brick, roofs, at, LookRotation(near.outward), 8, random.Range(15, 19), random);
        }
    }
}

/// The long arcaded front on the outer side, its pillars standing proud of it.
void AddArcade(const TrackLayout& layout, float side, Span span, Mesh& front, MeshBuilder& stone, Mesh& roof,
               Mesh& shops) {
    const std::vector<WallPoint> face = WallLine(layout, side, kArcadeBeyond),
                                 back = WallLine(layout, side, kArcadeBeyond + kArcadeDepth);
    const float base = BaseHeight(layout);
    const std::size_t count = face.size() - 1;
    const auto isInside = [&](std::size_t i) { return IsIn({span}, face[i].distance, layout.length); };
    // From a point outside the span, so that a front across the finish is built in one run.
    std::size_t start = 0;
    while (start < count && isInside(start)) ++start;
    std::optional<std::size_t> first, last;
    float run = 0, nextPillar = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = (start + k) % count;
        if (!isInside(i) || !isInside(i + 1)) continue;
        if (!first) first = i;
        last = i + 1;
        WallPoint near = face[i], far = face[i + 1], nearBack = back[i], farBack = back[i + 1];
        for (WallPoint* point : {&near, &far, &nearBack, &farBack}) point->foot.y = base;
        const float step = Distance(near.foot, far.foot);
        const float u0 = run / kBay, u1 = (run + step) / kBay;
        AddBand(front, near, far, side, {0, kArcadeHeight}, {{u0, 0}, {u1, 1}}, true);
        AddBand(front, nearBack, farBack, side, {0, kArcadeHeight}, {{u0, 0}, {u1, 1}}, false);
        // A pitched roof of grey-green sheet, from the cornice to a ridge over the middle.
        WallPoint ridge = near, ridgeFar = far;
        ridge.foot = (near.foot + nearBack.foot) * 0.5f, ridgeFar.foot = (far.foot + farBack.foot) * 0.5f;
        const Color sheet = Color::Hex(0x5E7468);
        std::array<Vec3, 4> slope{near.foot + kUp * kArcadeHeight, far.foot + kUp * kArcadeHeight,
                                  ridgeFar.foot + kUp * (kArcadeHeight + 5), ridge.foot + kUp * (kArcadeHeight + 5)};
        AddFacing(roof, slope, kUp - near.outward, sheet);
        std::array<Vec3, 4> rear{nearBack.foot + kUp * kArcadeHeight, farBack.foot + kUp * kArcadeHeight,
                                 ridgeFar.foot + kUp * (kArcadeHeight + 5), ridge.foot + kUp * (kArcadeHeight + 5)};
        AddFacing(roof, rear, kUp + near.outward, sheet * Color{0.8f, 0.8f, 0.8f});
        const bool isPillar = run >= nextPillar;
        run += step;
        if (isPillar) {
            nextPillar += kBay;
            stone.color = Color::Hex(0xF2EADA);
            const Vec3 at = near.foot - near.outward * 0.35f;
            stone.Add(Box({0.8f, 5.2f, 0.7f}), at + kUp * 2.6f, LookRotation(near.outward));
            // The shop window in the bay, a hand's breadth proud of the front, for the lamps inside to light.
            const Vec3 along = Normalized(far.foot - near.foot), proud = near.foot - near.outward * 0.04f;
            const Vec3 from = proud + along * 1.45f, to = proud + along * 4.55f;
            std::array<Vertex, 4> glass{Vertex{from + kUp * 0.6f, kUp, {0, 0}}, Vertex{from + kUp * 3.4f, kUp, {0, 1}},
                                        Vertex{to + kUp * 3.4f, kUp, {1, 1}}, Vertex{to + kUp * 0.6f, kUp, {1, 0}}};
            const Vec3 facing = Cross(glass[2].position - glass[0].position, glass[3].position - glass[1].position);
            if (Dot(facing, near.outward) > 0) std::swap(glass[1], glass[3]);
            AddFace(shops, glass);
        }
    }
    if (!first) return;
    // Gable ends, in the wall's colour.
    for (const std::size_t end : {*first, *last}) {
        Vec3 a = face[end].foot, d = back[end].foot;
        a.y = d.y = base;
        const Vec3 along = Normalized(Cross(d - a, kUp)) * side * (end == *first ? 1.0f : -1.0f);
        const Color wall = Color::Hex(0xD8C49A);
        AddFacing(front, {a, a + kUp * kArcadeHeight, d + kUp * kArcadeHeight, d}, -along, wall);
        const Vec3 peak = (a + d) * 0.5f + kUp * (kArcadeHeight + 5);
        Mesh& gable = roof;
        AddFacing(gable, {a + kUp * kArcadeHeight, peak, peak, d + kUp * kArcadeHeight}, -along, wall);
    }
}

/// A cathedral of many chapels, each under its own striped onion dome, round a tall tented tower.
void AddCathedral(Vec3 middle, float turn, MeshBuilder& walls, MeshBuilder& red, MeshBuilder& domes,
                  MeshBuilder& gold) {
    const Quat facing = Euler(0, turn, 0);
    const auto at = [&](Vec3 local) { return middle + facing * local; };
    walls.color = Color::Hex(0xE8E0D0);
    walls.Add(BevelledBox({34, 1.6f, 34}, 0.3f), at({0, 0.8f, 0}), facing);
    // The body: a cross of two halls of red plaster, two storeys of arched windows, under white cornices.
    red.Add(BoxMapped(Box({30, 12, 13}), 6), at({0, 7.6f, 0}), facing);
    red.Add(BoxMapped(Box({13, 12, 30}), 6), at({0, 7.6f, 0}), facing);
    walls.color = Color::Hex(0xF4EEE2);
    walls.Add(Box({31, 0.7f, 14}), at({0, 13.6f, 0}), facing);
    walls.Add(Box({14, 0.7f, 31}), at({0, 13.6f, 0}), facing);
    walls.Add(Box({31.2f, 0.8f, 14.2f}), at({0, 2.0f, 0}), facing);
    walls.Add(Box({14.2f, 0.8f, 31.2f}), at({0, 2.0f, 0}), facing);
    // Eight chapels round the middle, each a drum with a dome; the four on the arms are the taller.
    for (int i = 0; i < 8; ++i) {
        const bool isArm = i % 2 == 0;
        const float angle = 45.0f * float(i) + 22.5f * float(isArm ? 0 : 0);
        const Vec3 out = Euler(0, angle, 0) * kForward * (isArm ? 11.0f : 9.5f);
        const float drum = isArm ? 9.0f : 6.5f, radius = isArm ? 3.0f : 2.4f;
        if (isArm) {
            red.Add(BoxMapped(Cylinder(radius, drum, 12), 6), at(out + Vec3(0, 14 + drum / 2, 0)));
        } else {
            walls.color = Color::Hex(0xE8D8B0);
            walls.Add(Cylinder(radius, drum, 12), at(out + Vec3(0, 14 + drum / 2, 0)));
        }
        walls.color = Color::Hex(0xF4EEE2);
        walls.Add(Cylinder(radius + 0.3f, 0.5f, 12), at(out + Vec3(0, 14 + drum - 0.25f, 0)));
        const float dome = radius * 2.3f;
        domes.Add(InBand(Onion(radius * 1.35f, dome), i % 4), at(out + Vec3(0, 14 + drum, 0)));
        gold.Add(Cone(0.18f, 0, 2.6f, 6), at(out + Vec3(0, 14 + drum + dome - 0.2f, 0)));
        gold.Add(Sphere(0.35f, 6), at(out + Vec3(0, 14 + drum + dome + 0.2f, 0)));
    }
    // The tall tower in the middle: an octagon, a tent roof with dormers, and a small gilded dome.
    walls.color = Color::Hex(0xE2D6BC);
    walls.Add(Faceted(Cylinder(5, 14, 8)), at({0, 21, 0}));
    walls.color = Color::Hex(0xC04A34);
    walls.Add(Faceted(Cone(5.4f, 1.4f, 16, 8)), at({0, 28, 0}));
    walls.color = Color::Hex(0xF4EEE2);
    walls.Add(Faceted(Cylinder(5.5f, 0.8f, 8)), at({0, 28.2f, 0}));
    gold.Add(Onion(2.2f, 5), at({0, 44, 0}));
    gold.Add(Cone(0.2f, 0, 3.5f, 6), at({0, 48.8f, 0}));
}

/// Cast-iron lamps behind the parapets: a fluted post on a plinth, and a crown of three lanterns leaning over the
/// road. By night each throws a pool of light on the setts.
void AddLamps(const TrackLayout& layout, float spacing, bool isNight, MeshBuilder& iron, MeshBuilder& lanterns,
              MeshBuilder& pools) {
    iron.color = Color::Hex(0x2A2C30);
    lanterns.color = isNight ? Color::Hex(0xFFB860) : Color::Hex(0xF4EEDC);
    const Mesh post = Cylinder(0.11f, kLampHeight, 6), plinth = Cylinder(0.28f, 0.9f, 6);
    const Mesh lantern = Faceted(Cone(0.2f, 0.28f, 0.6f, 4)), cap = Faceted(Cone(0.34f, 0, 0.35f, 4));
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<WallPoint> line = WallLine(layout, side, 1.1f);
        float next = side < 0 ? 0 : spacing / 2;
        for (const WallPoint& point : line) {
            if (point.along < next) continue;
            next = point.along + spacing;
            const Vec3 inward = point.outward * -1.0f;
            const Quat facing = LookRotation(inward);
            iron.Add(plinth, point.foot + kUp * 0.45f);
            iron.Add(post, point.foot + kUp * (kLampHeight / 2));
            iron.Add(Box({1.9f, 0.08f, 0.08f}), point.foot + kUp * (kLampHeight - 0.5f), facing);
            iron.Add(Box({0.08f, 0.08f, 1.5f}), point.foot + kUp * (kLampHeight - 0.5f) + inward * 0.7f, facing);
            const Vec3 arms[] = {Cross(kUp, inward) * 0.95f, Cross(kUp, inward) * -0.95f, inward * 1.4f};
            for (const Vec3& arm : arms) {
                const Vec3 head = point.foot + arm + kUp * (kLampHeight - 0.85f);
                lanterns.Add(lantern, head);
                iron.Add(cap, head + kUp * 0.45f);
            }
            lanterns.Add(Faceted(Cone(0.2f, 0, 0.45f, 4)), point.foot + kUp * kLampHeight);
            if (isNight && std::abs(point.curvature) < 1 / 26.0f)
                AddLightPool(layout, point.foot + inward * 4.5f, 8.5f, pools);
        }
    }
}

/// Lamps standing in rows across the open square inside the lap, clear of its walls. By night each lights the setts
/// round its foot.
void AddSquareLamps(const TrackLayout& layout, float inner, Vec3 cathedral, bool isNight, MeshBuilder& iron,
                    MeshBuilder& lanterns, MeshBuilder& pools) {
    constexpr float kSpacing = 26, kPool = 10;
    const float base = BaseHeight(layout);
    Bounds area;
    for (const TrackPoint& point : layout.points) area.Include(point.position);
    const Mesh post = Cylinder(0.11f, kLampHeight, 6), plinth = Cylinder(0.28f, 0.9f, 6);
    const Mesh lantern = Faceted(Cone(0.2f, 0.28f, 0.6f, 4)), cap = Faceted(Cone(0.34f, 0, 0.35f, 4));
    for (float x = area.min.x + kSpacing / 2; x < area.max.x; x += kSpacing) {
        for (float z = area.min.z + kSpacing / 2; z < area.max.z; z += kSpacing) {
            const Vec3 foot{x, base, z};
            const TrackPoint& point = layout.points[layout.NearestIndex(foot)];
            const float across = Dot(foot - point.position, point.Level());
            // Only on the square's own side of the lap, and well clear of the walls and the cathedral's steps.
            if (across * inner < 0 || layout.ClearanceAt(foot) < 12) continue;
            if (Distance(Vec2(x, z), Vec2(cathedral.x, cathedral.z)) < 30) continue;
            iron.Add(plinth, foot + kUp * 0.45f);
            iron.Add(post, foot + kUp * (kLampHeight / 2));
            iron.Add(Box({1.9f, 0.08f, 0.08f}), foot + kUp * (kLampHeight - 0.5f));
            for (const float arm : {-0.95f, 0.95f}) {
                const Vec3 head = foot + Vec3(arm, kLampHeight - 0.85f, 0);
                lanterns.Add(lantern, head);
                iron.Add(cap, head + kUp * 0.45f);
            }
            lanterns.Add(Faceted(Cone(0.2f, 0, 0.45f, 4)), foot + kUp * kLampHeight);
            if (isNight) {
                const Vec3 lift = kUp * 0.03f;
                pools.Quad(foot + Vec3(-kPool, 0, -kPool) + lift, foot + Vec3(-kPool, 0, kPool) + lift,
                           foot + Vec3(kPool, 0, kPool) + lift, foot + Vec3(kPool, 0, -kPool) + lift);
            }
        }
    }
}

/// Steep roofs, spires and domes of the town all round, far enough to stand in the haze: the horizon is never bare.
void AddTown(const TrackLayout& layout, Vec3 middle, Random& random, MeshBuilder& houses, MeshBuilder& roofs,
             MeshBuilder& domes) {
    const float base = BaseHeight(layout);
    constexpr Color kWalls[] = {Color::Hex(0xE8D8B8), Color::Hex(0xD89A7A), Color::Hex(0xF0E6D2), Color::Hex(0xC8B090),
                                Color::Hex(0xB8604A)};
    constexpr Color kRoofs[] = {Color::Hex(0x3E6A50), Color::Hex(0x8A3A2E), Color::Hex(0x5A5E66), Color::Hex(0x2E5A7A)};
    for (int i = 0; i < 240; ++i) {
        const float angle = random.Range(0, 360), distance = random.Range(kTownFrom, kTownTo);
        const Vec3 out = Euler(0, angle, 0) * kForward;
        const Vec3 foot = middle + out * distance;
        if (layout.ClearanceAt(foot) < 70) continue;
        const Quat facing = LookRotation(-out);
        const Vec3 size{random.Range(18, 34), random.Range(12, 24), random.Range(14, 22)};
        houses.color = kWalls[random.Int(0, 5)];
        const Vec3 ground{foot.x, base - 0.5f, foot.z};
        // The texture's windows run along the front in bays.
        Mesh block = Box(size);
        for (Vertex& vertex : block.vertices) {
            const float across = std::abs(vertex.normal.x) > 0.5f ? vertex.position.z : vertex.position.x;
            vertex.uv = {(across + size.x) / kBay, (vertex.position.y + size.y / 2) / kArcadeHeight};
        }
        houses.Add(block, ground + kUp * (size.y / 2), facing);
        roofs.color = kRoofs[random.Int(0, 4)];
        const float pitch = random.Range(5, 10);
        roofs.Add(Extrude({{-size.x / 2 - 0.5f, 0}, {0, pitch}, {size.x / 2 + 0.5f, 0}}, size.z + 1),
                  ground + kUp * size.y, facing);
        if (random.Chance(0.16f)) {
            // A church: a belfry with a spire or a dome.
            const float tower = random.Range(26, 48), width = random.Range(5, 8);
            const Vec3 beside = ground + facing * Vec3(size.x / 2 + width / 2, 0, 0);
            houses.Add(Box({width, tower, width}), beside + kUp * (tower / 2), facing);
            if (random.Chance(0.5f)) {
                roofs.Add(Faceted(Cone(width * 0.75f, 0, width * 2.4f, 4)), beside + kUp * tower,
                          facing * Euler(0, 45, 0));
            } else {
                domes.Add(InBand(Onion(width * 0.7f, width * 1.4f, 8), random.Int(0, 4)), beside + kUp * tower);
            }
        }
    }
}

std::vector<SceneryPiece> Build(const TrackLayout& layout) {
    const DataNode& rules = *layout.scenery;
    rules.AllowOnly({"seed", "night", "cathedral", "cathedralTurn", "arcade", "lampSpacing"});
    const bool isNight = rules.Get("night", false);
    Random random(std::uint32_t(rules.Get("seed", 1)));
    const float base = BaseHeight(layout);
    std::vector<SceneryPiece> pieces;

    // The square lies inside the lap, on its turning side; the old wall and the arcade stand on the other.
    float turning = 0;
    for (const TrackPoint& point : layout.points) turning += point.curvature;
    const float outer = turning > 0 ? -1.0f : 1.0f;

    const auto brickTexture = BrickTexture();
    pieces.push_back({"Parapets", Baked(Parapets(layout), base, isNight, 6), Facade("Parapet", isNight, brickTexture)});

    // The old wall gives way to the arcade, with a tower at each end of it.
    const DataNode arcadeRule = rules["arcade"];
    const float arcadeAt = arcadeRule["at"].As<float>(), arcadeLength = arcadeRule["length"].As<float>();
    const Span arcade{arcadeAt - arcadeLength / 2, arcadeAt + arcadeLength / 2};
    const std::vector<Span> gaps{{arcade.from - 4, arcade.to + 4}};

    Mesh rampart;
    MeshBuilder brick, roofs;
    AddRampart(layout, outer, gaps, random, rampart, brick, roofs);
    Mesh front, roof;
    MeshBuilder pillars;
    Mesh shops;
    AddArcade(layout, outer, arcade, front, pillars, roof, shops);

    MeshBuilder walls, red, domes, gold;
    const Vec2 cathedral = rules["cathedral"].As<Vec2>();
    AddCathedral({cathedral.x, base, cathedral.y}, rules.Get("cathedralTurn", 0.0f), walls, red, domes, gold);

    pieces.push_back(
        {"Rampart", Baked(std::move(rampart), base, isNight, 14), Facade("Rampart", isNight, RampartTexture())});
    Mesh towers = brick.Take();
    towers = BoxMapped(std::move(towers), kBrickTile);
    pieces.push_back({"Towers", Baked(std::move(towers), base, isNight, 26), Facade("Towers", isNight, brickTexture)});
    pieces.push_back({"Tower Roofs", Baked(roofs.Take(), base, isNight, 40), Facade("Tower Roofs", isNight)});
    const auto arcadeTexture = ArcadeTexture();
    MaterialPtr arcadeLook = LitWith("Arcade", arcadeTexture);
    if (isNight) {
        // The shops under the arches and some windows above stay lit; the floodlights do the rest.
        arcadeLook = std::make_shared<Material>("Arcade", Shader::Emissive, kWhite, arcadeTexture);
        arcadeLook->Set("_GlowThreshold", -1.0f);
        arcadeLook->Set("_Intensity", 0.3f);
    }
    pieces.push_back({"Arcade", Baked(std::move(front), base, isNight, 16), arcadeLook});
    if (isNight) {
        // The shops under the arches are open late, their windows bright behind the walk.
        auto glow =
            std::make_shared<Material>("Shop Windows", Shader::Emissive, Color::Hex(0xFFC878), ShopWindowTexture());
        glow->Set("_Intensity", 1.4f);
        glow->Set("_DepthBias", 1.0f);
        pieces.push_back({"Shop Windows", std::move(shops), glow});
    }
    pieces.push_back({"Arcade Pillars", Baked(pillars.Take(), base, isNight, 8), Facade("Arcade Pillars", isNight)});
    pieces.push_back({"Arcade Roof", Baked(std::move(roof), base, isNight, 30), Facade("Arcade Roof", isNight)});

    const auto domeTexture = DomeTexture();
    // The cathedral is the square's jewel, and by night the most brightly lit.
    const MaterialPtr cathedralLook = Facade("Cathedral", isNight), domeLook = Facade("Domes", isNight, domeTexture);
    if (isNight) cathedralLook->Set("_Intensity", 0.5f), domeLook->Set("_Intensity", 0.55f);
    const MaterialPtr redLook = Facade("Cathedral Walls", isNight, CathedralWallTexture());
    if (isNight) redLook->Set("_Intensity", 0.5f);
    pieces.push_back({"Cathedral", Baked(walls.Take(), base, isNight, 60), cathedralLook});
    pieces.push_back({"Cathedral Walls", Baked(red.Take(), base, isNight, 60), redLook});
    pieces.push_back({"Domes", Baked(domes.Take(), base, isNight, 60), domeLook});
    const auto gilt = std::make_shared<Material>("Gilt", Shader::Glossy, Color::Hex(0xF0C050));
    pieces.push_back({"Gilt", gold.Take(), gilt});

    MeshBuilder iron, lanterns, pools;
    AddLamps(layout, rules.Get("lampSpacing", 24.0f), isNight, iron, lanterns, pools);
    MeshBuilder squarePools;
    AddSquareLamps(layout, -outer, {cathedral.x, base, cathedral.y}, isNight, iron, lanterns, squarePools);
    pieces.push_back({"Lamp Posts", iron.Take(), LitWith("Lamp Posts")});
    MaterialPtr lanternLook = LitWith("Lanterns");
    if (isNight) {
        lanternLook = std::make_shared<Material>("Lanterns", Shader::Emissive);
        lanternLook->Set("_Intensity", 1.6f);
    }
    pieces.push_back({"Lanterns", lanterns.Take(), lanternLook});
    if (isNight) {
        const auto light =
            std::make_shared<Material>("Lamplight", Shader::Additive, Color::Hex(0xFFB060, 0.5f), GlowTexture());
        light->Set("_DepthBias", 2.0f);
        pieces.push_back(
            {.name = "Lamplight", .mesh = pools.Take(), .material = light, .isPaint = true, .isHiddenInLow = true});
        // Out on the open square the pools are wider and warmer, as nothing else lights it.
        const auto openLight =
            std::make_shared<Material>("Square Lamplight", Shader::Additive, Color::Hex(0xFFA850, 0.7f), GlowTexture());
        openLight->Set("_DepthBias", 2.0f);
        Mesh squareLight = squarePools.Take();
        if (squareLight.TriangleCount() > 0)
            pieces.push_back({.name = "Square Lamplight",
                              .mesh = std::move(squareLight),
                              .material = openLight,
                              .isHiddenInLow = true});
    }

    Bounds area;
    for (const TrackPoint& point : layout.points) area.Include(point.position);
    const Vec3 middle{area.Center().x, 0, area.Center().z};
    MeshBuilder houses, townRoofs, townDomes;
    AddTown(layout, middle, random, houses, townRoofs, townDomes);
    pieces.push_back(
        {"Town", Baked(houses.Take(), base, isNight, 60), Facade("Town", isNight, arcadeTexture), false, 0, true});
    pieces.push_back(
        {"Town Roofs", Baked(townRoofs.Take(), base, isNight, 60), Facade("Town Roofs", isNight), false, 0, true});
    pieces.push_back({.name = "Town Domes",
                      .mesh = Baked(townDomes.Take(), base, isNight, 60),
                      .material = Facade("Town Domes", isNight, domeTexture),
                      .isBackdrop = true,
                      .isHiddenInLow = true});

    const Mesh ground = Grid(24, 24, [&](Vec2 uv) {
        return middle + Vec3((uv.x * 2 - 1) * kGroundRadius, base - 0.02f, (uv.y * 2 - 1) * kGroundRadius);
    });
    const auto paving = std::make_shared<Material>("Square Ground", Shader::Lit, Color::Hex(0xA89E94), CobbleTexture());
    pieces.push_back({"Land", BoxMapped(ground, 5), paving, false, 0, true});
    return pieces;
}

}  // namespace
}  // namespace square_world

std::vector<SceneryPiece> SquareScenery(const TrackLayout& layout) {
    return square_world::Build(layout);
}

}  // namespace polvera::art
