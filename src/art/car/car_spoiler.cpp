#include "art/car/car_spoiler.h"

#include "art/car/car_shape.h"
#include "art/mesh/curve.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"
#include "art/texture/generate.h"

namespace polvera::art {
namespace {

/// Turns an outline drawn in (rearwards, up) into a solid that spans x.
const Quat kAcross = Euler(0, 90, 0);

/// An upside-down cambered aerofoil from the leading edge (x 0) back to the trailing edge (x chord), its trailing edge
/// raised by `attack` degrees, so that it presses the car down. Its points crowd at the round nose, as the curvature
/// does, and it ends in a short upturned lip along the trailing edge.
Outline Aerofoil(float chord, float thickness, float camber, float attack) {
    constexpr int kSteps = 16;
    Outline upper, lower;
    for (int i = 0; i <= kSteps; ++i) {
        const float s = 0.5f * (1 - std::cos(std::numbers::pi_v<float> * float(i) / kSteps));
        const float half =
            5 * thickness *
            (0.2969f * std::sqrt(s) - 0.126f * s - 0.3516f * s * s + 0.2843f * s * s * s - 0.1036f * s * s * s * s);
        const float line = -camber * 4 * s * (1 - s) + 0.02f * SmoothStep(0.9f, 1, s);
        upper.push_back(Vec2(s, line + half) * chord);
        lower.push_back(Vec2(s, line - half) * chord);
    }
    upper.back().y += 0.01f * chord;
    Outline section(upper.begin(), upper.end());
    section.insert(section.end(), lower.rbegin(), lower.rend() - 1);
    const float turn = Radians(attack);
    for (Vec2& point : section) {
        point = {point.x * std::cos(turn) - point.y * std::sin(turn),
                 point.x * std::sin(turn) + point.y * std::cos(turn)};
    }
    return section;
}

/// Where the outline's lower (or upper) surface passes `x`.
float SurfaceAt(const Outline& outline, float x, bool isUpper) {
    float found = isUpper ? -1e9f : 1e9f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if ((x < a.x) == (x < b.x)) continue;
        const float y = Lerp(a.y, b.y, InverseLerp(a.x, b.x, x));
        found = isUpper ? std::max(found, y) : std::min(found, y);
    }
    return found;
}

/// A polygon with each corner rounded off by an arc of this radius.
Outline Filleted(const Outline& corners, float radius, int steps = 3) {
    Outline rounded;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 before = corners[(i + corners.size() - 1) % corners.size()], at = corners[i],
                   after = corners[(i + 1) % corners.size()];
        const float cut = std::min({radius, Distance(before, at) / 2, Distance(at, after) / 2});
        const Vec2 from = at + Normalized(before - at) * cut, to = at + Normalized(after - at) * cut;
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / float(steps);
            rounded.push_back(Lerp(Lerp(from, at, t), Lerp(at, to, t), t));
        }
    }
    return rounded;
}

