#include <algorithm>

#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"
#include "art/noise.h"
#include "art/scenery/container_textures.h"
#include "art/scenery/scenery.h"
#include "art/scenery/wall_line.h"
#include "art/texture/generate.h"
#include "art/texture/ground.h"
#include "art/track/road_meshes.h"
#include "engine/core/random.h"

namespace polvera::art {
namespace {

/// A container is 12.2 m long (a short one half that), 2.44 m wide and 2.6 m high.
constexpr float kBoxLength = 12.2f, kBoxWidth = 2.44f, kBoxHeight = 2.6f;
/// The concrete barrier along the walls' faces, and how far behind it the first stacks stand.
constexpr float kJerseyDepth = 0.6f, kJerseyHeight = 1.2f, kStacksBeyond = 1.6f;
/// Metres from the quay's edge down to the water, and across the apron along it, which the cranes keep free of stacks.
constexpr float kQuayDrop = 1.3f, kApron = 24;
/// Metres out from the edge to the far shore, and its depth.
constexpr float kFarShoreFrom = 560, kFarShoreDepth = 90;
constexpr float kGroundReach = 1400;

/// A vertex colour that darkens by `brightness`: shade baked into the scenery.
Pixel Grey(float brightness) {
    return Pixel::From(Color{brightness, brightness, brightness});
}

/// The harbour's edge: a straight line parallel to the start, beyond every wall on the start's left.
struct Quay {
    Vec3 origin;
    /// Unit and level: along the edge in the direction of the start, and out over the water.
    Vec3 along, out;
    float base = 0;

