/*
 * Builds the pieces of one circuit's surroundings: tyre walls, sponsor boards, grandstands with
 * their crowds, gantries and woods. SponsoredScenery reads the rules and passes shared meshes
 * through the helpers, so things that use one material end up in one piece. What stands along the
 * road is built segment by segment on lines that WallLine gives at growing distances beyond the
 * wall, and lines for the same side are paired by index. The stands' spans are worked out before
 * the boards, because Boards leaves room for them and AddStand then adds its roof signs to the
 * same mesh.
 */
#include "art/mesh/finish.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"
#include "art/scenery/circuit_textures.h"
#include "art/scenery/scenery.h"
#include "art/scenery/trees.h"
#include "art/scenery/wall_line.h"
#include "art/texture/ground.h"
#include "art/track/road_meshes.h"
#include "engine/core/random.h"

namespace polvera::art {
namespace {

// Metres of wall to one repeat of the tyre texture: a stretch of 6.2 m runs u through 10 repeats.
constexpr float kTyreDiameter = 0.62f;
constexpr float kTyreWallDepth = 0.9f, kTyreWallHeight = 1.05f;
/// Behind the tyres: the boards, and how long each is.
constexpr float kBoardBeyond = 1.3f, kBoardHeight = 2.3f, kBoardLength = 12, kBoardGap = 1.5f;
// In metres: the first step begins 3 m beyond the wall and its tread is 1.2 m up. With eight rows
// the back wall stands 3 + 8 * 0.8 = 9.4 m beyond, and the top tread is 1.2 + 7 * 0.45 = 4.35 m
// up, well under the roof.
constexpr float kStandBeyond = 3, kStepDepth = 0.8f, kStepHeight = 0.45f, kStandFront = 1.2f;
constexpr int kStandRows = 8;
constexpr float kRoofHeight = 8.4f;

// Adds only the face towards the road and the top. The face starts 5 cm below the wall's foot so
// that no gap shows there, and u comes from the distance along the line, so the tyres carry on
// unbroken from one segment to the next.
Mesh TyreWalls(const TrackLayout& layout) {
    Mesh walls;
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<WallPoint> face = WallLine(layout, side, 0), back = WallLine(layout, side, kTyreWallDepth);
        for (std::size_t i = 0; i + 1 < face.size(); ++i) {
            const Rect uv{{face[i].along / kTyreDiameter, 0}, {face[i + 1].along / kTyreDiameter, 1}};
            AddBand(walls, face[i], face[i + 1], side, {-0.05f, kTyreWallHeight}, uv, true);
            AddTread(walls, face[i], face[i + 1], back[i], back[i + 1], side, kTyreWallHeight, true,
                     Color::Hex(0x303034));
        }
    }
    return walls;
}

/// Rows of v in the sponsor sheet, counted from the top.
Rect SponsorRow(int row, float fromU, float toU) {
    // The sheet holds one row more than there are sponsors; Boards uses that last one for the
    // backs. Rows count down while v counts up: with 7 sponsors, row 0 would be v 0.875 to 1 and
    // the extra row v 0 to 0.125.
    const float rows = float(kSponsorCount + 1);
    return {{fromU, 1 - float(row + 1) / rows}, {toU, 1 - float(row) / rows}};
}

// A stretch taken up beside one wall: side is -1 for left and 1 for right, and the ends are
// distances along the lap, used as they are, without wrapping over the finish.
struct Span {
    float side, from, to;
};

// Both ends count as inside. Sides can be compared exactly because they are only ever the literals
// -1 and 1.
bool IsInside(const std::vector<Span>& spans, float side, float distance) {
    for (const Span& span : spans) {
        if (span.side == side && distance >= span.from && distance <= span.to) return true;
    }
    return false;
}

Mesh Boards(const TrackLayout& layout, const std::vector<Span>& stands) {
    Mesh boards;
    int sponsor = 0;
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<WallPoint> line = WallLine(layout, side, kBoardBeyond);
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const float period = kBoardLength + kBoardGap;
            // Boards sit in slots of 13.5 m, 12 of board and 1.5 of gap. A segment from 30 to 32 m
            // lies in the slot that starts at 27, so it shows u 0.25 to about 0.42 of that board.
            const float start = std::floor(line[i].along / period) * period;
            const float fromU = (line[i].along - start) / kBoardLength,
                        toU = (line[i + 1].along - start) / kBoardLength;
            // Segments are kept or dropped whole. Passing u 1 means running into the gap, which is
            // what separates the boards; bends tighter than a 32 m radius and places with a stand
            // get no boards either.
            if (toU > 1 || std::abs(line[i].curvature) > 1 / 32.0f || IsInside(stands, side, line[i].distance))
                continue;
            const int row = (int(start / period) + sponsor) % kSponsorCount;
            // Seen from the road the right-hand boards run from far to near, so their lettering runs back along u.
            const Rect face = side < 0 ? SponsorRow(row, fromU, toU) : SponsorRow(row, 1 - fromU, 1 - toU);
            AddBand(boards, line[i], line[i + 1], side, {-1, kBoardHeight}, face, true);
            AddBand(boards, line[i], line[i + 1], side, {-1, kBoardHeight}, SponsorRow(kSponsorCount, 0, 1), false);
        }
        // Shifts the second side three sponsors on, so that slot 2 asks for row 2 on the left and
        // row 5 on the right, before the remainder is taken.
        sponsor += 3;
    }
    return boards;
}

