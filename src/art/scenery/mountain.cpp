#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"
#include "art/noise.h"
#include "art/scenery/scenery.h"
#include "art/scenery/trees.h"
#include "art/scenery/wall_line.h"
#include "art/texture/generate.h"
#include "art/texture/ground.h"
#include "art/track/road_meshes.h"
#include "engine/core/random.h"

namespace polvera::art {
namespace {

/// Metres of mountainside round the roads, and the size of one of its squares.
constexpr float kSlopeMargin = 150, kSlopeCell = 11;
/// Metres beyond the wall's face where the slope comes out from under the verge, and how steeply it then climbs.
constexpr float kSlopeFoot = 3, kSlopeGrade = 0.32f, kHighestSlope = 60;
/// Metres beyond the wall's face: the bed of the stream, from its near bank to its far one, and the water's depth.
constexpr float kStreamFrom = 11, kStreamTo = 30, kStreamSink = 1.6f, kWaterBelow = 0.9f;
/// The guard rail: its beam, from the ground up, and the posts it hangs on.
constexpr float kRailLow = 0.42f, kRailHigh = 0.78f, kPostSpacing = 6, kPostHeight = 0.9f;
/// Metres from the middle of the lap to the nearest and the farthest of the misty ridges.
constexpr float kRidgesFrom = 1050, kRidgesTo = 1450;

struct Cutting {
    float side, from, to, height;
};

/// The mountain's rules for one layout, read from its "scenery" member.
struct Rules {
    std::uint32_t seed = 1;
    int trees = 200;
    /// How steeply the mountainside climbs away from the road, as a share of the usual: low on a plateau.
    float slope = 1;
    std::vector<Cutting> cuttings;
    /// -1 or 1 for the side of the road the stream runs along, 0 for none, and metres along the lap where it runs.
    float stream = 0;
    float streamFrom = 0, streamTo = 0;
};

Rules ReadRules(const DataNode& data) {
    data.AllowOnly({"seed", "trees", "slope", "cuttings", "stream"});
    Rules rules{
        .seed = std::uint32_t(data.Get("seed", 1)), .trees = data.Get("trees", 200), .slope = data.Get("slope", 1.0f)};
    const auto sideOf = [](const DataNode& node) {
        const auto side = node.As<std::string>();
        if (side != "left" && side != "right") node.Fail("must be \"left\" or \"right\"");
        return side == "left" ? -1.0f : 1.0f;
    };
    if (data.Has("cuttings")) {
        for (const DataNode& item : data["cuttings"].Items()) {
            item.AllowOnly({"at", "length", "side", "height"});
            const float at = item["at"].As<float>(), half = item["length"].As<float>() / 2;
            rules.cuttings.push_back({sideOf(item["side"]), at - half, at + half, item.Get("height", 9.0f)});
        }
    }
    if (data.Has("stream")) {
        const DataNode& stream = data["stream"];
        stream.AllowOnly({"side", "from", "to"});
        rules.stream = sideOf(stream["side"]);
        rules.streamFrom = stream["from"].As<float>();
        rules.streamTo = stream["to"].As<float>();
        if (rules.streamTo < rules.streamFrom + 60) stream["to"].Fail("must be at least 60 m beyond \"from\"");
    }
    return rules;
}

/// Where a place stands beside the lap: the sample nearest to it, the side, and metres beyond that side's wall.
struct Beside {
    const TrackPoint* point;
    float side;
    float clearance;
};

Beside BesideRoad(const TrackLayout& layout, Vec3 at) {
    const TrackPoint& point = layout.points[layout.NearestIndex(at)];
    const Vec3 apart = at - point.position;
    const float across = Dot(Vec3(apart.x, 0, apart.z), point.Level());
    const float side = across < 0 ? -1.0f : 1.0f;
    return {&point, side, std::abs(across) - (side < 0 ? point.wallLeft : point.wallRight)};
}

/// How far into a cutting a distance along one side lies: 0 outside, 1 well inside, easing in over 12 m.
float CuttingShare(const Rules& rules, float side, float distance) {
    float share = 0;
    for (const Cutting& cutting : rules.cuttings) {
        if (cutting.side != side) continue;
        share = std::max(share, SmoothStep(cutting.from, cutting.from + 12, distance) *
                                    (1 - SmoothStep(cutting.to - 12, cutting.to, distance)));
    }
    return share;
}

/// How far into the stream's run a distance along its side lies: 0 outside, 1 well inside, easing in over 25 m, where
/// its bed climbs out above the water.
float StreamShare(const Rules& rules, float side, float distance) {
    if (side != rules.stream) return 0;
    return SmoothStep(rules.streamFrom, rules.streamFrom + 25, distance) *
           (1 - SmoothStep(rules.streamTo - 25, rules.streamTo, distance));
}

/// The lower of the road's edge and the verge's beyond it, which banking may tilt below it.
float GroundEdge(const TrackPoint& point, float side) {
    const float wall = side < 0 ? point.wallLeft : point.wallRight;
    return std::min(point.At(side * point.width / 2).y, point.At(side * (wall + 2.5f)).y);
}

float CuttingHeight(const Rules& rules, float side, float distance) {
    float height = 0;
    for (const Cutting& cutting : rules.cuttings) {
        if (cutting.side == side && distance > cutting.from - 12 && distance < cutting.to + 12)
            height = std::max(height, cutting.height);
    }
    return height;
}

/// The mountainside: it lies under the road and its verges, and climbs away from the walls, over the top of the
/// cuttings and down into the stream's bed.
class Mountainside {
public:
    Mountainside(const TrackLayout& layout, const Rules& rules) : layout(layout), rules(rules) {}