    /// Metres out over the water from the edge; negative on land.
    float Offshore(Vec3 at) const { return Dot(at - origin, out); }
    Vec3 At(float alongEdge, float offshore, float height) const {
        return origin + along * alongEdge + out * offshore + kUp * (height - origin.y);
    }
};

Quay FindQuay(const TrackLayout& layout, float beyond) {
    const TrackPoint& start = layout.points[0];
    Quay quay{.origin = start.position, .along = Normalized(Vec3(start.forward.x, 0, start.forward.z))};
    quay.out = start.Level() * -1.0f;
    quay.base = BaseHeight(layout);
    float edge = 0;
    for (const float side : {-1.0f, 1.0f}) {
        for (const WallPoint& point : WallLine(layout, side, 0)) edge = std::max(edge, quay.Offshore(point.foot));
    }
    quay.origin = Vec3(start.position.x, quay.base, start.position.z) + quay.out * (edge + beyond);
    return quay;
}

/// A stack of `high` boxes standing at `foot`, its length along `along`: one box drawn as one, the levels told apart
/// by the brands of consecutive rows. Darker towards the ground, which the boxes keep from the sky.
void AddStack(Mesh& mesh, Vec3 foot, Vec3 along, float length, int high, int brand, float brightness) {
    const Vec3 right = Cross(kUp, along);
    const float height = kBoxHeight * float(high);
    const float sideU = kDoorsFrom * length / kBoxLength;
    const float v0 = float(brand) / kBrands, v1 = float(brand + high) / kBrands;
    const Pixel low = Grey(brightness * 0.62f),
                upper = Grey(brightness * (0.8f + 0.2f * std::min(1.0f, float(high) / 3)));
    const struct {
        Vec3 normal;
        float half, reach;
        Rect uv;
    } faces[] = {{right, length / 2, kBoxWidth / 2, {{0, v0}, {sideU, v1}}},
                 {-right, length / 2, kBoxWidth / 2, {{0, v0}, {sideU, v1}}},
                 {along, kBoxWidth / 2, length / 2, {{kDoorsFrom, v0}, {1, v1}}},
                 {-along, kBoxWidth / 2, length / 2, {{kDoorsFrom, v0}, {1, v1}}}};
    for (const auto& face : faces) {
        const Vec3 centre = foot + face.normal * face.reach;
        const Vec3 across = Cross(kUp, -face.normal) * face.half;
        const Rect& uv = face.uv;
        AddFace(mesh, {Vertex{centre - across, {}, uv.min, low},
                       Vertex{centre - across + kUp * height, {}, {uv.min.x, uv.max.y}, upper},
                       Vertex{centre + across + kUp * height, {}, uv.max, upper},
                       Vertex{centre + across, {}, {uv.max.x, uv.min.y}, low}});
    }
    // The roof shows the top box's ribs, lit by the open sky.
    const Vec3 top = foot + kUp * height, x = right * (kBoxWidth / 2), z = along * (length / 2);
    const float v = (float(brand + high) - 0.5f) / kBrands;
    const Pixel roof = Grey(brightness * 1.05f);
    AddFace(mesh, {Vertex{top - x - z, {}, {0.1f, v}, roof}, Vertex{top - x + z, {}, {0.6f, v}, roof},
                   Vertex{top + x + z, {}, {0.6f, v + 0.01f}, roof}, Vertex{top + x - z, {}, {0.1f, v + 0.01f}, roof}});
}

/// Whether a footprint keeps `margin` metres from every wall and stays off the quay's apron, where the cranes run.
bool IsFreeGround(const TrackLayout& layout, const Quay& quay, Vec3 centre, Vec3 along, Vec2 size, float margin) {
    const Vec3 right = Cross(kUp, along);
    for (const float x : {-0.5f, 0.0f, 0.5f}) {
        for (const float z : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f}) {
            const Vec3 at = centre + right * (x * size.x) + along * (z * size.y);
            if (layout.ClearanceAt(at) < margin || quay.Offshore(at) > -kApron) return false;
        }
    }
    return true;
}

/// Concrete barriers along the walls' faces, with a hazard band along their tops.
Mesh JerseyBarriers(const TrackLayout& layout) {
    Mesh barriers;
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<WallPoint> face = WallLine(layout, side, 0), back = WallLine(layout, side, kJerseyDepth);
        for (std::size_t i = 0; i + 1 < face.size(); ++i) {
            const bool isYellow = int(face[i].along / 1.5f) % 2 == 0;
            AddBand(barriers, face[i], face[i + 1], side, {-0.1f, 0.85f}, {}, true, Color::Hex(0xBDB7AC));
            AddBand(barriers, face[i], face[i + 1], side, {0.85f, kJerseyHeight}, {}, true,
                    isYellow ? Color::Hex(0xE8B428) : Color::Hex(0x2A2A2C));
            AddTread(barriers, face[i], face[i + 1], back[i], back[i + 1], side, kJerseyHeight, true,
                     Color::Hex(0xD8D2C6));
            AddBand(barriers, back[i], back[i + 1], side, {-0.3f, kJerseyHeight}, {}, false, Color::Hex(0x9C968C));
        }
    }
    return barriers;
}

/// Rows of stacks just behind the barriers, each box laid along the wall, leaving gaps here and there.
void AddWallRows(const TrackLayout& layout, const Quay& quay, Random& random, Mesh& stacks) {
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<WallPoint> line = WallLine(layout, side, kJerseyDepth);
        float next = random.Range(0, 4);
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            if (line[i].along < next) continue;
            const bool isShort = random.Chance(0.3f);
            const float length = isShort ? kBoxLength / 2 : kBoxLength;
            next = line[i].along + length + random.Range(0.4f, 1.2f);
            if (random.Chance(0.12f)) continue;
            const WallPoint& end = line[std::min(line.size() - 1, i + std::size_t(length / 2))];
            const Vec3 along = Normalized(Vec3(end.foot.x - line[i].foot.x, 0, end.foot.z - line[i].foot.z));
            const Vec3 out = line[i].outward;
            // A straight box beside a bend stands out by the bend's sagitta, so that its middle clears the wall.
            const float sagitta = Square(length) * std::abs(line[i].curvature) / 8 + kStacksBeyond + kBoxWidth / 2;
            Vec3 foot = line[i].foot + along * (length / 2) + out * sagitta;
            foot.y = quay.base - 0.05f;
            if (!IsFreeGround(layout, quay, foot, along, {kBoxWidth, length}, kStacksBeyond - 0.2f)) continue;
            AddStack(stacks, foot, along, length, random.Int(1, 4), random.Int(0, kBrands), random.Range(0.88f, 1.04f));
        }
    }
}