/// Concrete steps with seats, a back wall and a roof, beside the wall on one side.
/// Each row's spectators go into `rows`, one mesh a row for all the stands, as each row sways in its own time.
/// The roof's front carries the sponsors' names, in `boards`.
void AddStand(const TrackLayout& layout, const Span& span, Mesh& stand, std::vector<Mesh>& rows, Mesh& boards) {
    const auto line = [&](float beyond) { return WallLine(layout, span.side, beyond); };
    // One line more than there are rows: row r lies between edges r and r + 1, and the last edge
    // carries the back wall.
    std::vector<std::vector<WallPoint>> edges;
    for (int row = 0; row <= kStandRows; ++row) edges.push_back(line(kStandBeyond + kStepDepth * float(row)));
    const std::vector<WallPoint> roofFront = line(kStandBeyond - 0.6f);
    const Color concrete = Color::Hex(0xB9B6AE), seats = Color::Hex(0x2F6FD6), roof = Color::Hex(0xE9E7E2);
    // The outermost points that were built, for the end walls. They stay empty when no whole
    // segment fits in the span, and then no end walls are added.
    std::optional<std::size_t> first, last;
    for (std::size_t i = 0; i + 1 < edges[0].size(); ++i) {
        const float distance = edges[0][i].distance;
        if (distance < span.from || edges[0][i + 1].distance > span.to) continue;
        if (!first) first = i;
        last = i + 1;
        for (int row = 0; row < kStandRows; ++row) {
            const auto& inner = edges[std::size_t(row)];
            const auto& outer = edges[std::size_t(row + 1)];
            // Each riser starts at the tread below it: row 1 rises from 1.2 to 1.65 m. Row 0 has
            // no tread below, so it goes down to 1 m under the wall's foot instead.
            const float low = kStandFront + kStepHeight * float(row - 1), high = kStandFront + kStepHeight * float(row);
            AddBand(stand, inner[i], inner[i + 1], span.side, {row == 0 ? -1.0f : low, high}, {}, true,
                    row % 2 == 0 ? seats : seats * Color{0.85f, 0.85f, 0.85f});
            AddTread(stand, inner[i], inner[i + 1], outer[i], outer[i + 1], span.side, high, true, concrete);
            // Spectators stand a little back on each step.
            const WallPoint nearPerson{inner[i].foot + inner[i].outward * 0.3f, {}, inner[i].along},
                farPerson{inner[i + 1].foot + inner[i + 1].outward * 0.3f, {}, inner[i + 1].along};
            // Each row starts on its own frame of the crowd sheet, and shows its own people.
            const float v = float(row % 4) / 4, u = 0.37f * float(row);
            // A quarter of the sheet's height goes on each row, and 12 m of stand take one repeat
            // of u. Row 5 shows v 0.25 to 0.5, shifted by 1.85 in u.
            AddBand(rows[std::size_t(row)], nearPerson, farPerson, span.side, {high, high + 0.95f},
                    {{u + inner[i].along / 12, v}, {u + inner[i + 1].along / 12, v + 0.25f}}, true);
        }
        const auto& back = edges.back();
        AddBand(stand, back[i], back[i + 1], span.side, {0, kRoofHeight}, {}, true, concrete * Color{0.8f, 0.8f, 0.8f});
        AddBand(stand, back[i], back[i + 1], span.side, {0, kRoofHeight}, {}, false,
                concrete * Color{0.7f, 0.7f, 0.7f});
        AddTread(stand, roofFront[i], roofFront[i + 1], back[i], back[i + 1], span.side, kRoofHeight, true, roof);
        // Roof signs are 24 m long with no gap between their slots; a segment that crosses from
        // one slot into the next is left without a sign.
        const float period = 2 * kBoardLength;
        const float start = std::floor(roofFront[i].along / period) * period;
        const float fromU = (roofFront[i].along - start) / period, toU = (roofFront[i + 1].along - start) / period;
        if (toU <= 1) {
            const int row = int(start / period + span.from) % kSponsorCount;
            const Rect face = span.side < 0 ? SponsorRow(row, fromU, toU) : SponsorRow(row, 1 - fromU, 1 - toU);
            AddBand(boards, roofFront[i], roofFront[i + 1], span.side, {kRoofHeight - 1.3f, kRoofHeight}, face, true);
        }
        // The underside lies 5 cm below the top, so that the two sheets never share a plane.
        AddTread(stand, roofFront[i], roofFront[i + 1], back[i], back[i + 1], span.side, kRoofHeight - 0.05f, false,
                 roof * Color{0.55f, 0.55f, 0.6f});
    }
    // Walls close both ends, from the front of the steps to the back and up to the roof.
    if (first) {
        for (const std::size_t end : {*first, *last}) {
            const Vec3 inner = edges.front()[end].foot, outer = edges.back()[end].foot;
            const Vec3 along = Normalized(Cross(outer - inner, kUp)) * (end == *first ? 1.0f : -1.0f) * span.side;
            const Vec3 a = inner - kUp, b = inner + kUp * kStandFront, c = outer + kUp * kRoofHeight, d = outer - kUp;
            // Added once for each direction, so that the end wall shows from within the stand as
            // well as from outside.
            AddFacing(stand, {a, b, c, d}, -along, concrete * Color{0.75f, 0.75f, 0.75f});
            AddFacing(stand, {a, b, c, d}, along, concrete * Color{0.75f, 0.75f, 0.75f});
        }
    }
}

