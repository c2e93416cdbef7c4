/*
 * Builds the scenery of a street circuit: barriers, blocks with shopfronts, overpasses, car parks,
 * lamps, road paint, ground and a far skyline. CityScenery reads the layout's settings, first
 * collects the stretches that blocks and lamps must leave free, then lets the helpers fill mesh
 * builders that it turns into pieces. One random generator runs through the helpers in turn, so
 * their order is part of the result. Positions come mostly from WallLine, which is asked for a
 * line at some distance beyond the wall on one side, -1 for left and 1 for right.
 */
#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"
#include "art/noise.h"
#include "art/scenery/scenery.h"
#include "art/scenery/wall_line.h"
#include "art/texture/effects.h"
#include "art/texture/generate.h"
#include "art/texture/ground.h"
#include "art/track/road_meshes.h"
#include "engine/core/random.h"

namespace polvera::art {
namespace {

/// A facade's bay and storey, in metres; the facade sheet holds kBays by kStoreys of them.
constexpr float kBay = 3, kStorey = 3.2f;
// One repeat of the sheet thus covers 24 m by 25.6 m of wall, which is why blocks start their
// texture at a random 0 to 24.
constexpr int kBays = 8, kStoreys = 8;
/// A shop is this wide, and the sheet holds four.
constexpr float kShopWidth = 6, kShopHeight = 4;
/// Texels brighter than this glow: lit windows, shop windows, signs and lamps.
constexpr float kGlowFrom = 0.8f;
/// Metres beyond the wall's face: the barrier's back, where the pavement outside it ends, and the blocks' fronts.
constexpr float kBarrierDepth = 0.5f, kBarrierHeight = 1.1f;
constexpr float kBlocksBeyond = 4.5f;
/// Metres from the middle of the streets to the nearest and the farthest towers of the skyline.
constexpr float kSkylineFrom = 330, kSkylineTo = 720;
// Half the side of the square of ground, well past kSkylineTo so that the farthest towers still
// stand on it.
constexpr float kCityRadius = 1400;

Color Facade(Vec2 uv) {
    const int bay = int(uv.x * kBays), storey = int(uv.y * kStoreys);
    const Vec2 cell{Wrap(uv.x * kBays, 1), Wrap(uv.y * kStoreys, 1)};
    const bool isWindow = cell.x > 0.16f && cell.x < 0.84f && cell.y > 0.28f && cell.y < 0.86f;
    if (!isWindow) {
        // Concrete with a darker band at each floor slab.
        const float slab = cell.y < 0.1f ? 0.78f : 1;
        const float grain = 0.94f + 0.06f * Hash(int(uv.x * 256), int(uv.y * 256), 5);
        return Color{0.62f, 0.6f, 0.58f} * Color{slab * grain, slab * grain, slab * grain};
    }
    // Hashed by bay and storey, so a whole pane gets one state: below 0.42 it is lit warm, from
    // there to 0.52 cold, and above that dark. The concrete's 0.62 and the unlit glass stay under
    // kGlowFrom.
    const float chance = Hash(bay, storey, 17);
    if (chance < 0.42f) return Lerp(Color::Hex(0xFFE2A8), Color::Hex(0xFFF4DC), Hash(bay, storey, 19));
    if (chance < 0.52f) return Color::Hex(0xD8ECFF);
    // Unlit glass shows the dusk sky a little, brighter at the top of the pane.
    return Lerp(Color::Hex(0x1E2436), Color::Hex(0x3A4260), (cell.y - 0.28f) / 0.58f);
}

// The layers are tested from front to back and the first match returns: sign, frame, door,
// mullions, people, goods, then the lit back wall. Moving a test changes what hides what.
Color Shopfront(Vec2 uv) {
    constexpr Color kSigns[] = {Color::Hex(0xFF3B5C), Color::Hex(0x2EE6D6), Color::Hex(0xFFC233), Color::Hex(0x8C6BFF)};
    const int shop = int(uv.x * 4);
    const float x = Wrap(uv.x * 4, 1);
    if (uv.y > 0.76f) {
        // The sign over the window, lettered in a brighter stripe.
        const bool isLetter = uv.y > 0.82f && uv.y < 0.93f && x > 0.2f && x < 0.8f && Wrap(x * 14, 1) < 0.62f;
        const Color sign = kSigns[shop];
        return isLetter ? Lerp(sign, kWhite, 0.7f) : sign * Color{0.95f, 0.95f, 0.95f};
    }
    if (uv.y > 0.7f || x < 0.04f || x > 0.96f) return Color::Hex(0x2A2A30);
    // A dark door at one side, and the bright window with its mullions.
    if (x > 0.76f && x < 0.92f) return uv.y < 0.6f ? Color::Hex(0x3A3026) : Color::Hex(0x2A2A30);
    if (Wrap(x * 3, 1) < 0.03f) return Color::Hex(0x2A2A30);
    // Goods on two shelves, and people inside against the light.
    const int item = int(x * 18);
    // The lower or upper shelf, by height. Goods rise 0.06 to 0.16 above it, with another hash for
    // the upper row so that the two differ.
    const float shelf = uv.y < 0.36f ? 0.12f : 0.4f;
    const float top = shelf + 0.06f + 0.1f * Hash(item, shop + (uv.y < 0.36f ? 0 : 9), 29);
    const bool isGoods = uv.y > shelf && uv.y < top && Wrap(x * 18, 1) > 0.15f;
    // The pattern repeats three times across a shop, shifted by the shop's own hash, so a shop
    // with people shows several figures in a row.
    const float person = Wrap(x * 3 + Hash(shop, 1, 31), 1);
    const bool isPerson = Hash(shop, 2, 37) < 0.6f && std::abs(person - 0.5f) < 0.07f && uv.y < 0.52f;
    // Scaling v by 2.5 roughly evens out the axes: a radius of 0.06 is 0.12 m across the 6 m shop
    // and about 0.1 m up its 4 m.
    const bool isHead = Hash(shop, 2, 37) < 0.6f && Distance(Vec2(person, uv.y * 2.5f), Vec2(0.5f, 1.42f)) < 0.06f;
    if (isPerson || isHead) return Color::Hex(0x4A3A34);
    const Color glow = Lerp(Color::Hex(0xFFF4DE), Color::Hex(0xFFD494), Hash(shop, 0, 23));
    if (isGoods) return Lerp(kSigns[item % 4], Color::Hex(0x6A5A50), 0.55f);
    // The shelf edges are dimmed to 0.7, under kGlowFrom, so they stand dark against the glowing
    // wall.
    const float ledge = std::abs(uv.y - 0.12f) < 0.015f || std::abs(uv.y - 0.4f) < 0.015f ? 0.7f : 1;
    return glow * Color{ledge, ledge * (0.94f + 0.06f * uv.y), ledge * (0.9f + 0.1f * uv.y)};
}

MaterialPtr Glowing(const char* name, std::shared_ptr<Texture> texture) {
    auto material = std::make_shared<Material>(name, Shader::Emissive, kWhite, std::move(texture));
    material->Set("_GlowThreshold", kGlowFrom);
    return material;
}

MaterialPtr Lit(const char* name, std::shared_ptr<Texture> texture = nullptr) {
    return std::make_shared<Material>(name, Shader::Lit, kWhite, std::move(texture));
}

/// Makes a quad face up whichever way its corners run.
void FlatQuad(MeshBuilder& builder, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv = {{0, 0}, {1, 1}}) {
    // The cross product of the diagonals points the way the quad faces. Corners (0,0), (0,1),
    // (1,1), (1,0) in x and z give +2 and stay; the other way round gives -2, and swapping b with
    // d reverses the winding while a and c keep their places.
    if (Cross(c - a, d - b).y < 0) std::swap(b, d);
    builder.Quad(a, b, c, d, uv);
}

/// A block on the ground: `front` is the middle of its foot on the side facing `facing`, and it stands `depth` deep
/// behind it. The facades' texture runs in metres from `u`, so that neighbours do not repeat each other.
void AddBlock(MeshBuilder& builder, Vec3 front, Vec3 facing, Vec3 size, float u) {
    // Height is dropped so that the walls stand upright on a sloping street; `facing` therefore
    // needs some horizontal length.
    const Vec3 out = Normalized(Vec3(facing.x, 0, facing.z));
    const Vec3 middle = front - out * (size.z / 2);
    const Vec3 across = Cross(kUp, out);
    const struct {
        Vec3 normal;
        // Half the face's width, and how far the face lies from the block's middle. The two trade
        // places between the front and the sides.
        float half, reach;
    } faces[] = {{out, size.x / 2, size.z / 2},
                 {-out, size.x / 2, size.z / 2},
                 {across, size.z / 2, size.x / 2},
                 {-across, size.z / 2, size.x / 2}};
    // Metres of wall used so far. A block 20 wide and 16 deep with u = 0 runs to 20, 40, 56 and
    // 72, so its front covers 0 to 0.83 of the sheet and its last side ends at 3. The texture has
    // to repeat for this to work.
    float along = u;
    for (const auto& face : faces) {
        const Vec3 centre = middle + face.normal * face.reach;
        const Vec3 right = Cross(kUp, -face.normal);
        const Vec3 left = centre - right * face.half, rightFoot = centre + right * face.half;
        const float width = 2 * face.half;
        const Rect uv{{along / (kBay * kBays), 0}, {(along + width) / (kBay * kBays), size.y / (kStorey * kStoreys)}};
        builder.Quad(left, left + kUp * size.y, rightFoot + kUp * size.y, rightFoot, uv);
        along += width;
    }
    // The roof, in the plain concrete at the sheet's bottom left corner.
    const Vec3 top = middle + kUp * size.y, x = across * (size.x / 2), z = out * (size.z / 2);
    // 0.01 of the sheet is 0.08 of a bay, short of the 0.16 where a window begins, so no glass or
    // light gets onto the roof.
    FlatQuad(builder, top - x - z, top - x + z, top + x + z, top + x - z, {{0, 0}, {0.01f, 0.01f}});
}

// A stretch of one side, from and to being distances along the track. A side of 0 stands for both.
struct StreetSpan {
    float side, from, to;
};

bool IsNear(const std::vector<StreetSpan>& spans, float side, float distance) {
    for (const StreetSpan& span : spans) {
        // Comparing floats for equality holds here because sides are the literals -1, 0 and 1 and
        // are not computed. Both ends of the span count as inside.
        if ((span.side == 0 || span.side == side) && distance >= span.from && distance <= span.to) return true;
    }
    return false;
}

/// Whether a footprint keeps clear of every wall by `margin` metres.
bool IsClear(const TrackLayout& layout, Vec3 front, Vec3 out, Vec3 size, float margin) {
    const Vec3 across = Cross(kUp, out);
    // Nine points stand for the footprint: the front edge, the middle and the back, at both ends
    // and halfway. For a block 26 by 22 they lie 13 and 11 m apart.
    for (const float x : {-0.5f, 0.0f, 0.5f}) {
        for (const float z : {0.0f, 0.5f, 1.0f}) {
            if (layout.ClearanceAt(front + across * (x * size.x) + out * (z * size.z)) < margin) return false;
        }
    }
    return true;
}

/// Blocks along both sides, their shopfronts facing the street. Kept away from `gaps`.
void AddBlocks(const TrackLayout& layout, const std::vector<StreetSpan>& gaps, Random& random, MeshBuilder& blocks,
               MeshBuilder& shops) {
    const float base = BaseHeight(layout);
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<WallPoint> line = WallLine(layout, side, kBlocksBeyond);
        const float end = line.back().along;
        // Measured along the offset line, which on a bend is longer or shorter than the track
        // itself. The gaps are therefore compared with point.distance and not with this.
        float along = random.Range(0, 6);
        std::size_t index = 0;
        while (along < end - 10) {
            const float width = random.Range(14, 26);
            while (index + 1 < line.size() && line[index + 1].along < along + width / 2) ++index;
            // The point at the middle of the block's frontage. `index` carries on from the last
            // block, which works because `along` only grows.
            const WallPoint& point = line[index];
            // Advanced before the tests below, so a refused place leaves an opening and the loop
            // moves on by at least 14.5 m instead of trying the same spot for ever.
            along += width + random.Range(0.5f, 2.5f);
            if (IsNear(gaps, side, point.distance)) continue;
            // The foot is sunk 0.3 below the base height, and the ground is laid at 0.02 below it,
            // so no gap shows under the wall.
            const Vec3 front{point.foot.x, base - 0.3f, point.foot.z};
            const Vec3 size{width, random.Range(12, 42), random.Range(14, 22)};
            // The front stands kBlocksBeyond from its own wall, so a margin 0.6 smaller lets it
            // pass. What this refuses is a block that reaches another part of the circuit, or one
            // on the inside of a bend.
            if (!IsClear(layout, front, point.outward, size, kBlocksBeyond - 0.6f)) continue;
            blocks.color = Lerp(Color::Hex(0xB8B0A8), Color::Hex(0xE8E2D8), random.Value()) *
                           (random.Chance(0.3f) ? Color::Hex(0xE0C8B4) : kWhite);
            AddBlock(blocks, front, -point.outward, size, random.Range(0, 24));
            // The shops stand a hand's breadth proud of the facade, over its ground floor.
            const Vec3 across = Cross(kUp, point.outward * -1.0f);
            // The lift of 0.3 undoes the sinking of the block's foot, so the shops begin at the
            // base height. Without the 0.06 forward they would lie in the facade's plane and
            // flicker.
            const Vec3 foot = front - point.outward * 0.06f + kUp * 0.3f;
            const float half = width / 2 - 0.4f;
            // Starts on a whole shop of the four. A block 20.8 wide has half = 10, so its front
            // covers 20 / 24 = 0.83 of the sheet, or three shops and a third.
            const float u = float(random.Int(0, 4)) / 4;
            const Rect uv{{u, 0}, {u + 2 * half / (4 * kShopWidth), 1}};
            shops.Quad(foot + across * half, foot + across * half + kUp * kShopHeight,
                       foot - across * half + kUp * kShopHeight, foot - across * half, uv);
        }
    }
}

/// Concrete barriers along the walls' faces, in panels.
Mesh Barriers(const TrackLayout& layout) {
    Mesh barriers;
    for (const float side : {-1.0f, 1.0f}) {
        // The two lines are read with the same index, so this relies on WallLine giving as many
        // points at both distances.
        const std::vector<WallPoint> face = WallLine(layout, side, 0), back = WallLine(layout, side, kBarrierDepth);
        for (std::size_t i = 0; i + 1 < face.size(); ++i) {
            // Panels change shade every 4 m of wall: a piece starting at 9 m is in panel 2 and
            // light, one at 5 m in panel 1 and darker. The shade goes by a piece's start, so
            // panels are as exact as the points are close.
            const bool isStriped = int(face[i].along / 4) % 2 == 0;
            const Color shade = isStriped ? Color::Hex(0xD6D2C8) : Color::Hex(0xC2BEB4);
            AddBand(barriers, face[i], face[i + 1], side, {-0.1f, 0.18f}, {}, true, Color::Hex(0xE0B030));
            AddBand(barriers, face[i], face[i + 1], side, {0.18f, kBarrierHeight}, {}, true, shade);
            AddTread(barriers, face[i], face[i + 1], back[i], back[i + 1], side, kBarrierHeight, true,
                     Color::Hex(0xE4E0D8));
            AddBand(barriers, back[i], back[i + 1], side, {-0.3f, kBarrierHeight}, {}, false, Color::Hex(0xA8A49C));
        }
    }
    return barriers;
}

/// Lamps behind the barriers, their heads over the pavement inside them, and the light they throw.
void AddLamps(const TrackLayout& layout, float spacing, const std::vector<StreetSpan>& gaps, MeshBuilder& poles,
              MeshBuilder& heads, MeshBuilder& pools) {
    constexpr float kHeight = 8;
    poles.color = Color::Hex(0x3A3C44);
    heads.color = Color::Hex(0xFFE6B0);
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<WallPoint> line = WallLine(layout, side, 1.2f);
        // The right side starts half a spacing later, so the lamps alternate across the street: at
        // 30 m, about 0, 30 and 60 on the left against 15, 45 and 75 on the right.
        float next = side < 0 ? 0 : spacing / 2;
        for (const WallPoint& point : line) {
            if (point.along < next) continue;
            // Set before the gap test, so a lamp lost to a gap is skipped, not pushed to the gap's
            // end. Counting from the point used keeps lamps at least `spacing` apart.
            next = point.along + spacing;
            if (IsNear(gaps, side, point.distance)) continue;
            const Vec3 inward = point.outward * -1.0f;
            const Quat facing = LookRotation(inward, kUp);
            // The poles stand 1.2 m behind the wall's face. The arm carries the head 1.9 m inward,
            // 0.7 m past that face, and the light pool is centred 2.3 m past it.
            poles.Add(Cylinder(0.12f, kHeight, 8), point.foot + kUp * (kHeight / 2 - 0.3f));
            poles.Add(Box({0.12f, 0.12f, 2.2f}), point.foot + kUp * (kHeight - 0.3f) + inward * 1.0f, facing);
            heads.Add(Box({0.45f, 0.16f, 0.9f}), point.foot + kUp * (kHeight - 0.45f) + inward * 1.9f, facing);
            // Pools are left out on bends tighter than a radius of 30 m; the lamp itself still
            // stands there.
            if (std::abs(point.curvature) < 1 / 30.0f) AddLightPool(layout, point.foot + inward * 3.5f, 7, pools);
        }
    }
}