    float HeightAt(Vec3 at) const {
        const Beside beside = BesideRoad(layout, at);
        const TrackPoint& point = *beside.point;
        const float edge = GroundEdge(point, beside.side);
        const float c = beside.clearance;
        if (c < 0) return edge - 3;
        if (c < kSlopeFoot) return edge - 0.45f;
        const float rough = FractalNoise(Vec2(at.x, at.z) / 60.0f, 3, rules.seed);
        // Gentle at first, so that the woods beside the road show, then climbing to the crags.
        const float up = std::max(c - kSlopeFoot, 0.0f);
        float rise = std::min(up * kSlopeGrade * SmoothStep(0, 40, up) + up * 0.08f, kHighestSlope) *
                     (0.4f + 1.2f * rough) * rules.slope;
        rise += 4 * FractalNoise(Vec2(at.x, at.z) / 17.0f, 2, rules.seed + 3) * SmoothStep(kSlopeFoot, 20, c);
        const float stream = StreamShare(rules, beside.side, point.distance);
        if (stream > 0) {
            // A bank down to the bed, and the valley's side beyond it.
            const float bed = SmoothStep(kSlopeFoot, kStreamFrom, c) * (1 - SmoothStep(kStreamTo - 4, kStreamTo, c));
            const float valley = Lerp(rise * SmoothStep(kStreamTo - 4, kStreamTo + 30, c), -kStreamSink, bed);
            rise = Lerp(rise, valley, stream);
        }
        const float cutting = CuttingShare(rules, beside.side, point.distance);
        if (cutting > 0) {
            // Under the cut face, which leans back from the rail, and level with its top behind it.
            const float height = CuttingHeight(rules, beside.side, point.distance);
            const float underFace = (height + 1.5f) * (c - 2.8f) / (2.5f + 0.25f * height) - 2.4f;
            rise = Lerp(rise, std::min(height + rise * 0.5f, underFace), cutting);
        }
        // Away from the road the slope leans towards every part of the lap nearby, so that it climbs smoothly from
        // one level of the switchbacks to the next rather than breaking off half way between them.
        const float lean = SmoothStep(kSlopeFoot, 34, c);
        const float base = lean > 0 ? Lerp(edge, NearbyRoadHeight(at), lean) : edge;
        return base - 0.45f + rise;
    }

