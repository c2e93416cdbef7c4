/*
 * Builds the backdrop from meshes generated in code. OnRoad turns a distance and a sideways offset
 * into a point on the bend, and AlongRoad sweeps a profile through such points, so the road, its
 * paint and its barriers share one curve. BuildShowcaseScenery gives each large mesh its own
 * material and child of the root, has AddProps scatter the trees, lamps, towers and hills, and
 * batches everything as its last step.
 */
#include "scenes/showcase/showcase_scenery.h"

#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"
#include "art/noise.h"
#include "art/scenery/trees.h"
#include "art/texture/effects.h"
#include "art/texture/ground.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/static_batch.h"

namespace polvera {
namespace {

using namespace art;

constexpr float kHalfRoad = 9;

/// The road bends away to the left, `offset` metres right of its middle.
Vec3 OnRoad(float distance, float offset = 0) {
    // The bend's centre lies 110 to the left of the start, so distance 0 gives (offset, 0, 0). At
    // distance 110 the angle is 1 radian and the middle of the road is near (-50.6, 0, 92.6).
    // Distance is measured along the middle, so props further right stand further apart.
    constexpr float kBendRadius = 110;
    const float angle = distance / kBendRadius;
    return Vec3(std::cos(angle), 0, std::sin(angle)) * (kBendRadius + offset) - kRight * kBendRadius;
}

Mesh AlongRoad(const Outline& profile, float from = -20, float to = 220) {
    std::vector<Vec3> path;
    // A point every 2 metres, the end included: a range shorter than 2 would leave a single point
    // and nothing to sweep between.
    for (float distance = from; distance <= to; distance += 2) path.push_back(OnRoad(distance));
    return Sweep(profile, path);
}

Mesh Markings() {
    MeshBuilder paint;
    for (const float side : {-1.0f, 1.0f}) {
        const float edge = side * (kHalfRoad - 1.4f), kerb = side * (kHalfRoad - 0.5f);
        // Set again for each side, because the kerb loop below leaves its own colour behind.
        paint.color = Color::Hex(0xDDDBD2);
        paint.Add(AlongRoad({{edge - 0.1f, 0}, {edge + 0.1f, 0}}));
        for (float z = -12; z < 160; z += 8)
            paint.Add(AlongRoad({{side * 3 - 0.08f, 0}, {side * 3 + 0.08f, 0}}, z, z + 4));
        for (int i = -4; i < 70; ++i) {
            // Comparing with 0 keeps the stripes alternating for negative i too, where -3 % 2 is
            // -1.
            paint.color = Color::Hex(i % 2 == 0 ? 0xD8362A : 0xE8E6DE);
            paint.Add(
                AlongRoad({{kerb - 0.5f, 0}, {kerb, 0.06f}, {kerb + 0.5f, 0.06f}}, 2 * float(i), 2 * float(i + 1)));
        }
    }
    return paint.Take();
}

Mesh Barriers() {
    const Outline profile{{-0.4f, 0}, {-0.15f, 0.3f}, {-0.12f, 0.9f}, {0.12f, 0.9f}, {0.15f, 0.3f}, {0.4f, 0}};
    MeshBuilder barriers;
    for (const float offset : {-kHalfRoad - 3, kHalfRoad + 3}) {
        Outline moved = profile;
        for (Vec2& point : moved) point.x += offset;
        barriers.Add(AlongRoad(moved));
    }
    // The shade follows height above the road, which lies at y 0: 0.7 at the foot, 0.97 at the
    // top.
    return Shaded(BoxMapped(barriers.Take(), 4), [](const Vertex& vertex) { return Lerp(0.7f, 1, vertex.position.y); });
}

Mesh TyreMarks() {
    MeshBuilder marks;
    // Two pairs of loops, the radii in each 1.4 apart. Every loop is narrowed and pushed back by
    // 0.45 of its radius, so the smallest runs from z -2.31 to 6.09.
    for (const float radius : {4.2f, 5.6f, 9.0f, 10.4f}) {
        std::vector<Vec3> path;
        for (const Vec2& point : Circle(radius, 64))
            path.emplace_back(point.x * 0.7f - 0.4f, 0, point.y + radius * 0.45f);
        marks.Add(Sweep({{-0.14f, 0}, {0.14f, 0}}, path, {.along = Ends::Closed, .repeatLength = 4}));
    }
    return marks.Take();
}

Mesh Tree() {
    return art::Conifer({.trunkRadius = 0.18f,
                         .trunkHeight = 2,
                         .needles = Color::Hex(0x3F6B3A),
                         .tierRadius = 2,
                         .tierRadiusLoss = 0.42f,
                         .tierHeight = 2.8f,
                         .tierHeightLoss = 0.2f,
                         .firstTier = 2.7f,
                         .tierRise = 1.25f,
                         .shadeAtFoot = 0.85f,
                         .shadePerMetre = 0.2f});
}

Mesh Lamp() {
    const auto pole = CatmullRom<3>({{0, 0, 0}, {0, 6, 0}, {-0.5f, 7.6f, 0}, {-2.4f, 8, 0}}, 4);
    MeshBuilder lamp;
    lamp.color = Color::Hex(0x565C66);
    lamp.Add(Sweep(Circle(0.09f, 6), pole, {.around = Ends::Closed, .creaseAngle = 70}, kForward));
    lamp.Add(BevelledBox({1, 0.16f, 0.36f}, 0.05f), pole.back());
    return lamp.Take();
}

Mesh Tower(Vec3 size) {
    MeshBuilder tower;
    tower.color = Color::Hex(0x39506B);
    tower.Add(Box(size), {0, size.y / 2, 0});
    tower.color = Color::Hex(0xA9A59E);
    // Bands are counted down from the roof, so the top one always sits at the roof line whatever
    // the height. They stand 0.2 proud of the walls, which keeps their faces from coinciding.
    for (float y = size.y; y > 0; y -= 4) tower.Add(Box({size.x + 0.4f, 1.4f, size.z + 0.4f}), {0, y, 0});
    return tower.Take();
}

Mesh Hills() {
    const Mesh hills = Grid(90, 8, [](Vec2 uv) {
        // A fan 70 degrees to either side of forward. The height is scaled by uv.y, so the near
        // edge lies flat at 0 and the far edge rises most: noise of 0.5 there gives 190 * 0.25 =
        // 47.5.
        const Vec3 ground = Euler(0, Lerp(-70, 70, uv.x), 0) * kForward * Lerp(330, 620, uv.y);
        return ground + kUp * (uv.y * 190 * Square(FractalNoise(Vec2(ground.x, ground.z) / 170.0f, 3, 7)));
    });
    return Tinted(hills, [](const Vertex&) { return Color::Hex(0x4F6656); });
}

void AddProps(SceneObject& root) {
    const auto material = std::make_shared<Material>("Props", Shader::Lit);
    const auto place = [&](const std::shared_ptr<Mesh>& mesh, Vec3 position, float yaw = 0, float scale = 1) {
        SceneObject& prop = root.AddChild("Prop");
        prop.transform.SetPose(position, Euler(0, yaw, 0));
        prop.transform.SetLocalScale(Vec3(scale));
        prop.Add<MeshRenderer>(mesh, material);
    };
    // A fixed seed, drawn from in order by the trees and then the towers: one more draw among the
    // trees shifts everything after it.
    Random random(3);
    const auto tree = std::make_shared<Mesh>(Tree()), lamp = std::make_shared<Mesh>(Lamp());
    for (int i = 0; i < 130; ++i) {
        // Every third tree goes to the left. Offsets start at 17 to clear the barriers at 12 and
        // the lamps at 13.
        const float distance = random.Range(14, 170), offset = random.Range(17, 42) * (i % 3 == 0 ? -1.0f : 1.0f);
        place(tree, OnRoad(distance, offset), float(i) * 37, random.Range(0.7f, 1.3f));
    }
    for (float distance = 18; distance < 170; distance += 18) {
        // The road turns by about 0.52 degrees a metre, so half a degree a metre keeps each lamp's
        // arm reaching across it.
        place(lamp, OnRoad(distance, kHalfRoad + 4), -distance / 2);
    }
    for (int i = 0; i < 22; ++i) {
        const Vec3 size{random.Range(14, 24), random.Range(20, 66), 18};
        place(std::make_shared<Mesh>(Tower(size)), {float(i) * 13 - 170, 0, random.Range(230, 320)}, 25);
    }
    place(std::make_shared<Mesh>(Hills()), {});
}

}  // namespace

void BuildShowcaseScenery(SceneObject& root) {
    const auto add = [&](const char* name, Mesh mesh, Shader shader, Color color,
                         std::shared_ptr<Texture> texture = nullptr) -> Material& {
        const auto material = std::make_shared<Material>(name, shader, color, std::move(texture));
        root.AddChild(name).Add<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), material);
        return *material;
    };
    // Squaring uv.y packs the rows close to the camera: the first is about 2 metres deep, the last
    // about 68. The land lies 0.1 below the road so that the two never share a plane.
    const Mesh land = Grid(28, 16, [](Vec2 uv) { return Vec3(uv.x * 1000 - 500, -0.1f, Square(uv.y) * 560 - 20); });
    add("Grass", BoxMapped(land, 6), Shader::Lit, kWhite, GrassTexture());
    add("Road", BoxMapped(AlongRoad({{-kHalfRoad, 0}, {kHalfRoad, 0}}), 2.5f), Shader::Lit, kWhite, AsphaltTexture());
    add("Barriers", Barriers(), Shader::Lit, kWhite, ConcreteTexture());
    // The paint and the tyre marks lie in the plane of the road, so their depth biases set the
    // layering: 1 for paint, 2 for the marks.
    add("Markings", Markings(), Shader::Lit, kWhite).Set("_DepthBias", 1.0f);
    add("Tyre Marks", TyreMarks(), Shader::Blended, kBlack.WithAlpha(0.5f), TyreMarkTexture()).Set("_DepthBias", 2.0f);
    AddProps(root);
    BatchStatic(root);
}

}  // namespace polvera