// Steel and banners gather in the caller's meshes, so all gantries together make two pieces.
void AddGantry(const TrackLayout& layout, float distance, int sponsor, MeshBuilder& steel, Mesh& banners) {
    const TrackPoint point = layout.PointAt(distance);
    const Quat facing = LookRotation(point.Level() * -1.0f, kUp);
    const float left = point.wallLeft + 2.2f, right = point.wallRight + 2.2f;
    steel.color = Color::Hex(0x5E636E);
    for (const float offset : {-left, right}) {
        const Vec3 foot = point.position + point.Level() * offset;
        // Centred 3.8 m up, the 9.6 m post reaches from 1 m below the road to 8.6 m above it, past
        // the top beam.
        steel.Add(BevelledBox({0.7f, 9.6f, 0.7f}, 0.06f), foot + kUp * 3.8f, facing);
    }
    // The walls may be at unequal distances from the centre line. With 10 m to the left post and
    // 14 to the right, the middle moves 2 m to the right and the beams are 24.7 m long.
    const Vec3 middle = point.position + point.Level() * ((right - left) / 2) + kUp * 8.2f;
    steel.color = Color::Hex(0x8A909C);
    steel.Add(BevelledBox({0.6f, 0.5f, left + right + 0.7f}, 0.05f), middle, facing);
    steel.Add(BevelledBox({0.5f, 0.4f, left + right + 0.7f}, 0.05f), middle - kUp * 2.3f, facing);
    // The banner hangs between the two beams, printed on both faces.
    const Vec3 across = point.Level();
    for (const float face : {-1.0f, 1.0f}) {
        const Vec3 front = middle - kUp * 0.25f + point.forward * (face * 0.32f);
        // Half the banner's width, taken from the nearer post so that it stays between both: with
        // 10 and 14 m it is 9, a banner 18 m wide.
        const float half = std::min(left, right) - 1;
        // The corners change ends with the face, so that the lettering reads the right way from
        // both directions.
        const Vec3 a = front - across * half * face - kUp * 1.8f, b = front - across * half * face;
        const Vec3 c = front + across * half * face, d = front + across * half * face - kUp * 1.8f;
        const Rect uv = SponsorRow(sponsor % kSponsorCount, 0, 1);
        const Vec3 normal = point.forward * -face;
        AddFace(banners, {Vertex{a, normal, uv.min}, Vertex{b, normal, {uv.min.x, uv.max.y}}, Vertex{c, normal, uv.max},
                          Vertex{d, normal, {uv.max.x, uv.min.y}}});
    }
}

