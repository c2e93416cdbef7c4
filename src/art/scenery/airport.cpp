#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/shapes.h"
#include "art/scenery/airport_pieces.h"
#include "art/scenery/scenery.h"
#include "art/scenery/wall_line.h"
#include "art/texture/ground.h"
#include "art/track/road_meshes.h"

// Kept apart from the other worlds' helpers, with which this folder is compiled as one.
namespace polvera::art::airfield {
namespace {

/// Metres: the barrier behind the wall's face, and the fence behind that.
constexpr float kAirBarrierDepth = 0.6f, kAirBarrierHeight = 1.0f;
constexpr float kFenceBeyond = 2.2f, kFenceHeight = 3.2f, kPostSpacing = 3;
/// Anything lower than this over the road must stand outside the walls.
constexpr float kHeadroom = 5.3f;
/// Paint lies this far over the road, under the shade of a hangar.
constexpr float kPaintLift = 0.008f;

const Color kTaxiYellow = Color::Hex(0xF2C21B);

MaterialPtr Plain(const char* name, std::shared_ptr<Texture> texture = nullptr) {
    return std::make_shared<Material>(name, Shader::Lit, kWhite, std::move(texture));
}

/// Whether a piece put at `position`, turned by `rotation`, keeps out of the walls wherever it is low enough to hit.
bool Fits(const TrackLayout& layout, const Mesh& mesh, Vec3 position, Quat rotation, float margin = 0.4f) {
    const float headroom = BaseHeight(layout) + 0.25f + kHeadroom;
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 2) {
        const Vec3 at = position + rotation * mesh.vertices[i].position;
        if (at.y < headroom && layout.ClearanceAt(at) < margin) return false;
    }
    return true;
}

struct Site {
    Vec3 position;
    Quat rotation;
};

/// `beyond` metres out from the wall on a side, at ground level, facing the road.
Site Beside(const TrackLayout& layout, float distance, float side, float beyond, float turn = 0) {
    const TrackPoint point = layout.PointAt(distance);
    const float wall = side < 0 ? point.wallLeft : point.wallRight;
    const Vec3 out = point.Level() * side;
    const Vec3 foot = point.position + out * (wall + beyond);
    return {{foot.x, BaseHeight(layout) - 0.2f, foot.z}, Euler(0, turn, 0) * LookRotation(out * -1.0f)};
}

float SideOf(const DataNode& rule) {
    return rule["side"].As<std::string>() == "left" ? -1.0f : 1.0f;
}

/// Pushes a piece out from the road until it keeps out of the walls, and adds it; gives up after a while.
bool Place(const TrackLayout& layout, const DataNode& rule, const Mesh& mesh, float beyond, MeshBuilder& into) {
    const float at = rule["at"].As<float>(), side = SideOf(rule), turn = rule.Get("turn", 0.0f);
    for (int attempt = 0; attempt < 12; ++attempt, beyond += 3) {
        const Site site = Beside(layout, at, side, beyond, turn);
        if (!Fits(layout, mesh, site.position, site.rotation)) continue;
        into.Add(mesh, site.position, site.rotation);
        return true;
    }
    return false;
}

struct Span {
    float from, to;
};

bool IsWithin(const std::vector<Span>& spans, float distance) {
    for (const Span& span : spans)
        if (distance >= span.from && distance <= span.to) return true;
    return false;
}

/// Concrete barriers along the walls' faces, banded red and white along the top as things are on an airfield.
Mesh Barriers(const TrackLayout& layout) {
    Mesh barriers;
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<WallPoint> face = WallLine(layout, side, 0), back = WallLine(layout, side, kAirBarrierDepth);
        for (std::size_t i = 0; i + 1 < face.size(); ++i) {
            const bool isRed = int(face[i].along / 3) % 2 == 0;
            AddBand(barriers, face[i], face[i + 1], side, {-0.1f, 0.62f}, {}, true, Color::Hex(0xC8C4BA));
            AddBand(barriers, face[i], face[i + 1], side, {0.62f, kAirBarrierHeight}, {}, true,
                    isRed ? Color::Hex(0xC9302A) : Color::Hex(0xF0EEE8));
            AddTread(barriers, face[i], face[i + 1], back[i], back[i + 1], side, kAirBarrierHeight, true,
                     isRed ? Color::Hex(0xD8403A) : Color::Hex(0xF8F6F0));
            AddBand(barriers, back[i], back[i + 1], side, {-0.3f, kAirBarrierHeight}, {}, false, Color::Hex(0xA8A49C));
        }
    }
    return barriers;
}