/// A band of this width either side of a curve: a stand seen from the side.
Outline Band(const Outline& middle, float fromWidth, float toWidth) {
    Outline left, right;
    for (std::size_t i = 0; i < middle.size(); ++i) {
        const Vec2 along = Normalized(middle[std::min(i + 1, middle.size() - 1)] - middle[i > 0 ? i - 1 : 0]);
        const Vec2 side{-along.y, along.x};
        const float half = Lerp(fromWidth, toWidth, float(i) / float(middle.size() - 1)) / 2;
        left.push_back(middle[i] + side * half);
        right.push_back(middle[i] - side * half);
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

struct WingPlace {
    /// Of the leading edge: metres behind the mount, and up from the surface.
    float back, height;
    float chord, attack;
    float thickness = 0.13f, camber = 0.05f;

    Outline Section() const {
        Outline section = Aerofoil(chord, thickness, camber, attack);
        for (Vec2& point : section) point += Vec2(back, height);
        return section;
    }
};

/// Spans x from -span / 2 to span / 2.
void AddWing(MeshBuilder& mesh, const WingPlace& wing, float span) {
    mesh.part = kSpoilerCarbon;
    mesh.Add(Extrude(wing.Section(), span, 50), {}, kAcross);
}

/// Upright plates at the tips, as deep as the wings between them and a little more behind.
void AddEndPlates(MeshBuilder& mesh, std::span<const WingPlace> wings, float span) {
    Bounds reach;
    for (const WingPlace& wing : wings) {
        for (const Vec2& point : wing.Section()) reach.Include(Vec3(point, 0));
    }
    const Vec2 low{reach.min.x, reach.min.y}, high{reach.max.x, reach.max.y};
    // Raked forwards at the top, deeper at the back, with its lower front corner cut away.
    const Outline plate = Filleted({{low.x - 0.02f, low.y - 0.012f},
                                    {low.x - 0.035f, high.y + 0.02f},
                                    {high.x + 0.035f, high.y + 0.05f},
                                    {high.x + 0.035f, low.y - 0.07f},
                                    {Lerp(low.x, high.x, 0.45f), low.y - 0.055f}},
                                   0.02f);
    mesh.part = kSpoilerPlates;
    for (const float side : {-1.0f, 1.0f})
        mesh.Add(Extrude(plate, 0.008f, 30), {side * (span / 2 + 0.004f), 0, 0}, kAcross);
}

/// A foot plate where a stand meets the body.
void AddFoot(MeshBuilder& mesh, float x, float from, float to) {
    mesh.Add(BevelledBox({0.05f, 0.012f, to - from}, 0.004f, 1), {x, 0.002f, -(from + to) / 2});
}

/// Two blades `apart` from foot to wing, leaning back, narrowing from the foot to where they are bolted under it.
void AddStands(MeshBuilder& mesh, const WingPlace& wing, float apart) {
    const Outline section = wing.Section();
    const float top = wing.back + wing.chord * 0.35f;
    const float under = SurfaceAt(section, top, false) + 0.004f;
    const float foot = std::max(wing.chord * 0.42f, 0.09f);
    const Outline blade = Filleted({{top - foot * 0.9f, -0.004f},
                                    {top - wing.chord * 0.12f, under},
                                    {top + wing.chord * 0.18f, under},
                                    {top + foot * 0.3f, -0.004f}},
                                   0.012f);
    mesh.part = kSpoilerStands;
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Add(Extrude(blade, 0.014f, 30), {side * apart / 2, 0, 0}, kAcross);
        AddFoot(mesh, side * apart / 2, top - foot * 0.95f, top + foot * 0.35f);
    }
}

/// Stands that rise in front of the wing and hook back over it, holding it from above.
void AddSwanNecks(MeshBuilder& mesh, const WingPlace& wing, float apart) {
    const Outline section = wing.Section();
    const float hook = wing.back + wing.chord * 0.5f;
    const float over = SurfaceAt(section, hook, true);
    const Outline middle = CatmullRom<2>({{wing.back - 0.09f, 0.0f},
                                          {wing.back - 0.07f, over * 0.45f},
                                          {wing.back - 0.01f, over + 0.075f},
                                          {hook - 0.04f, over + 0.06f},
                                          {hook, over + 0.012f}},
                                         4);
    const Outline neck = Band(middle, 0.06f, 0.03f);
    mesh.part = kSpoilerStands;
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Add(Extrude(neck, 0.014f, 30), {side * apart / 2, 0, 0}, kAcross);
        AddFoot(mesh, side * apart / 2, wing.back - 0.13f, wing.back - 0.04f);
    }
}

/// A solid of the outline in (rearwards, up), the full metre across, whose height eases down to a fifth at its ends
/// so that it dies into the body.
void AddTaperedProfile(MeshBuilder& mesh, const Outline& outline) {
    Outline clockwise = outline;
    if (!IsClockwise(clockwise)) std::ranges::reverse(clockwise);
    std::vector<Section> sections;
    constexpr float kEase = 0.09f;
    const float stations[] = {0, 0.01f, 0.025f, 0.045f, 0.07f, kEase, 0.5f};
    std::vector<float> across;
    for (const float at : stations) across.push_back(at - 0.5f);
    for (const float at : stations | std::views::reverse | std::views::drop(1)) across.push_back(0.5f - at);
    for (const float x : across) {
        const float ease = 0.2f + 0.8f * SmoothStep(0, kEase, 0.5f - std::abs(x));
        Section section;
        for (const Vec2& point : clockwise) section.push_back({point.x * Lerp(0.85f, 1, ease), point.y * ease, x});
        sections.push_back(std::move(section));
    }
    mesh.Add(Loft(sections, {.around = Ends::Closed, .hasCaps = true, .creaseAngle = 50}), {}, kAcross);
}

/// Texture coordinates in metres, laid from whichever side each face is seen, for the weave.
Mesh Woven(Mesh mesh) {
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 n = glm::abs(vertex.normal), p = vertex.position;
        vertex.uv = n.x > 0.7f ? Vec2(p.z, p.y) : n.y > n.z ? Vec2(p.x, p.z) : Vec2(p.x, p.y);
    }
    return mesh;
}