    Mesh Build() const {
        Bounds area;
        for (const TrackPoint& point : layout.points) area.Include(point.position);
        const Vec2 from{area.min.x - kSlopeMargin, area.min.z - kSlopeMargin};
        const Vec2 size{area.max.x - area.min.x + 2 * kSlopeMargin, area.max.z - area.min.z + 2 * kSlopeMargin};
        const int columns = int(std::ceil(size.x / kSlopeCell)), rows = int(std::ceil(size.y / kSlopeCell));
        Mesh slopes = Grid(columns, rows, [&](Vec2 uv) {
            Vec3 at{from.x + uv.x * size.x, 0, from.y + uv.y * size.y};
            at.y = HeightAt(at);
            return at;
        });
        slopes = Faceted(std::move(slopes));
        // Steep faces are bare rock, the rest is grass strewn with fallen leaves; both darker where they turn from
        // the light, which here comes softly through the mist.
        const Color grass = Color::Hex(0x6C7836), leaves = Color::Hex(0x9E6C30), rock = Color::Hex(0x8A8278);
        const std::uint32_t seed = rules.seed;
        return BoxMapped(
            Tinted(std::move(slopes),
                   [&](const Vertex& vertex) {
                       const Vec2 ground{vertex.position.x, vertex.position.z};
                       const Color floor =
                           Lerp(grass, leaves, SmoothStep(0.45f, 0.7f, FractalNoise(ground / 45.0f, 3, seed + 5)));
                       const float steep = SmoothStep(0.72f, 0.55f, vertex.normal.y);
                       const float light = 0.72f + 0.28f * Clamp(vertex.normal.y * 0.7f + 0.3f * vertex.normal.x, 0, 1);
                       return Lerp(floor, rock, steep) * Color{light, light, light};
                   }),
            6);
    }

private:
    float NearbyRoadHeight(Vec3 at) const {
        float sum = 0, weights = 0;
        for (std::size_t i = 0; i < layout.points.size(); i += 2) {
            const Vec3 apart = layout.points[i].position - at;
            const float weight = 1 / Square(apart.x * apart.x + apart.z * apart.z + 400);
            sum += layout.points[i].position.y * weight;
            weights += weight;
        }
        return sum / weights;
    }

    const TrackLayout& layout;
    const Rules& rules;
};

/// Across a guard rail's beam, from its lower edge up: two ridges that catch the light round a shadowed groove.
std::shared_ptr<Texture> RailTexture() {
    return GeneratedTexture("Guard Rail", 4, 32, [](Vec2 uv) {
        const float groove = 1 - 0.45f * SmoothStep(0.3f, 0.5f, uv.y) * SmoothStep(0.7f, 0.5f, uv.y);
        const float ridge = 0.9f + 0.1f * std::sin(uv.y * 2 * kPi * 2);
        const float edge = uv.y < 0.08f ? 0.6f : uv.y > 0.93f ? 1.08f : 1;
        const float light = groove * ridge * edge;
        return Color{light, light, light * 1.02f};
    });
}

/// A beam of galvanised steel along both walls, on posts, and its back face.
Mesh GuardRails(const TrackLayout& layout) {
    MeshBuilder rails;
    Mesh beams;
    const Mesh post = Box({0.14f, kPostHeight + 0.6f, 0.14f});
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<WallPoint> line = WallLine(layout, side, 0.1f);
        float nextPost = 0;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const Rect uv{{line[i].along / 4, 0}, {line[i + 1].along / 4, 1}};
            AddBand(beams, line[i], line[i + 1], side, {kRailLow, kRailHigh}, uv, true, Color::Hex(0xC4C8CC));
            AddBand(beams, line[i], line[i + 1], side, {kRailLow, kRailHigh}, uv, false, Color::Hex(0x80858C));
            while (line[i].along >= nextPost) {
                const Vec3 foot = line[i].foot + line[i].outward * 0.2f;
                rails.Add(post, foot + kUp * ((kPostHeight - 0.6f) / 2), LookRotation(line[i].outward, kUp));
                nextPost += kPostSpacing;
            }
        }
    }
    Mesh posts = rails.Take();
    for (Vertex& vertex : posts.vertices) vertex.color = Pixel::From(Color::Hex(0x6A6E74));
    MeshBuilder all;
    all.Add(beams);
    all.Add(posts);
    return all.Take();
}