/// Zebra stripes across the road, and a stop line each side.
void AddCrossing(const TrackLayout& layout, float distance, MeshBuilder& paint) {
    const TrackPoint point = layout.PointAt(distance);
    const TrackPoint near = layout.PointAt(distance - 2), far = layout.PointAt(distance + 2);
    const float half = point.width / 2 - 1.2f;
    // Lifts the paint a centimetre along the road's own up, so that it follows the banking.
    const auto at = [](const TrackPoint& on, float offset) { return on.At(offset) + on.up * 0.01f; };
    // Stripes of 0.55 m with gaps as wide. On a road 12 m wide, half is 4.8 and the offsets run
    // from -4.8 to 4.0: nine stripes, the last ending at 4.55.
    for (float offset = -half; offset + 0.55f <= half; offset += 1.1f)
        FlatQuad(paint, at(near, offset), at(far, offset), at(far, offset + 0.55f), at(near, offset + 0.55f));
    for (const float along : {-4.0f, 4.0f}) {
        const TrackPoint line = layout.PointAt(distance + along), after = layout.PointAt(distance + along + 0.4f);
        FlatQuad(paint, at(line, -half), at(after, -half), at(after, half), at(line, half));
    }
}

/// Bays painted along both edges of a pad, where it runs straight.
void AddBays(const TrackLayout& layout, MeshBuilder& paint) {
    constexpr float kBayWidth = 2.8f, kBayDepth = 5.5f, kLine = 0.14f;
    const auto at = [](const TrackPoint& on, float offset) { return on.At(offset) + on.up * 0.01f; };
    for (float distance = 0; distance < layout.length; distance += kBayWidth) {
        const TrackPoint point = layout.PointAt(distance), after = layout.PointAt(distance + kLine);
        // Straight parts have a curvature of exactly 0, so no tolerance is used; a divider that
        // touches a bend is dropped.
        if (std::abs(point.curvature) > 0 || std::abs(after.curvature) > 0) continue;
        for (const float side : {-1.0f, 1.0f}) {
            // On a pad 20 m wide the divider runs from 9.4 to 3.9 m off the middle.
            const float edge = side * (point.width / 2 - 0.6f), inner = side * (point.width / 2 - 0.6f - kBayDepth);
            FlatQuad(paint, at(point, edge), at(after, edge), at(after, inner), at(point, inner));
            const TrackPoint end = layout.PointAt(distance + kBayWidth);
            // The line across the bay's inner end needs a straight spot at the next divider too,
            // or it would cut across the start of the bend.
            if (std::abs(end.curvature) > 0) continue;
            FlatQuad(paint, at(point, inner), at(end, inner), at(end, inner - side * kLine),
                     at(point, inner - side * kLine));
        }
    }
}