Mesh Broadleaf() {
    MeshBuilder tree;
    tree.color = Color::Hex(0x5A4030);
    tree.Add(Cylinder(0.25f, 3.2f, 6), {0, 1.6f, 0});
    tree.color = Color::Hex(0x4F7F36);
    // Bakes soft light from above into the leaves: 1 where a facet looks up, 0.85 sideways and 0.7
    // underneath.
    const auto shade = [](const Vertex& vertex) { return 0.7f + 0.3f * Clamp(vertex.normal.y * 0.5f + 0.5f, 0, 1); };
    tree.Add(Shaded(Faceted(Sphere(2.6f, 7)), shade), {0, 5, 0}, {}, {1, 0.85f, 1});
    tree.Add(Shaded(Faceted(Sphere(1.8f, 6)), shade), {1.3f, 4.2f, 0.6f});
    tree.Add(Shaded(Faceted(Sphere(1.7f, 6)), shade), {-1.1f, 4.4f, -0.8f});
    return tree.Take();
}

// Scatters trees by trial: a random spot within 90 m of the lap's bounds is kept or thrown away by
// its clearance.
Mesh Trees(const TrackLayout& layout, int count, Random& random) {
    const float base = BaseHeight(layout);
    Bounds area;
    for (const TrackPoint& point : layout.points) area.Include(point.position);
    const Mesh conifer = Conifer(), broadleaf = Broadleaf();
    MeshBuilder trees;
    // At most 20 tries for each tree wanted, so the loop ends even where little ground is free;
    // there may then be fewer trees than asked for.
    for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
        const Vec3 at{random.Range(area.min.x - 90, area.max.x + 90), 0,
                      random.Range(area.min.z - 90, area.max.z + 90)};
        // Woods thin out away from the circuit, so that it sits in a clearing rather than in a square of trees.
        const float clearance = layout.ClearanceAt(at);
        // Nothing grows within 16 m. From there the chance falls from 1 to about 0.37 at 86 m and
        // 0.14 at 156 m.
        if (clearance < 16 || !random.Chance(std::exp((16 - clearance) / 70))) continue;
        const float scale = random.Range(0.8f, 1.35f);
        // Sunk 20 cm into the ground, so that no trunk hovers.
        trees.Add(random.Chance(0.55f) ? conifer : broadleaf, {at.x, base - 0.2f, at.z},
                  Euler(0, random.Range(0, 360), 0), Vec3(scale));
        ++placed;
    }
    return trees.Take();
}

}  // namespace