/// Chain-link fence on posts behind the barriers, and the blue edge lights on the barriers' tops.
void AddFences(const TrackLayout& layout, const std::vector<Span>& open, Mesh& fence, MeshBuilder& posts,
               MeshBuilder& lights) {
    posts.color = Color::Hex(0x9AA0A8);
    lights.color = Color::Hex(0x3C7CFF);
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<WallPoint> line = WallLine(layout, side, kFenceBeyond);
        const std::vector<WallPoint> top = WallLine(layout, side, kAirBarrierDepth / 2);
        float nextPost = 0, nextLight = side < 0 ? 0 : 7;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            if (IsWithin(open, line[i].distance)) continue;
            const Rect uv{{line[i].along / 2, 0}, {line[i + 1].along / 2, 1}};
            AddBand(fence, line[i], line[i + 1], side, {0, kFenceHeight}, uv, true);
            AddBand(fence, line[i], line[i + 1], side, {0, kFenceHeight}, uv, false);
            if (line[i].along >= nextPost) {
                nextPost = line[i].along + kPostSpacing;
                posts.Add(Box({0.1f, kFenceHeight + 0.2f, 0.1f}), line[i].foot + kUp * (kFenceHeight / 2));
            }
            if (top[i].along >= nextLight) {
                nextLight = top[i].along + 14;
                posts.Add(Box({0.06f, 0.3f, 0.06f}), top[i].foot + kUp * (kAirBarrierHeight + 0.15f));
                lights.Add(Box({0.2f, 0.22f, 0.2f}), top[i].foot + kUp * (kAirBarrierHeight + 0.38f));
            }
        }
    }
}

/// A hangar the road runs through: a boxy hall over the road, open at both ends, wider on one side where an aircraft
/// stands inside. Adds the shade that it throws on the road between the walls.
/// Answers with the hall's sheets, or nothing where it would stand in the walls of another part of the lap.
Mesh HallOverRoad(const TrackLayout& layout, float at, float length, float wide, float bay, MeshBuilder& lamps) {
    constexpr float kRidge = 14, kEave = 11.5f, kDoorTop = 7.5f;
    const TrackPoint middle = layout.PointAt(at);
    const float near = std::max(middle.wallLeft, middle.wallRight) + 3.5f, far = near + bay;
    const float left = wide < 0 ? far : near, right = wide > 0 ? far : near;
    const Vec3 origin{middle.position.x, BaseHeight(layout) - 0.2f, middle.position.z};
    const Quat facing = LookRotation(middle.forward);
    const float half = length / 2, ridge = (right - left) / 2;
    const Color inside{0.4f, 0.42f, 0.46f};
    const Rect sheet{{0, 0}, {length / 3, 1}};
    MeshBuilder shell;
    {
        const auto scope = shell.At(origin, facing);
        shell.color = Color::Hex(0xC4CBD2);
        TwoSided(shell, {-left, 0, half}, {-left, kEave, half}, {-left, kEave, -half}, {-left, 0, -half}, inside,
                 sheet);
        TwoSided(shell, {right, 0, -half}, {right, kEave, -half}, {right, kEave, half}, {right, 0, half}, inside,
                 sheet);
        shell.color = Color::Hex(0xA9B2BC);
        TwoSided(shell, {-left, kEave, -half}, {-left, kEave, half}, {ridge, kRidge, half}, {ridge, kRidge, -half},
                 inside, sheet);
        TwoSided(shell, {ridge, kRidge, -half}, {ridge, kRidge, half}, {right, kEave, half}, {right, kEave, -half},
                 inside, sheet);
        // Each end: the gable over the doorway, on a red and white beam.
        for (const float z : {-half, half}) {
            shell.color = Color::Hex(0xDDE1E5);
            const Vec3 a{-left, kDoorTop, z}, b{-left, kEave, z}, c{right, kEave, z}, d{right, kDoorTop, z};
            const Vec3 top{ridge, kRidge, z};
            // Its outer face looks away from the hall at either end.
            if (z < 0) {
                TwoSided(shell, a, b, c, d, inside, kFlat);
            } else {
                TwoSided(shell, d, c, b, a, inside, kFlat);
            }
            shell.Triangle(b, top, c), shell.Triangle(c, top, b);
            for (int block = 0; block < 10; ++block) {
                const float width = (left + right) / 10;
                shell.color = block % 2 == 0 ? Color::Hex(0xD4332C) : Color::Hex(0xF2F0EA);
                shell.Add(Box({width, 0.8f, 0.5f}), {-left + width * (float(block) + 0.5f), kDoorTop - 0.1f, z});
            }
        }
        // The floor of the wide bay, in the hall's shade.
        shell.color = Color::Hex(0x585C62);
        const float from = wide > 0 ? near - 3 : -far, to = wide > 0 ? far : 3 - near;
        shell.Quad({from, 0.32f, -half}, {from, 0.32f, half}, {to, 0.32f, half}, {to, 0.32f, -half}, kFlat);
    }
    Mesh sheets = shell.Take();
    if (!Fits(layout, sheets, {}, {})) return {};
    {
        const auto scope = lamps.At(origin, facing);
        lamps.color = Color::Hex(0xFFF1D6);
        for (float z = -half + 6; z < half - 2; z += 10)
            for (const float x : {-left + 5, ridge, right - 5})
                lamps.Add(Box({0.5f, 0.2f, 3.2f}), {x, kEave - 0.6f, z});
    }
    return sheets;
}