/// A cut face of rock that rises behind the rail, leaning back, broken into ledges and fissures.
void AddCuttingFace(const TrackLayout& layout, const Rules& rules, const Cutting& cutting, Mesh& rocks) {
    const std::uint32_t seed = rules.seed;
    const std::vector<WallPoint> line = WallLine(layout, cutting.side, 1.2f);
    constexpr int kRows = 6;
    std::vector<std::vector<Vec3>> columns;
    for (const WallPoint& point : line) {
        if (point.distance < cutting.from || point.distance > cutting.to) continue;
        // Lower at the ends, where the face runs out into the slope, just as the slope above it does.
        const float ends = CuttingShare(rules, cutting.side, point.distance);
        std::vector<Vec3> column;
        for (int row = 0; row <= kRows; ++row) {
            const float t = float(row) / kRows;
            const float height = -1 + (cutting.height * ends + 1.5f) * t;
            const float jag = FractalNoise(Vec2(point.along / 5, t * 3), 3, seed) - 0.5f;
            const float back = 0.6f + t * (2.5f + cutting.height * 0.25f) + jag * 1.6f * std::min(t * 3, 1.0f);
            column.push_back(point.foot + point.outward * back + kUp * height);
        }
        // A ledge along the top, back to where the slope behind has climbed level with it.
        column.push_back(column.back() + point.outward * 3.5f);
        columns.push_back(std::move(column));
    }
    if (columns.size() < 2) return;
    const Color stone = Color::Hex(0x8C8378), dark = Color::Hex(0x6A6158);
    Mesh face;
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        for (int row = 0; row <= kRows; ++row) {
            const auto r = std::size_t(row);
            // Streaks down the face where water runs, and ledges that catch a little more light.
            const float streak = Hash(int(i / 3), 0, seed + 11), ledge = Hash(int(i / 2), row, seed + 13);
            const float light = 0.92f + 0.1f * ledge - 0.03f * float(row);
            const Color shade = Lerp(stone, dark, streak * streak) * Color{light, light, light};
            const Pixel color = Pixel::From(shade);
            std::array<Vertex, 4> corners{
                Vertex{columns[i][r], kUp, {}, color}, Vertex{columns[i][r + 1], kUp, {}, color},
                Vertex{columns[i + 1][r + 1], kUp, {}, color}, Vertex{columns[i + 1][r], kUp, {}, color}};
            // Seen from the road, the left face runs on to the right of the view, and the right face to the left.
            if (cutting.side > 0) std::swap(corners[0], corners[3]), std::swap(corners[1], corners[2]);
            AddFace(face, corners);
        }
    }
    MeshBuilder all;
    all.Add(rocks);
    all.Add(BoxMapped(std::move(face), 6));
    rocks = all.Take();
}

/// A broadleaf tree in its autumn colour: a trunk under a few clumps of leaves.
Mesh AutumnTree(Color leaves) {
    MeshBuilder tree;
    tree.color = Color::Hex(0x4A3A2E);
    tree.Add(Cylinder(0.22f, 3.4f, 5), {0, 1.5f, 0});
    tree.color = leaves;
    const auto shade = [](const Vertex& vertex) { return 0.68f + 0.32f * Clamp(vertex.normal.y * 0.5f + 0.5f, 0, 1); };
    tree.Add(Shaded(Faceted(Sphere(2.5f, 6)), shade), {0, 4.9f, 0}, {}, {1.05f, 0.9f, 1});
    tree.Add(Shaded(Faceted(Sphere(1.7f, 5)), shade), {1.1f, 4.0f, 0.4f});
    return tree.Take();
}