/// What the yard is made of, one mesh a material.
struct Yard {
    Mesh stacks;
    MeshBuilder gantries, masts, lamps, lines;
};

/// A quad laid level, facing up whichever way its corners run.
void AddLevel(MeshBuilder& builder, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    if (Cross(c - a, d - b).y < 0) std::swap(b, d);
    builder.Quad(a, b, c, d);
}

/// A painted line round a block's footprint, `half` its half sizes across and along.
void AddOutline(MeshBuilder& lines, Vec3 centre, Vec3 right, Vec3 along, Vec2 half) {
    constexpr float kLine = 0.2f;
    for (const float sign : {-1.0f, 1.0f}) {
        const Vec3 side = centre + right * (sign * half.x), end = centre + along * (sign * half.y);
        AddLevel(lines, side - along * half.y, side + along * half.y, side + along * half.y - right * (sign * kLine),
                 side - along * half.y - right * (sign * kLine));
        AddLevel(lines, end - right * half.x, end + right * half.x, end + right * half.x - along * (sign * kLine),
                 end - right * half.x - along * (sign * kLine));
    }
}

/// Blocks of stacks in a grid over the yard, lanes between them, gantries over some and lamp masts at crossings.
void AddYard(const TrackLayout& layout, const Quay& quay, float reach, Random& random, Yard& yard) {
    Mesh& stacks = yard.stacks;
    MeshBuilder &gantries = yard.gantries, &masts = yard.masts, &lamps = yard.lamps;
    constexpr int kRows = 5, kBays = 3;
    constexpr float kRowPitch = kBoxWidth + 0.3f, kBayPitch = kBoxLength + 0.6f;
    const Vec2 block{kRows * kRowPitch, kBays * kBayPitch};
    constexpr float kLane = 12;
    Bounds area;
    for (const TrackPoint& point : layout.points) area.Include(point.position);
    const Vec3 right = quay.out * -1.0f;
    const float fromX = Dot(area.min - quay.origin, right) - reach, toX = Dot(area.max - quay.origin, right) + reach;
    const float fromZ = std::min(Dot(area.min - quay.origin, quay.along), Dot(area.max - quay.origin, quay.along));
    const float toZ = std::max(Dot(area.min - quay.origin, quay.along), Dot(area.max - quay.origin, quay.along));
    gantries.color = Color::Hex(0xE0A82A);
    for (float x = std::max(18.0f, fromX); x < toX; x += block.x + kLane) {
        for (float z = fromZ - reach; z < toZ + reach; z += block.y + kLane) {
            const Vec3 centre = quay.origin + right * (x + block.x / 2) + quay.along * (z + block.y / 2);
            // A lamp mast at every other crossing of the lanes.
            const Vec3 crossing = centre + right * (block.x / 2 + kLane / 2) + quay.along * (block.y / 2 + kLane / 2);
            if ((int(x) / 7 + int(z) / 5) % 3 == 0 && layout.ClearanceAt(crossing) > 3) {
                masts.Add(Cylinder(0.35f, 30, 8), crossing + kUp * 14.7f);
                masts.Add(Box({5, 0.4f, 0.4f}), crossing + kUp * 29.4f);
                for (const float offset : {-2.0f, -0.7f, 0.7f, 2.0f})
                    lamps.Add(Box({1, 0.7f, 0.35f}), crossing + kUp * 30.0f + right * offset);
            }
            if (random.Chance(0.12f)) continue;
            // A block cut short by a wall keeps the stacks that clear it.
            const bool isWhole = IsFreeGround(layout, quay, centre, quay.along, block + Vec2(6, 2), 2);
            if (isWhole) {
                AddOutline(yard.lines, Vec3(centre.x, quay.base - 0.01f, centre.z), right, quay.along,
                           block / 2.0f + Vec2(1.2f, 1.2f));
            }
            const int tallest = random.Int(2, 6);
            for (int row = 0; row < kRows; ++row) {
                for (int bay = 0; bay < kBays; ++bay) {
                    const int high = std::max(0, tallest - random.Int(0, 3));
                    Vec3 foot = centre + right * ((float(row) - (kRows - 1) / 2.0f) * kRowPitch) +
                                quay.along * ((float(bay) - (kBays - 1) / 2.0f) * kBayPitch);
                    foot.y = quay.base - 0.05f;
                    if (high == 0 || (!isWhole && !IsFreeGround(layout, quay, foot, quay.along, {kBoxWidth, kBoxLength},
                                                                kStacksBeyond + 0.5f)))
                        continue;
                    AddStack(stacks, foot, quay.along, kBoxLength, high, random.Int(0, kBrands),
                             random.Range(0.86f, 1.04f));
                }
            }
            if (!isWhole || !random.Chance(0.35f)) continue;
            // A gantry astride the block, its legs in the lanes.
            const float span = block.x / 2 + 1.6f, at = random.Range(-block.y / 3, block.y / 3);
            const Vec3 middle = centre + quay.along * at + kUp * (quay.base - centre.y);
            for (const float across : {-span, span}) {
                for (const float apart : {-3.5f, 3.5f})
                    gantries.Add(Box({0.6f, 18, 0.6f}), middle + right * across + quay.along * apart + kUp * 9.0f);
                gantries.Add(Box({0.9f, 0.8f, 8.2f}), middle + right * across + kUp * 0.9f);
            }
            for (const float apart : {-3.5f, 3.5f})
                gantries.Add(Box({2 * span + 0.6f, 1.2f, 0.8f}), middle + quay.along * apart + kUp * 18.6f);
            gantries.Add(Box({3, 1.8f, 7}), middle + right * random.Range(-span / 2, span / 2) + kUp * 17.0f);
        }
    }
}