/// A hangar the road runs through: a boxy hall over the road, open at both ends, wider on the side the rule asks for,
/// or on the other, where an aircraft stands inside. Adds the shade that it throws on the road between the walls.
void AddHallOverRoad(const TrackLayout& layout, const DataNode& rule, MeshBuilder& shells, MeshBuilder& lamps,
                     MeshBuilder& planes, Mesh& shade, std::vector<Span>& open) {
    const float at = rule["at"].As<float>(), length = rule["length"].As<float>();
    const float asked = rule.Get("wide", std::string("right")) == "left" ? -1.0f : 1.0f;
    const TrackPoint middle = layout.PointAt(at);
    const float near = std::max(middle.wallLeft, middle.wallRight) + 3.5f;
    const Quat facing = LookRotation(middle.forward);
    for (const float bay : {24.0f, 12.0f}) {
        for (const float wide : {asked, -asked}) {
            MeshBuilder hallLamps;
            const Mesh hall = HallOverRoad(layout, at, length, wide, bay, hallLamps);
            if (hall.TriangleCount() == 0) continue;
            shells.Add(hall);
            lamps.Add(hallLamps.Take());
            // An aircraft in the wide bay, turned a little towards the doors.
            const Vec3 origin{middle.position.x, BaseHeight(layout) - 0.2f, middle.position.z};
            const Vec3 spot = origin + middle.Level() * (wide * (near + bay / 2)) + middle.forward * 4.0f;
            const Quat parked = Euler(0, wide * 25, 0) * facing;
            for (const float scale : {0.72f, 0.62f, 0.52f}) {
                MeshBuilder scaled;
                scaled.Add(Aircraft(Color::Hex(0x1F5FC8)), {}, {}, Vec3(scale));
                const Mesh plane = scaled.Take();
                if (!Fits(layout, plane, spot, parked)) continue;
                planes.Add(plane, spot, parked);
                break;
            }
            open.push_back({at - length / 2 - 2, at + length / 2 + 2});
            // Shade on the road and the verges, wall to wall.
            for (float z = -length / 2; z < length / 2 - 0.1f; z += 2) {
                const TrackPoint p = layout.PointAt(at + z), q = layout.PointAt(at + z + 2);
                const auto corner = [&](const TrackPoint& on, float x) {
                    return Vertex{on.At(x) + on.up * kPaintLift, on.up, {}, Pixel::From(kWhite)};
                };
                AddFace(shade, {corner(p, -p.wallLeft), corner(q, -q.wallLeft), corner(q, q.wallRight),
                                corner(p, p.wallRight)});
            }
            return;
        }
    }
}