Mesh Woods(const TrackLayout& layout, const Mountainside& side, const Rules& rules, Random& random) {
    const std::array<Mesh, 5> kinds{AutumnTree(Color::Hex(0xE07A22)), AutumnTree(Color::Hex(0xC8382A)),
                                    AutumnTree(Color::Hex(0xE8B830)),
                                    Conifer({.needles = Color::Hex(0x2C4A30), .tierRadius = 2.2f, .tierHeight = 3.8f}),
                                    Conifer({.needles = Color::Hex(0x36543A)})};
    Bounds area;
    for (const TrackPoint& point : layout.points) area.Include(point.position);
    MeshBuilder woods;
    for (int placed = 0, tries = 0; placed < rules.trees && tries < rules.trees * 30; ++tries) {
        Vec3 at{random.Range(area.min.x - 140, area.max.x + 140), 0, random.Range(area.min.z - 140, area.max.z + 140)};
        const Beside beside = BesideRoad(layout, at);
        // Thick near the road, thinning up the slopes; never in the stream or on a cutting's face.
        if (beside.clearance < 5 || !random.Chance(std::exp((5 - beside.clearance) / 45))) continue;
        if (StreamShare(rules, beside.side, beside.point->distance) > 0 && beside.clearance < kStreamTo + 2) continue;
        if (CuttingShare(rules, beside.side, beside.point->distance) > 0 && beside.clearance < 14) continue;
        at.y = side.HeightAt(at) - 0.3f;
        const float scale = random.Range(0.85f, 1.4f);
        // Evergreens among the maples, beeches and birches.
        const std::size_t kind = std::min<std::size_t>(std::size_t(random.Range(0.0f, 5.0f)), kinds.size() - 1);
        woods.Add(kinds[kind], at, Euler(0, random.Range(0, 360), 0), Vec3(scale));
        ++placed;
    }
    return woods.Take();
}

/// The stream's water, from bank to bank along its run. Its ends sink under the bed where that climbs out of it.
Mesh Stream(const TrackLayout& layout, const Rules& rules) {
    const float streamSide = rules.stream;
    const std::vector<WallPoint> near = WallLine(layout, streamSide, kStreamFrom - 2);
    const std::vector<WallPoint> far = WallLine(layout, streamSide, kStreamTo - 3);
    Mesh water;
    for (std::size_t i = 0; i + 1 < near.size(); ++i) {
        if (near[i].distance < rules.streamFrom + 4 || near[i + 1].distance > rules.streamTo - 4) continue;
        const auto at = [&](std::size_t index, const WallPoint& point, float u) {
            // Level across, at the height of the road's edge less the bed's depth and a little water over it.
            const TrackPoint& road = layout.points[index % layout.points.size()];
            Vec3 position = point.foot;
            position.y = GroundEdge(road, streamSide) - 0.45f - kStreamSink + kWaterBelow;
            return Vertex{position, kUp, {u, point.along / 14}, Pixel::From(kWhite)};
        };
        std::array<Vertex, 4> corners{at(i, near[i], 0), at(i + 1, near[i + 1], 0), at(i + 1, far[i + 1], 1),
                                      at(i, far[i], 1)};
        if (streamSide < 0) std::swap(corners[0], corners[3]), std::swap(corners[1], corners[2]);
        AddFace(water, corners);
    }
    return water;
}

/// Grass and fallen leaves without a colour of their own, which the slope's vertex colours give it: a fine speckle
/// over soft patches.
std::shared_ptr<Texture> MeadowTexture() {
    return GeneratedTexture("Mountain Meadow", 128, 128, [](Vec2 uv) {
        const float patches = FractalNoise(uv * 4.0f, 3, 91, 4);
        const float blades = Hash(int(uv.x * 128), int(uv.y * 128), 93);
        const float light = 0.78f + 0.16f * patches + 0.1f * blades;
        return Color{light, light, light * 0.96f};
    });
}

/// Layered grey stone, its beds broken into blocks.
std::shared_ptr<Texture> RockTexture() {
    return GeneratedTexture("Mountain Rock", 128, 128, [](Vec2 uv) {
        const float strata = FractalNoise(Vec2(uv.x * 2, uv.y * 12), 3, 81, 2);
        const float grain = FractalNoise(uv * 24.0f, 2, 83, 24);
        const float block = Hash(int(uv.x * 6 + 0.5f * float(int(uv.y * 12) % 2)), int(uv.y * 12), 87);
        const float light = 0.7f + 0.25f * strata + 0.1f * grain + 0.12f * block;
        return Color{light, light * 0.97f, light * 0.93f};
    });
}

std::shared_ptr<Texture> WaterTexture() {
    return GeneratedTexture("Mountain Stream", 64, 128, [](Vec2 uv) {
        const float ripple = FractalNoise(Vec2(uv.x * 4, uv.y * 8), 3, 71, 4);
        const float streak = FractalNoise(Vec2(uv.x * 12, uv.y * 2), 2, 73, 12);
        const Color deep = Color::Hex(0x3E5A5C), light = Color::Hex(0x9FB8B4);
        return Lerp(deep, light, Clamp(ripple * 0.8f + streak * streak * 0.6f - 0.2f, 0, 1));
    });
}