/// A quayside crane: a portal on the edge, its boom far out over the water and its back reach high over the yard.
void AddCrane(const Quay& quay, float alongEdge, Color paint, MeshBuilder& cranes) {
    constexpr float kGauge = 11, kApart = 14, kPortal = 16, kBoom = 40;
    const float base = quay.base;
    const Quat facing = LookRotation(quay.out, kUp);
    const auto at = [&](float offshore, float height, float along = 0) {
        return quay.At(alongEdge + along, offshore, base + height);
    };
    cranes.color = paint;
    for (const float offshore : {-2.5f, -2.5f - kGauge}) {
        for (const float apart : {-kApart / 2, kApart / 2}) {
            cranes.Add(Box({1.1f, kBoom, 1.1f}), at(offshore, kBoom / 2, apart), facing);
            cranes.Add(Box({1.4f, 1.2f, 3.4f}), at(offshore, 0.6f, apart), Euler(0, 90, 0) * facing);
        }
        cranes.Add(Box({kApart + 1.1f, 1.4f, 1.2f}), at(offshore, kPortal, 0), facing);
    }
    for (const float apart : {-kApart / 2, kApart / 2}) {
        cranes.Add(Box({1.2f, 1.4f, kGauge + 1.1f}), at(-2.5f - kGauge / 2, kPortal, apart), facing);
        // The boom, out over the water and back over the yard, and the stays from the apex.
        cranes.Add(Box({1.3f, 2.2f, 92}), at(8, kBoom + 1, apart), facing);
        const Vec3 apex = at(-2.5f - kGauge / 2, kBoom + 18, apart);
        for (const float reach : {-36.0f, 44.0f}) {
            const Vec3 end = at(reach, kBoom + 2, apart);
            cranes.Add(Box({0.5f, 0.5f, Distance(apex, end)}), (apex + end) * 0.5f, LookRotation(end - apex, kUp));
        }
        cranes.Add(Box({0.9f, 18, 0.9f}), at(-2.5f - kGauge / 2, kBoom + 9, apart), facing);
    }
    cranes.color = Color::Hex(0xE8E4DA);
    cranes.Add(Box({kApart + 2, 4, 9}), at(-26, kBoom + 4, 0), facing);  // machinery house over the back reach
    cranes.Add(Box({3, 2.4f, 3}), at(3, kBoom - 2.4f, 0), facing);       // the driver's cab under the boom
}

