#include "art/car/car_spoiler.h"

#include "art/car/car_shape.h"
#include "art/mesh/curve.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"

namespace polvera::art {
namespace {

/// Turns an outline drawn in (rearwards, up) into a solid that spans x.
const Quat kAcross = Euler(0, 90, 0);

/// An upside-down wing section from the leading edge (x 0) back to the trailing edge (x chord), its trailing edge
/// raised by `attack` degrees, so that it presses the car down.
Outline WingSection(float chord, float thickness, float attack) {
    constexpr int kSteps = 10;
    Outline upper, lower;
    for (int i = 0; i <= kSteps; ++i) {
        const float s = float(i) / kSteps;
        const float half =
            5 * thickness *
            (0.2969f * std::sqrt(s) - 0.126f * s - 0.3516f * s * s + 0.2843f * s * s * s - 0.1036f * s * s * s * s);
        const float camber = -0.04f * chord * 4 * s * (1 - s);
        upper.push_back({s * chord, camber + half * chord});
        lower.push_back({s * chord, camber - half * chord});
    }
    Outline section(upper.begin(), upper.end());
    section.insert(section.end(), lower.rbegin() + 1, lower.rend() - 1);
    const float turn = Radians(attack);
    for (Vec2& point : section) {
        point = {point.x * std::cos(turn) - point.y * std::sin(turn),
                 point.x * std::sin(turn) + point.y * std::cos(turn)};
    }
    return section;
}

void AddWing(MeshBuilder& mesh, float span, float height, float forward, float chord, float attack) {
    mesh.Add(Extrude(WingSection(chord, 0.12f, attack), span, 50), {0, height, forward}, kAcross);
}

/// Upright plates at the wing's tips.
void AddEndPlates(MeshBuilder& mesh, float span, float height, float forward, Vec2 size) {
    mesh.part = kSpoilerPlates;
    for (const float side : {-1.0f, 1.0f}) {
        const Outline plate = RoundedRectangle(size, 0.02f, 2);
        mesh.Add(Extrude(plate, 0.008f), {side * (span / 2 + 0.004f), height, forward - size.x / 2 + 0.02f}, kAcross);
    }
    mesh.part = kSpoilerCarbon;
}

void AddStands(MeshBuilder& mesh, float apart, float height, float forward, float chord) {
    mesh.part = kSpoilerPlates;
    for (const float side : {-1.0f, 1.0f}) {
        const Outline stand{{-chord * 0.5f, 0}, {chord * 0.5f, 0}, {chord * 0.3f, height}, {-chord * 0.2f, height}};
        mesh.Add(Extrude(stand, 0.014f), {side * apart / 2, 0, forward - chord * 0.5f}, kAcross);
    }
    mesh.part = kSpoilerCarbon;
}

/// Stands that rise behind the wing and hook over it, holding it from above.
void AddSwanNecks(MeshBuilder& mesh, float apart, float height, float forward, float chord) {
    mesh.part = kSpoilerPlates;
    const auto path = CatmullRom<3>({{0, 0, 0.02f},
                                     {0, height * 0.45f, -0.04f},
                                     {0, height + 0.08f, forward - chord * 0.55f},
                                     {0, height + 0.02f, forward - chord * 0.4f}},
                                    4);
    for (const float side : {-1.0f, 1.0f}) {
        const Mesh neck = Sweep(RoundedRectangle({0.07f, 0.014f}, 0.005f, 1), path, {.creaseAngle = 60}, kRight);
        mesh.Add(neck, {side * apart / 2, 0, 0});
    }
    mesh.part = kSpoilerCarbon;
}

/// A solid of the outline in (rearwards, up), the full metre across.
void AddProfile(MeshBuilder& mesh, const Outline& outline) {
    mesh.Add(Extrude(outline, 1.0f, 35), {}, kAcross);
}

}  // namespace

Mesh CarSpoiler(SpoilerStyle style) {
    MeshBuilder mesh;
    mesh.part = kSpoilerCarbon;
    switch (style) {
        case SpoilerStyle::None: break;
        case SpoilerStyle::Lip:
            AddProfile(mesh, CatmullRom<2>({{-0.03f, 0},
                                            {0.07f, 0.016f},
                                            {0.13f, 0.05f},
                                            {0.145f, 0.045f},
                                            {0.08f, -0.004f},
                                            {-0.03f, -0.012f}},
                                           2));
            break;
        case SpoilerStyle::Ducktail:
            AddProfile(mesh, CatmullRom<2>({{-0.08f, 0.0f},
                                            {0.1f, 0.016f},
                                            {0.22f, 0.06f},
                                            {0.29f, 0.115f},
                                            {0.3f, 0.105f},
                                            {0.22f, 0.012f},
                                            {0.05f, -0.014f},
                                            {-0.08f, -0.014f}},
                                           2));
            break;
        case SpoilerStyle::Wing:
            AddStands(mesh, 0.62f, 0.16f, -0.06f, 0.1f);
            AddWing(mesh, 1.0f, 0.16f, 0.02f, 0.24f, 6);
            AddEndPlates(mesh, 1.0f, 0.13f, -0.02f, {0.22f, 0.09f});
            break;
        case SpoilerStyle::GtWing:
            AddStands(mesh, 0.5f, 0.3f, -0.12f, 0.12f);
            AddWing(mesh, 1.12f, 0.3f, 0.0f, 0.32f, 10);
            AddWing(mesh, 1.12f, 0.34f, -0.22f, 0.12f, 24);
            AddEndPlates(mesh, 1.12f, 0.27f, -0.02f, {0.4f, 0.18f});
            break;
        case SpoilerStyle::SwanNeck:
            AddSwanNecks(mesh, 0.46f, 0.26f, 0.0f, 0.3f);
            AddWing(mesh, 1.08f, 0.24f, 0.0f, 0.3f, 8);
            AddEndPlates(mesh, 1.08f, 0.22f, -0.03f, {0.34f, 0.12f});
            break;
    }
    Mesh result = mesh.Take();
    result.parts.resize(kSpoilerPartCount);
    return result;
}

std::vector<MaterialPtr> CarSpoilerMaterials() {
    const auto carbon = std::make_shared<Material>("carbon", Shader::Glossy, Color::Hex(0x1B1C21));
    carbon->Set("_Smoothness", 0.82f);
    carbon->Set("_TwoSided", 1.0f);
    const auto plates = std::make_shared<Material>("plates", Shader::Glossy, Color::Hex(0x2A2C33));
    plates->Set("_Smoothness", 0.6f);
    plates->Set("_Metallic", 0.5f);
    plates->Set("_TwoSided", 1.0f);
    return {carbon, plates};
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