// Needs a layout whose scenery member is set, as it is dereferenced at once.
std::vector<SceneryPiece> SponsoredScenery(const TrackLayout& layout) {
    const DataNode& rules = *layout.scenery;
    std::vector<SceneryPiece> pieces;
    const auto lit = [](const char* name, std::shared_ptr<Texture> texture = nullptr) {
        return std::make_shared<Material>(name, Shader::Lit, kWhite, std::move(texture));
    };
    pieces.push_back({"Tyre Walls", TyreWalls(layout), lit("Tyre Wall", TyreWallTexture())});
    pieces.back().reach = Reach::SmallProp;

    std::vector<Span> stands;
    for (const DataNode& stand : rules["grandstands"].Items()) {
        // The rule gives the middle of the stand: at 300 with length 80 it spans 260 to 340.
        const float at = stand["at"].As<float>(), length = stand["length"].As<float>();
        // Every value but "left" means the right side.
        const float side = stand["side"].As<std::string>() == "left" ? -1.0f : 1.0f;
        stands.push_back({side, at - length / 2, at + length / 2});
    }
    Mesh boards = Boards(layout, stands);

    const auto crowd = lit("Crowd", CrowdTexture());
    crowd->Set("_Cutoff", 0.5f);
    Mesh standMesh;
    // Sized beforehand, because AddStand indexes it by row.
    std::vector<Mesh> rows(kStandRows);
    // The boards may be moved into their piece only after this loop, which still adds the roof
    // signs to them.
    for (const Span& span : stands) AddStand(layout, span, standMesh, rows, boards);
    const auto sponsors = lit("Sponsors", SponsorTexture());
    pieces.push_back({"Boards", std::move(boards), sponsors});
    pieces.back().reach = Reach::Prop;
    // The phase belongs to a piece, so every row needs one of its own; the last is 7 * 0.37 = 2.59
    // s behind the first.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        pieces.push_back({.name = "Crowd",
                          .mesh = std::move(rows[row]),
                          .material = crowd,
                          .isCrowd = true,
                          .phase = 0.37f * float(row),
                          .reach = Reach::Structure,
                          .audienceStep = 1.0f / kCrowdFrames});
    }
    pieces.push_back({"Grandstands", std::move(standMesh), lit("Grandstand")});
    pieces.back().reach = Reach::Building;

    MeshBuilder steel;
    Mesh banners;
    for (const DataNode& gantry : rules["gantries"].Items())
        AddGantry(layout, gantry["at"].As<float>(), gantry["sponsor"].As<int>(), steel, banners);
    pieces.push_back({"Gantries", steel.Take(), lit("Steel")});
    pieces.push_back({"Gantry Banners", std::move(banners), sponsors});
    // The pointers are taken after both pieces are in, since a push_back may move the vector's
    // contents.
    for (SceneryPiece* gantry : {&pieces.end()[-2], &pieces.end()[-1]}) gantry->reach = Reach::Structure;

    Random random(std::uint32_t(rules.Get("seed", 1)));
    pieces.push_back({.name = "Trees",
                      .mesh = Trees(layout, rules.Get("trees", 200), random),
                      .material = lit("Trees"),
                      .isHiddenInLow = true,
                      .reach = Reach::Prop});
    // Takes the seed itself rather than the generator, so the number of trees has no effect on the
    // hills.
    AddLandscape(layout, std::uint32_t(rules.Get("seed", 1)), Color::Hex(0x6F8F68), pieces);
    return pieces;
}

}  // namespace polvera::art