/// A road on pillars across the street, its ends in two towers.
void AddOverpass(const TrackLayout& layout, float distance, Random& random, MeshBuilder& concrete,
                 MeshBuilder& blocks) {
    constexpr float kClearance = 7, kDeck = 1.3f, kWidth = 11, kReach = 26;
    const TrackPoint point = layout.PointAt(distance);
    const Vec3 level = point.Level();
    const Quat facing = LookRotation(level, kUp);
    // From the middle of the road to each end, as the walls may stand at different distances. With
    // left = 36 and right = 32 the deck's centre moves 2 m to the left and its length is 68.
    const float base = BaseHeight(layout), left = point.wallLeft + kReach, right = point.wallRight + kReach;
    const Vec3 middle = point.position + level * ((right - left) / 2);
    // The height of the slab's centre: its underside is kClearance above the road at this point.
    const float deck = point.position.y + kClearance + kDeck / 2;
    concrete.color = Color::Hex(0xB4B0A8);
    concrete.Add(Box({kWidth, kDeck, left + right}), {middle.x, deck, middle.z}, facing);
    concrete.color = Color::Hex(0x8E8A84);
    for (const float edge : {-1.0f, 1.0f}) {
        const Vec3 rail = middle + point.forward * (edge * (kWidth / 2 - 0.2f));
        concrete.Add(Box({0.4f, 1.1f, left + right}), {rail.x, deck + kDeck / 2 + 0.55f, rail.z}, facing);
    }
    // Pillars just outside the barriers, and midway out to the towers.
    concrete.color = Color::Hex(0xA09C94);
    for (const float offset :
         {-(point.wallLeft + 2.5f), point.wallRight + 2.5f, -(point.wallLeft + 14), point.wallRight + 14}) {
        const Vec3 foot = point.position + level * offset;
        const float height = deck - base;
        // Shifted down by 0.3, the pillar starts below the base height and ends 0.35 m inside the
        // deck, so neither end shows a gap.
        concrete.Add(Box({2.2f, height, 1.4f}), {foot.x, base + height / 2 - 0.3f, foot.z}, facing);
    }
    for (const float offset : {-left, right}) {
        const Vec3 end = point.position + level * offset;
        const Vec3 out = level * (offset < 0 ? -1.0f : 1.0f);
        blocks.color = Color::Hex(0xC8C0B8);
        // The tower's front is drawn back 2 m towards the road, so the deck's end is buried in it.
        // It stands 19 m wide against the deck's 11, and its top is well above the deck.
        AddBlock(blocks, Vec3(end.x, base - 0.3f, end.z) - out * 2.0f, out * -1.0f,
                 {kWidth + 8, deck - base + random.Range(14, 30), 18}, random.Range(0, 24));
    }
}