/// Floodlight masts behind the fence, alternately each side, their lamps turned to the road.
void AddMasts(const TrackLayout& layout, float spacing, const std::vector<Span>& open, MeshBuilder& steel,
              MeshBuilder& lamps) {
    MeshBuilder pole, head;
    pole.color = Color::Hex(0x8C9198);
    pole.Add(Cone(0.45f, 0.22f, 24, 8), {0, 12, 0});
    pole.Add(Box({3.6f, 0.2f, 0.4f}), {0, 23.2f, 0.3f});
    pole.Add(Box({3.6f, 0.2f, 0.4f}), {0, 24.6f, 0.3f});
    for (int i = 0; i < 4; ++i)
        for (int row = 0; row < 2; ++row)
            head.Add(Box({0.7f, 0.5f, 0.3f}), {-1.35f + 0.9f * float(i), 23.6f + 1.2f * float(row), 0.6f},
                     Euler(-12, 0, 0));
    const Mesh poleMesh = pole.Take(), headMesh = head.Take();
    int count = 0;
    for (float at = 20; at < layout.length - 10; at += spacing / 2, ++count) {
        // Clear of the halls, whose sides stand just behind the walls.
        if (IsWithin(open, at - 10) || IsWithin(open, at) || IsWithin(open, at + 10)) continue;
        const Site site = Beside(layout, at, count % 2 == 0 ? -1.0f : 1.0f, kFenceBeyond + 1.5f);
        if (!Fits(layout, poleMesh, site.position, site.rotation)) continue;
        steel.Add(poleMesh, site.position, site.rotation);
        lamps.Add(headMesh, site.position, site.rotation);
    }
}

/// What stands far off: the terminal with aircraft at its stands, a long runway with its lights, the grass and hills.
void AddFarField(const TrackLayout& layout, const DataNode& rules, std::vector<SceneryPiece>& pieces) {
    Bounds area;
    for (const TrackPoint& point : layout.points) area.Include(point.position);
    const Vec3 middle{area.Center().x, BaseHeight(layout) - 0.3f, area.Center().z};
    const float reach = Length(Vec2(area.Size().x, area.Size().z)) / 2;
    const std::optional<DataNode> terminal = rules.Find("terminal");
    const float bearing = terminal ? terminal->Get("bearing", 0.0f) : 0.0f;
    const Vec3 out = Euler(0, bearing, 0) * kForward;
    const Vec3 front = middle + out * (reach + 150);
    const Quat facing = LookRotation(out * -1.0f);
    MeshBuilder far, planes;
    far.Add(Terminal(), front, facing);
    constexpr Color kTails[] = {Color::Hex(0xD8322A), Color::Hex(0x1F5FC8), Color::Hex(0x16A3A0), Color::Hex(0xF08A1C),
                                Color::Hex(0x1F5FC8)};
    for (int i = 0; i < 5; ++i) {
        const Vec3 across = facing * Vec3(-100 + 50 * float(i), 0, 58);
        planes.Add(Aircraft(kTails[i]), front + across, facing * Euler(0, 180, 0));
    }
    // The main runway, across the field beyond the circuit on the other side: asphalt, its stripes and its lights.
    const Vec3 runway = middle - out * (reach + 120);
    const Quat along = Euler(0, bearing + 90, 0);
    far.color = Color::Hex(0x3A3C40);
    far.Add(Box({60, 0.2f, 2400}), runway, along);
    far.color = Color::Hex(0xECECE6);
    for (float z = -1150; z < 1150; z += 40) far.Add(Box({0.9f, 0.22f, 20}), runway + along * Vec3(0, 0.02f, z), along);
    for (const float x : {-28.5f, 28.5f}) far.Add(Box({0.8f, 0.22f, 2400}), runway + along * Vec3(x, 0.02f, 0), along);
    // The apron's concrete round the circuit, over the grass.
    const Mesh apron = Grid(8, 8, [&](Vec2 uv) {
        return Vec3(Lerp(area.min.x - 70, area.max.x + 70, uv.x), middle.y + 0.29f,
                    Lerp(area.min.z - 70, area.max.z + 70, uv.y));
    });
    auto concrete = std::make_shared<Material>("Apron", Shader::Lit, Color::Hex(0xBEBBB2), ConcreteTexture());
    concrete->Set("_DepthBias", 1.0f);
    pieces.push_back({.name = "Apron", .mesh = BoxMapped(apron, 6), .material = concrete, .isBackdrop = true});
    pieces.push_back({.name = "Terminal", .mesh = far.Take(), .material = Plain("Terminal"), .isBackdrop = true});
    pieces.push_back({.name = "Stands",
                      .mesh = planes.Take(),
                      .material = std::make_shared<Material>("Stand Aircraft", Shader::Glossy),
                      .isBackdrop = true,
                      .isHiddenInLow = true});
    AddLandscape(layout, std::uint32_t(rules.Get("seed", 1)), Color::Hex(0x7C9470), pieces);
}