/// The edge of the quay: its face down to the water, a coping and bollards.
void AddQuayEdge(const Quay& quay, Mesh& face, MeshBuilder& fittings) {
    const float base = quay.base;
    AddFacing(face,
              {quay.At(-kGroundReach, 0, base + 0.02f), quay.At(kGroundReach, 0, base + 0.02f),
               quay.At(kGroundReach, 0, base - kQuayDrop - 1), quay.At(-kGroundReach, 0, base - kQuayDrop - 1)},
              quay.out, Color::Hex(0x8A847A));
    const Quat facing = LookRotation(quay.along, kUp);
    fittings.color = Color::Hex(0xE4DED2);
    fittings.Add(Box({0.6f, 0.3f, 2 * kGroundReach}), quay.At(0, -0.3f, base + 0.15f), facing);
    fittings.color = Color::Hex(0x2C2C30);
    for (float along = -600; along <= 600; along += 16) {
        fittings.Add(Cylinder(0.22f, 0.6f, 8), quay.At(along, -1.2f, base + 0.3f));
        fittings.Add(Cylinder(0.34f, 0.14f, 8), quay.At(along, -1.2f, base + 0.62f));
    }
}

/// A moored ship along the edge, its deck stacked with containers.
void AddShip(const Quay& quay, float alongEdge, Random& random, MeshBuilder& hull, Mesh& stacks) {
    constexpr float kLength = 180, kBeam = 28;
    const float water = quay.base - kQuayDrop, offshore = 3 + kBeam / 2;
    const Quat facing = LookRotation(quay.along, kUp);
    hull.color = Color::Hex(0x283848);
    hull.Add(BevelledBox({kBeam, 12, kLength}, 2.5f), quay.At(alongEdge, offshore, water + 3), facing);
    hull.color = Color::Hex(0x8A2A22);
    hull.Add(Box({kBeam + 0.2f, 1.2f, kLength - 4}), quay.At(alongEdge, offshore, water + 0.2f), facing);
    hull.color = Color::Hex(0xECE8DE);
    hull.Add(Box({kBeam - 4, 18, 12}), quay.At(alongEdge - kLength / 2 + 16, offshore, water + 18), facing);
    hull.color = Color::Hex(0x30343C);
    hull.Add(Box({kBeam - 2, 1.2f, 15}), quay.At(alongEdge - kLength / 2 + 16, offshore, water + 27.6f), facing);
    for (float along = -kLength / 2 + 30; along < kLength / 2 - 16; along += kBoxLength + 1.2f) {
        for (float across = -kBeam / 2 + 2; across < kBeam / 2 - 2; across += kBoxWidth + 0.1f) {
            const int high = random.Int(2, 6);
            const Vec3 foot = quay.At(alongEdge + along + kBoxLength / 2, offshore + across, water + 9);
            AddStack(stacks, foot, quay.along, kBoxLength, high, random.Int(0, kBrands), random.Range(0.86f, 1.04f));
        }
    }
}