/// An open car park of several decks on one side, with parked cars.
void AddCarPark(const TrackLayout& layout, const StreetSpan& span, Random& random, Mesh& decks, MeshBuilder& columns,
                MeshBuilder& cars) {
    constexpr float kFrom = kBlocksBeyond, kTo = kBlocksBeyond + 20, kLevel = 3.2f;
    constexpr int kLevels = 3;
    const float base = BaseHeight(layout) - 0.3f;
    const auto line = [&](float beyond) {
        std::vector<WallPoint> points = WallLine(layout, span.side, beyond);
        // The wall's foot follows the road, but the decks have to be level, so the points are
        // flattened to one height.
        for (WallPoint& point : points) point.foot.y = base;
        return points;
    };
    const std::vector<WallPoint> front = line(kFrom), back = line(kTo), middle = line((kFrom + kTo) / 2);
    const Color slab = Color::Hex(0xB0ACA4), under = Color::Hex(0x6E6C68), parapet = Color::Hex(0xC8C4BA);
    constexpr Color kPaints[] = {Color::Hex(0xC8302C), Color::Hex(0xE8E8E4), Color::Hex(0x2A3A6A),
                                 Color::Hex(0x1A1A1E), Color::Hex(0x8A9098), Color::Hex(0xD8A020)};
    float nextColumn = 0, nextCar = 0;
    for (std::size_t i = 0; i + 1 < front.size(); ++i) {
        // Takes only pieces that lie wholly inside the span, so the park may come out a little
        // shorter than asked, by less than a piece at each end.
        if (front[i].distance < span.from || front[i + 1].distance > span.to) continue;
        for (int level = 1; level <= kLevels; ++level) {
            const float height = kLevel * float(level);
            AddTread(decks, front[i], front[i + 1], back[i], back[i + 1], span.side, height, true, slab);
            AddTread(decks, front[i], front[i + 1], back[i], back[i + 1], span.side, height - 0.35f, false, under);
            // The parapet hides the slab's edge and rises 1 m over the deck. Level 1 has it from
            // 2.85 to 4.2 and level 2 from 6.05, which leaves an opening of 1.85 m between them.
            AddBand(decks, front[i], front[i + 1], span.side, {height - 0.35f, height + 1}, {}, true, parapet);
            AddBand(decks, back[i], back[i + 1], span.side, {0, height + 1}, {}, false, under);
        }
        AddBand(decks, back[i], back[i + 1], span.side, {0, kLevel * kLevels + 1}, {}, true, under);
        if (front[i].along >= nextColumn) {
            nextColumn = front[i].along + 8;
            columns.color = Color::Hex(0x9C988E);
            for (const std::vector<WallPoint>* edge : {&front, &back}) {
                // Moves the column 0.4 m in under the decks: outward from the front edge, back
                // towards the street from the rear one.
                const Vec3 foot = (*edge)[i].foot + (*edge)[i].outward * (edge == &front ? 0.4f : -0.4f);
                columns.Add(Box({0.5f, kLevel * kLevels, 0.5f}), foot + kUp * (kLevel * kLevels / 2));
            }
        }
        if (middle[i].along >= nextCar) {
            nextCar = middle[i].along + 2.8f;
            const Quat parked = LookRotation(middle[i].outward, kUp);
            // Counts from 0 to kLevels inclusive: the ground and three decks, the top one open to
            // the sky.
            for (int level = 0; level <= kLevels; ++level) {
                if (!random.Chance(0.7f)) continue;
                cars.color = kPaints[random.Int(0, 6)];
                // The lines were sunk 0.3 below the base height, so cars on the ground are raised
                // by as much; those on a deck stand on the slab itself.
                const Vec3 floor = middle[i].foot + kUp * (kLevel * float(level) + (level == 0 ? 0.3f : 0));
                const Vec3 nose = middle[i].outward * random.Range(-4.5f, -3.5f);
                cars.Add(BevelledBox({1.8f, 0.75f, 4.3f}, 0.12f), floor + nose + kUp * 0.6f, parked);
                // The cabin is the body's paint darkened towards blue, to pass for glass. The
                // colour is picked anew for the next car, so the darkening does not build up.
                cars.color = cars.color * Color{0.55f, 0.6f, 0.7f};
                cars.Add(BevelledBox({1.6f, 0.55f, 2.2f}, 0.15f), floor + nose + kUp * 1.25f, parked);
            }
        }
    }
}