/// The runway's paint on the road: threshold bars and numbers at its start, dashes down the middle, flush edge lights.
void AddRunway(const TrackLayout& layout, const DataNode& rule, MeshBuilder& white, MeshBuilder& digits,
               MeshBuilder& lamps) {
    const float from = rule["from"].As<float>(), to = rule["to"].As<float>();
    const auto flat = [&](MeshBuilder& into, float along, float length, float x, float width,
                          Rect uv = {{0, 0}, {1, 1}}) {
        const TrackPoint p = layout.PointAt(along), q = layout.PointAt(along + length);
        const auto at = [&](const TrackPoint& on, float offset) { return on.At(offset) + on.up * kPaintLift; };
        into.Quad(at(p, x), at(q, x), at(q, x + width), at(p, x + width), uv);
    };
    const TrackPoint start = layout.PointAt(from);
    const float half = start.width / 2 - 1.2f;
    // The threshold: bars either side of the middle.
    for (int bar = 0; bar < 4; ++bar) {
        const float x = 1 + 1.4f * float(bar);
        flat(white, from, 14, x, 0.8f);
        flat(white, from, 14, -x - 0.8f, 0.8f);
    }
    // The number, from the heading: two digits upright to a car coming along.
    const float heading = Wrap(Degrees(std::atan2(start.forward.x, start.forward.z)), 360);
    int number = int(std::round(heading / 10)) % 36;
    if (number == 0) number = 36;
    const int digitsOf[2] = {number / 10, number % 10};
    for (int i = 0; i < 2; ++i) {
        const float u = float(digitsOf[i]) / 10;
        // Drawn long, as a driver sees them so low over the road.
        flat(digits, from + 18, 16, -3.6f + 3.8f * float(i), 3.4f, {{u, 0}, {u + 0.1f, 1}});
    }
    for (float along = from + 40; along + 7 < to; along += 14) flat(white, along, 7, -0.3f, 0.6f);
    for (float along = from; along < to; along += 10)
        for (const float x : {-half, half - 0.5f}) flat(lamps, along, 0.5f, x, 0.5f);
}

/// The taxiway's yellow line down the middle wherever the road is no runway, kept clear of the grid.
Mesh TaxiLine(const TrackLayout& layout, const std::vector<Span>& runways) {
    const auto where = [&](const TrackPoint& point) {
        return !IsWithin(runways, point.distance) && point.distance > 4 && point.distance < layout.length - 30;
    };
    return Strip(
        layout, [](const TrackPoint&) { return -0.15f; }, [](const TrackPoint&) { return 0.15f; },
        {.lift = kPaintLift, .rightLift = kPaintLift, .where = where});
}