/// Far across the water: a low shore with its own cranes and sheds, and a ridge behind it, standing in the haze.
void AddFarShore(const Quay& quay, Random& random, std::vector<SceneryPiece>& pieces) {
    constexpr float kFrom = kFarShoreFrom, kTo = kFarShoreFrom + kFarShoreDepth, kRidgeTo = kTo + 380;
    const Mesh shore = Grid(24, 2, [&](Vec2 uv) {
        return quay.At((uv.x * 2 - 1) * kGroundReach, Lerp(kFrom, kTo, uv.y), quay.base - 0.6f);
    });
    pieces.push_back({"Far Shore", Tinted(shore, [](const Vertex&) { return Color::Hex(0x6A645C); }),
                      std::make_shared<Material>("Far Shore", Shader::Lit), false, 0, true});
    const Mesh ridge = Grid(96, 6, [&](Vec2 uv) {
        const float along = (uv.x * 2 - 1) * kGroundReach;
        const float crest = 30 + 110 * Square(FractalNoise(Vec2(along / 260, 3), 4, 19));
        return quay.At(along, Lerp(kTo - 20, kRidgeTo, uv.y), quay.base - 1 + crest * std::sin(uv.y * kPi * 0.85f));
    });
    pieces.push_back({"Far Ridge",
                      Tinted(Smoothed(ridge, 70),
                             [&](const Vertex& vertex) {
                                 const float height = Clamp((vertex.position.y - quay.base) / 120, 0, 1);
                                 return Lerp(Color::Hex(0x5E6660), Color::Hex(0x8A94A8), height);
                             }),
                      std::make_shared<Material>("Far Ridge", Shader::Lit), false, 0, true});
    MeshBuilder far;
    const Quat facing = LookRotation(quay.out * -1.0f, kUp);
    for (float along = -1000; along < 1000; along += random.Range(40, 90)) {
        const Vec3 foot = quay.At(along, kFrom + random.Range(4, 20), quay.base - 0.6f);
        if (random.Chance(0.5f)) {
            far.color = random.Chance(0.5f) ? Color::Hex(0xB05A44) : Color::Hex(0x7C8CA0);
            for (const float apart : {-6.0f, 6.0f})
                far.Add(Box({1.6f, 44, 1.6f}), foot + kUp * 22.0f + quay.along * apart);
            far.Add(Box({14, 3, 86}), foot + kUp * 44.0f + quay.out * 8.0f, facing);
            far.Add(Box({1.2f, 20, 1.2f}), foot + kUp * 54.0f);
        }
        far.color = Lerp(Color::Hex(0x9A6A58), Color::Hex(0x6A7A8A), random.Value());
        far.Add(Box({random.Range(12, 30), random.Range(5, 13), random.Range(30, 70)}),
                foot + quay.out * 45.0f + kUp * 3.0f, facing);
    }
    pieces.push_back({"Far Cranes", far.Take(), std::make_shared<Material>("Far Cranes", Shader::Lit), false, 0, true});
}

/// The hills inland, eased down to the water's level as they near the quay's line, and none out over the water.
Mesh OnLand(Mesh mesh, const Quay& quay) {
    constexpr float kShoulder = 300;
    for (Vertex& vertex : mesh.vertices) {
        const float inland = Clamp(-quay.Offshore(vertex.position) / kShoulder, 0, 1);
        vertex.position.y = quay.base - 1 + (vertex.position.y - quay.base + 1) * SmoothStep(0, 1, inland);
    }
    for (std::vector<std::uint32_t>& part : mesh.parts) {
        std::vector<std::uint32_t> kept;
        for (std::size_t i = 0; i + 2 < part.size(); i += 3) {
            const auto first = part.begin() + std::ptrdiff_t(i);
            const bool isOver = std::any_of(first, first + 3, [&](std::uint32_t index) {
                return quay.Offshore(mesh.vertices[index].position) > 0;
            });
            if (!isOver) kept.insert(kept.end(), first, first + 3);
        }
        part = std::move(kept);
    }
    return mesh;
}

}  // namespace