/// Two-by-two twill: tows that pass over two and under two, each row a tow further on.
Color Twill(Vec2 uv) {
    constexpr int kTows = 4;
    const int x = int(uv.x * kTows), y = int(uv.y * kTows);
    const bool isWarp = (x + y) % kTows < 2;
    const Vec2 in = glm::fract(uv * float(kTows));
    // Each tow is rounder in the middle of its width and darker where it dips under the next.
    const float across = isWarp ? in.x : in.y, along = isWarp ? in.y : in.x;
    const float shade = 0.72f + 0.28f * std::sin(std::numbers::pi_v<float> * across) -
                        0.1f * (1 - std::sin(std::numbers::pi_v<float> * along));
    const float level = (isWarp ? 1.0f : 0.78f) * shade;
    return {level, level, level, 1};
}

}  // namespace

Mesh CarSpoiler(SpoilerStyle style) {
    MeshBuilder mesh;
    mesh.part = kSpoilerCarbon;
    switch (style) {
        case SpoilerStyle::None: break;
        case SpoilerStyle::Lip:
            AddTaperedProfile(mesh, CatmullRom<2>({{-0.03f, 0},
                                                   {0.07f, 0.014f},
                                                   {0.125f, 0.04f},
                                                   {0.14f, 0.048f},
                                                   {0.145f, 0.04f},
                                                   {0.08f, -0.004f},
                                                   {-0.03f, -0.012f}},
                                                  2));
            break;
        case SpoilerStyle::Ducktail:
            // A deep skirt below, so that it meets a deck that falls away towards the tail.
            AddTaperedProfile(mesh, CatmullRom<2>({{-0.09f, 0.0f},
                                                   {0.08f, 0.012f},
                                                   {0.2f, 0.05f},
                                                   {0.28f, 0.11f},
                                                   {0.3f, 0.118f},
                                                   {0.305f, 0.1f},
                                                   {0.27f, 0.03f},
                                                   {0.2f, -0.025f},
                                                   {0.05f, -0.016f},
                                                   {-0.09f, -0.012f}},
                                                  2));
            break;
        case SpoilerStyle::Wing: {
            const WingPlace wing{.back = -0.02f, .height = 0.17f, .chord = 0.24f, .attack = 7};
            AddStands(mesh, wing, 0.62f);
            AddWing(mesh, wing, 1.0f);
            AddEndPlates(mesh, std::span(&wing, 1), 1.0f);
            break;
        }
        case SpoilerStyle::GtWing: {
            const WingPlace wings[] = {
                {.back = -0.02f, .height = 0.3f, .chord = 0.3f, .attack = 9},
                {.back = 0.24f, .height = 0.372f, .chord = 0.14f, .attack = 30, .thickness = 0.1f}};
            AddStands(mesh, wings[0], 0.5f);
            for (const WingPlace& wing : wings) AddWing(mesh, wing, 1.1f);
            AddEndPlates(mesh, wings, 1.1f);
            break;
        }
        case SpoilerStyle::SwanNeck: {
            const WingPlace wing{.back = 0.04f, .height = 0.24f, .chord = 0.3f, .attack = 8};
            AddSwanNecks(mesh, wing, 0.46f);
            AddWing(mesh, wing, 1.06f);
            AddEndPlates(mesh, std::span(&wing, 1), 1.06f);
            break;
        }
    }
    Mesh result = Woven(mesh.Take());
    result.parts.resize(kSpoilerPartCount);
    return result;
}

std::vector<MaterialPtr> CarSpoilerMaterials() {
    // Tows of about 8 mm.
    const auto weave = GeneratedTexture("Carbon Twill", 32, 32, Twill);
    const auto carbon = std::make_shared<Material>("carbon", Shader::Glossy, Color::Hex(0x50545D), weave);
    carbon->Slot(Material::kMainTexture).scale = Vec2(30);
    carbon->Set("_Smoothness", 0.86f);
    carbon->Set("_TwoSided", 1.0f);
    const auto plates = std::make_shared<Material>("plates", Shader::Glossy, Color::Hex(0x3C3F47), weave);
    plates->Slot(Material::kMainTexture).scale = Vec2(30);
    plates->Set("_Smoothness", 0.7f);
    plates->Set("_TwoSided", 1.0f);
    const auto stands = std::make_shared<Material>("stands", Shader::Glossy, Color::Hex(0x9EA3AC));
    stands->Set("_Metallic", 0.9f);
    stands->Set("_Smoothness", 0.62f);
    return {carbon, plates, stands};
}

float SpoilerSpan(const CarDesign& design) {
    const CarShape shape(design);
    const Vec3 mount = design.spoilerMount;
    const CabinDesign& cabin = design.cabin;
    const bool isOnRoof =
        mount.z > cabin.rearFoot && mount.z < cabin.windscreenFoot && mount.y > design.belt.At(mount.z) + 0.15f;
    const float half =
        isOnRoof ? shape.CabinFootX(mount.z) - cabin.tumblehome : shape.HalfWidth(mount.z) - design.shoulderRadius;
    return std::max(2 * half - 0.06f, 0.5f);
}

}  // namespace polvera::art