std::vector<SceneryPiece> Build(const TrackLayout& layout) {
    const DataNode& rules = *layout.scenery;
    rules.AllowOnly({"seed", "runways", "halls", "hangars", "aircraft", "towers", "terminal", "mastSpacing"});
    const auto list = [&](const char* name) {
        const std::optional<DataNode> found = rules.Find(name);
        return found ? found->Items() : std::vector<DataNode>{};
    };
    std::vector<SceneryPiece> pieces;
    pieces.push_back({"Barriers", Barriers(layout), Plain("Airfield Barrier")});

    // Halls over the road, and hangars and aircraft beside it.
    MeshBuilder hangars, planes, towers, lights;
    Mesh shade;
    std::vector<Span> open;
    for (const DataNode& hall : list("halls")) AddHallOverRoad(layout, hall, hangars, lights, planes, shade, open);
    for (const DataNode& hangar : list("hangars")) {
        ArchShape shape;
        shape.span = hangar.Get("span", shape.span);
        shape.depth = hangar.Get("depth", shape.depth);
        shape.rise = shape.span * 0.36f;
        shape.door = shape.span * 0.72f;
        shape.doorHeight = shape.rise * 0.7f;
        Place(layout, hangar, ArchedHangar(shape), hangar.Get("beyond", 6.0f), hangars);
    }
    constexpr Color kLiveries[] = {Color::Hex(0x1F5FC8), Color::Hex(0xD8322A), Color::Hex(0x16A3A0),
                                   Color::Hex(0xF08A1C), Color::Hex(0x5A3CB4)};
    int livery = 0;
    for (const DataNode& aircraft : list("aircraft")) {
        MeshBuilder scaled;
        scaled.Add(Aircraft(kLiveries[livery++ % 5]), {}, {}, Vec3(aircraft.Get("scale", 1.0f)));
        Place(layout, aircraft, scaled.Take(), aircraft.Get("beyond", 6.0f), planes);
    }
    for (const DataNode& tower : list("towers"))
        Place(layout, tower, ControlTower(), tower.Get("beyond", 20.0f), towers);

    Mesh fence;
    MeshBuilder posts;
    AddFences(layout, open, fence, posts, lights);
    AddMasts(layout, rules.Get("mastSpacing", 90.0f), open, posts, lights);

    const auto corrugated = Plain("Corrugated Sheet", CorrugatedTexture());
    pieces.push_back({"Hangars", hangars.Take(), corrugated});
    pieces.push_back({"Aircraft", planes.Take(), std::make_shared<Material>("Aircraft", Shader::Glossy)});
    if (!list("towers").empty()) pieces.push_back({"Tower", towers.Take(), Plain("Tower")});
    const auto wire = Plain("Chain Link", ChainLinkTexture());
    wire->Set("_Cutoff", 0.5f);
    pieces.push_back({.name = "Fence", .mesh = std::move(fence), .material = wire, .isHiddenInLow = true});
    pieces.push_back({"Posts and Masts", posts.Take(), Plain("Mast Steel")});
    pieces.push_back(
        {"Airfield Lights", lights.Take(), std::make_shared<Material>("Airfield Lights", Shader::Emissive)});
    if (shade.TriangleCount() > 0) {
        const auto dark = std::make_shared<Material>("Hangar Shade", Shader::Blended, Color::Hex(0x0A0C10, 0.5f));
        dark->Set("_DepthBias", 2.0f);
        pieces.push_back({.name = "Hangar Shade", .mesh = std::move(shade), .material = dark, .isPaint = true});
    }

    // Paint on the road: the runways' markings, and the taxiways' yellow line everywhere else.
    MeshBuilder white, digits, flush;
    std::vector<Span> runways;
    for (const DataNode& runway : list("runways")) {
        AddRunway(layout, runway, white, digits, flush);
        runways.push_back({runway["from"].As<float>(), runway["to"].As<float>()});
    }
    const auto paint = [](const char* name, Color color, std::shared_ptr<Texture> texture = nullptr) {
        auto material = std::make_shared<Material>(name, Shader::Lit, color, std::move(texture));
        material->Set("_DepthBias", 1.0f);
        return material;
    };
    pieces.push_back({.name = "Taxiway Line",
                      .mesh = TaxiLine(layout, runways),
                      .material = paint("Taxiway Line", kTaxiYellow),
                      .isPaint = true});
    if (!runways.empty()) {
        pieces.push_back({.name = "Runway Paint",
                          .mesh = white.Take(),
                          .material = paint("Runway Paint", Color::Hex(0xF4F4F0)),
                          .isPaint = true});
        auto numbers = paint("Runway Numbers", Color::Hex(0xF4F4F0), DigitTexture());
        numbers->Set("_Cutoff", 0.5f);
        pieces.push_back({.name = "Runway Numbers", .mesh = digits.Take(), .material = numbers, .isPaint = true});
        auto inset = std::make_shared<Material>("Inset Lights", Shader::Emissive, Color::Hex(0xFFF2D0));
        inset->Set("_DepthBias", 1.0f);
        pieces.push_back({.name = "Inset Lights", .mesh = flush.Take(), .material = inset, .isPaint = true});
    }

    AddFarField(layout, rules, pieces);
    std::erase_if(pieces, [](const SceneryPiece& piece) { return piece.mesh.TriangleCount() == 0; });
    return pieces;
}

}  // namespace
}  // namespace polvera::art::airfield

namespace polvera::art {

std::vector<SceneryPiece> AirportScenery(const TrackLayout& layout) {
    return airfield::Build(layout);
}

}  // namespace polvera::art