std::vector<SceneryPiece> ContainerScenery(const TrackLayout& layout) {
    const DataNode& rules = *layout.scenery;
    rules.AllowOnly({"seed", "quay", "cranes", "yard", "ship"});
    Random random(std::uint32_t(rules.Get("seed", 1)));
    const Quay quay = FindQuay(layout, rules.Get("quay", 16.0f));
    const auto lit = [](const char* name, std::shared_ptr<Texture> texture = nullptr) {
        return std::make_shared<Material>(name, Shader::Lit, kWhite, std::move(texture));
    };
    std::vector<SceneryPiece> pieces;
    pieces.push_back({"Barriers", JerseyBarriers(layout), lit("Barrier")});

    Yard yard;
    Mesh& stacks = yard.stacks;
    MeshBuilder &gantries = yard.gantries, &masts = yard.masts, &lamps = yard.lamps;
    AddWallRows(layout, quay, random, stacks);
    AddYard(layout, quay, rules.Get("yard", 150.0f), random, yard);
    MeshBuilder cranes, hull;
    for (const float at : rules.Get("cranes", std::vector<float>{}))
        AddCrane(quay, at, random.Chance(0.5f) ? Color::Hex(0xC8423A) : Color::Hex(0x4A7CB8), cranes);
    if (rules.Has("ship")) AddShip(quay, rules["ship"].As<float>(), random, hull, stacks);
    pieces.push_back({"Containers", std::move(stacks), lit("Containers", ContainerTexture())});
    pieces.push_back({"Gantries", gantries.Take(), lit("Gantries")});
    auto paint = std::make_shared<Material>("Yard Lines", Shader::Lit, Color::Hex(0xD8B040));
    paint->Set("_DepthBias", 1.0f);
    pieces.push_back({.name = "Yard Lines", .mesh = yard.lines.Take(), .material = paint, .isHiddenInLow = true});
    pieces.push_back({"Cranes", cranes.Take(), lit("Cranes")});
    if (rules.Has("ship")) pieces.push_back({"Ship", hull.Take(), lit("Ship")});
    masts.color = Color::Hex(0x55575E);
    pieces.push_back({"Lamp Masts", masts.Take(), lit("Lamp Masts")});
    auto glow = std::make_shared<Material>("Mast Lamps", Shader::Emissive, Color::Hex(0xFFE2B0));
    pieces.push_back({.name = "Mast Lamps", .mesh = lamps.Take(), .material = glow, .isHiddenInLow = true});

    Mesh face;
    MeshBuilder fittings;
    AddQuayEdge(quay, face, fittings);
    pieces.push_back({"Quay Edge", std::move(face), lit("Quay Edge")});
    pieces.push_back(
        {.name = "Quay Fittings", .mesh = fittings.Take(), .material = lit("Quay Fittings"), .isHiddenInLow = true});

    // The yard's paving reaches the edge; the water lies a drop below it, out to the far shore and under the hills.
    const Mesh land = Grid(48, 24, [&](Vec2 uv) {
        return quay.At((uv.x * 2 - 1) * kGroundReach, -uv.y * kGroundReach, quay.base - 0.02f);
    });
    const auto patches = [&](const Vertex& vertex) {
        const float mottle = FractalNoise(Vec2(vertex.position.x, vertex.position.z) / 90.0f, 3, 5);
        return Lerp(Color::Hex(0x5E5C5A), Color::Hex(0x7A7670), mottle);
    };
    pieces.push_back(
        {"Land", Tinted(BoxMapped(land, 5), patches), lit("Yard Paving", ConcreteTexture()), false, 0, true});
    const Mesh sea = Grid(24, 24, [&](Vec2 uv) {
        return quay.At((uv.x * 2 - 1) * kGroundReach, uv.y * kGroundReach, quay.base - kQuayDrop);
    });
    auto water = std::make_shared<Material>("Harbour Water", Shader::Glossy, Color::Hex(0x2C5866), RippleTexture());
    water->Set("_Ripple", 0.6f);
    pieces.push_back({.name = "Water",
                      .mesh = PlanarMapped(sea, quay.along / 24.0f, quay.out / 24.0f),
                      .material = water,
                      .isBackdrop = true,
                      .isWater = true});

    AddFarShore(quay, random, pieces);
    // Of the shared landscape only the hills inland: the paving and the water take the place of its grass.
    std::vector<SceneryPiece> landscape;
    AddLandscape(layout, std::uint32_t(rules.Get("seed", 1)), Color::Hex(0x5C665E), landscape);
    for (SceneryPiece& piece : landscape) {
        if (piece.name == "Hills")
            pieces.push_back({"Hills", OnLand(std::move(piece.mesh), quay), piece.material, false, 0, true});
    }
    return pieces;
}

}  // namespace polvera::art