/// Ridges beyond the hills, each paler than the one before it, as the mist swallows them.
Mesh Ridges(const TrackLayout& layout, std::uint32_t seed) {
    Bounds area;
    for (const TrackPoint& point : layout.points) area.Include(point.position);
    const Vec3 middle{area.Center().x, BaseHeight(layout), area.Center().z};
    MeshBuilder ridges;
    constexpr int kLayers = 3;
    for (int layer = 0; layer < kLayers; ++layer) {
        const float t = float(layer) / (kLayers - 1);
        const float radius = Lerp(kRidgesFrom, kRidgesTo, t);
        const Mesh ring = Grid(120, 3,
                               [&](Vec2 uv) {
                                   const float angle = uv.x * 360 + 40 * float(layer);
                                   const Vec3 out = Euler(0, angle, 0) * kForward;
                                   const Vec2 round{std::cos(Radians(angle)), std::sin(Radians(angle))};
                                   const float noise = FractalNoise(round * 4.0f + float(layer) * 5, 4, seed + 17);
                                   const float peak = 120 + 180 * t + 260 * Square(noise);
                                   return middle + out * (radius + 60 * uv.y) + kUp * (uv.y * peak - 20);
                               },
                               {.along = Ends::Open});
        const Color near = Color::Hex(0x56604E), far = Color::Hex(0xA9B1B6);
        ridges.color = Lerp(near, far, 0.35f + 0.6f * t);
        ridges.Add(Shaded(Smoothed(ring, 60), [](const Vertex& vertex) { return 0.86f + 0.14f * vertex.normal.y; }));
    }
    return ridges.Take();
}

}  // namespace

std::vector<SceneryPiece> MountainScenery(const TrackLayout& layout) {
    const Rules rules = ReadRules(*layout.scenery);
    const auto lit = [](const char* name, std::shared_ptr<Texture> texture = nullptr) {
        return std::make_shared<Material>(name, Shader::Lit, kWhite, std::move(texture));
    };
    std::vector<SceneryPiece> pieces;
    pieces.push_back({"Guard Rails", GuardRails(layout), lit("Guard Rail", RailTexture())});

    Mesh rocks;
    for (const Cutting& cutting : rules.cuttings) AddCuttingFace(layout, rules, cutting, rocks);
    if (!rocks.vertices.empty()) pieces.push_back({"Cuttings", std::move(rocks), lit("Rock", RockTexture())});

    const Mountainside side(layout, rules);
    Random random(rules.seed);
    pieces.push_back({.name = "Trees",
                      .mesh = Woods(layout, side, rules, random),
                      .material = lit("Trees"),
                      .isHiddenInLow = true,
                      .reach = Reach::Prop});
    if (rules.stream != 0) {
        const auto water = std::make_shared<Material>("Stream", Shader::Lit, Color::Hex(0xD0E0DC), WaterTexture());
        pieces.push_back({.name = "Stream", .mesh = Stream(layout, rules), .material = water, .isWater = true});
    }
    Mesh slopes = side.Build();
    float lowest = std::numeric_limits<float>::max();
    for (const Vertex& vertex : slopes.vertices) lowest = std::min(lowest, vertex.position.y);
    pieces.push_back({"Mountainside", std::move(slopes), lit("Mountainside", MeadowTexture()), false, 0, true});
    pieces.push_back({"Ridges", Ridges(layout, rules.seed), lit("Ridges"), false, 0, true});
    AddLandscape(layout, rules.seed, Color::Hex(0x5E6A4C), pieces);
    // The flat land lies under the slopes, which follow the road down its banked edges and into the stream's bed,
    // below the lowest point of the centre line.
    for (SceneryPiece& piece : pieces) {
        if (piece.name != "Land") continue;
        for (Vertex& vertex : piece.mesh.vertices) vertex.position.y = lowest - 0.5f;
    }
    return pieces;
}

}  // namespace polvera::art