/// Towers all round, far enough to stand in the haze, so that the horizon is never bare.
Mesh Skyline(const TrackLayout& layout, Vec3 middle, Random& random) {
    MeshBuilder towers;
    const float base = BaseHeight(layout);
    // These are attempts, not towers: a spot less than 60 m from the circuit is dropped and not
    // tried again.
    for (int i = 0; i < 220; ++i) {
        const float angle = random.Range(0, 360), distance = random.Range(kSkylineFrom, kSkylineTo);
        const Vec3 out = Euler(0, angle, 0) * kForward;
        const Vec3 front = middle + out * distance;
        if (layout.ClearanceAt(front) < 60) continue;
        // Three towers in four stay between 30 and 70 m; the rest gain another 40 to 120 and break
        // up the line of roofs.
        const float height = random.Range(30, 70) + (random.Chance(0.25f) ? random.Range(40, 120) : 0);
        towers.color = Lerp(Color::Hex(0x8A8CA0), Color::Hex(0xC8C0B8), random.Value());
        AddBlock(towers, Vec3(front.x, base - 0.5f, front.z), -out,
                 {random.Range(20, 40), height, random.Range(20, 40)}, random.Range(0, 24));
    }
    return towers.Take();
}

}  // namespace

std::vector<SceneryPiece> CityScenery(const TrackLayout& layout) {
    const DataNode& rules = *layout.scenery;
    rules.AllowOnly({"seed", "crossings", "overpasses", "carParks", "lampSpacing", "bays"});
    // Shared by the blocks, overpasses, car parks and skyline in that order. One more draw in an
    // early helper changes everything random after it, so new random details disturb least when
    // they come last.
    Random random(std::uint32_t(rules.Get("seed", 1)));
    std::vector<SceneryPiece> pieces;
    const auto facades = Glowing("City Facades", GeneratedTexture("City Facade", 256, 256, Facade));

    // Where the blocks and lamps leave room for the overpasses and the car parks.
    std::vector<StreetSpan> gaps;
    const std::vector<float> overpasses = rules.Get("overpasses", std::vector<float>{});
    // Side 0 closes both sides of the street, 12 m either way.
    for (const float at : overpasses) gaps.push_back({0, at - 12, at + 12});
    std::vector<StreetSpan> carParks;
    const std::optional<DataNode> parks = rules.Find("carParks");
    for (const DataNode& park : parks ? parks->Items() : std::vector<DataNode>{}) {
        const float at = park["at"].As<float>(), length = park["length"].As<float>();
        // Any text other than "left" puts the park on the right.
        const float side = park["side"].As<std::string>() == "left" ? -1.0f : 1.0f;
        carParks.push_back({side, at - length / 2, at + length / 2});
        // 8 m wider at each end than the park, because IsNear is given the middle of a block and
        // not its width. A park at 200 with a length of 60 runs from 170 to 230 and its gap from
        // 162 to 238.
        gaps.push_back({side, at - length / 2 - 8, at + length / 2 + 8});
    }

    pieces.push_back({"Barriers", Barriers(layout), Lit("Barrier")});
    pieces.back().reach = Reach::SmallProp;

    MeshBuilder blocks, shops;
    AddBlocks(layout, gaps, random, blocks, shops);
    MeshBuilder overpassConcrete;
    // Has to come before blocks.Take() below, since the towers at the overpass's ends go into the
    // blocks' mesh.
    for (const float at : overpasses) AddOverpass(layout, at, random, overpassConcrete, blocks);
    pieces.push_back({"Blocks", blocks.Take(), facades});
    pieces.push_back(
        {"Shopfronts", shops.Take(), Glowing("Shopfronts", GeneratedTexture("Shopfronts", 256, 64, Shopfront))});
    if (!overpasses.empty()) pieces.push_back({"Overpasses", overpassConcrete.Take(), Lit("Overpass")});
    // The shops are the blocks' ground floors, so they go as far.
    for (SceneryPiece& piece : pieces) {
        if (piece.name == "Blocks" || piece.name == "Shopfronts" || piece.name == "Overpasses")
            piece.reach = Reach::Building;
    }

    Mesh decks;
    MeshBuilder columns, cars;
    for (const StreetSpan& span : carParks) AddCarPark(layout, span, random, decks, columns, cars);
    if (!carParks.empty()) {
        pieces.push_back({"Car Park", std::move(decks), Lit("Car Park")});
        pieces.push_back({"Car Park Columns", columns.Take(), Lit("Car Park Columns")});
        // These point into the vector, so they are used at once: the next push_back may move its
        // elements.
        for (SceneryPiece* deck : {&pieces.end()[-2], &pieces.end()[-1]}) deck->reach = Reach::Structure;
        pieces.push_back({.name = "Parked Cars",
                          .mesh = cars.Take(),
                          .material = std::make_shared<Material>("Parked Cars", Shader::Glossy),
                          .isHiddenInLow = true,
                          .reach = Reach::SmallProp});
    }

    MeshBuilder poles, heads, pools;
    AddLamps(layout, rules.Get("lampSpacing", 30.0f), gaps, poles, heads, pools);
    const auto light =
        std::make_shared<Material>("Lamplight", Shader::Additive, Color::Hex(0xFFB468, 0.32f), GlowTexture());
    // A larger bias than the street paint's 1, since the light lies over the same road.
    light->Set("_DepthBias", 2.0f);
    pieces.push_back(
        {.name = "Lamplight", .mesh = pools.Take(), .material = light, .isPaint = true, .isHiddenInLow = true});
    pieces.push_back({"Lamp Posts", poles.Take(), Lit("Lamp Posts")});
    pieces.push_back({"Lamps", heads.Take(), std::make_shared<Material>("Lamps", Shader::Emissive)});
    for (SceneryPiece* lamp : {&pieces.end()[-2], &pieces.end()[-1]}) lamp->reach = Reach::Prop;

    MeshBuilder paint;
    for (const float at : rules.Get("crossings", std::vector<float>{})) AddCrossing(layout, at, paint);
    if (rules.Get("bays", false)) AddBays(layout, paint);
    if (rules.Has("crossings") || rules.Get("bays", false)) {
        const auto white = std::make_shared<Material>("Street Paint", Shader::Lit, Color::Hex(0xE8E6DE));
        white->Set("_DepthBias", 1.0f);
        Mesh lines = paint.Take();
        // An empty list of crossings, or a pad without a straight, gets this far with nothing
        // painted, and an empty mesh is not added.
        if (lines.TriangleCount() > 0)
            pieces.push_back({.name = "Street Paint", .mesh = std::move(lines), .material = white, .isPaint = true});
    }

    Bounds area;
    for (const TrackPoint& point : layout.points) area.Include(point.position);
    // The centre of the box round the track, on which both the ground and the skyline's ring are
    // centred.
    const Vec3 middle{area.Center().x, 0, area.Center().z};
    const float base = BaseHeight(layout);
    // 48 cells over 2800 m, about 58 m each. The sheet lies 0.02 under the base height so as not
    // to share a plane with what is laid at it.
    const Mesh ground = Grid(48, 48, [&](Vec2 uv) {
        return middle + Vec3((uv.x * 2 - 1) * kCityRadius, base - 0.02f, (uv.y * 2 - 1) * kCityRadius);
    });
    const auto paving = std::make_shared<Material>("City Ground", Shader::Lit, Color::Hex(0x6A6A72), ConcreteTexture());
    pieces.push_back({"Land", BoxMapped(ground, 4), paving, false, 0, true});
    pieces.push_back({"Skyline", Skyline(layout, middle, random), facades, false, 0, true});
    return pieces;
}

}  // namespace polvera::art
