#include "art/car/car_wheel.h"

#include "art/mesh/curve.h"
#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"

namespace polvera::art {
namespace {

/// Turns the lathe's axis, y, onto the axle, +x.
const Mat4 kAxleOut{Vec4(0, -1, 0, 0), Vec4(1, 0, 0, 0), Vec4(0, 0, 1, 0), Vec4(0, 0, 0, 1)};

/// Profiles are (radius, height across the tyre), from the outer face down the outside.
Mesh Tyre(const WheelDesign& wheel, int segments) {
    const float r = wheel.radius, half = wheel.width / 2, bead = wheel.rimRadius - 0.005f;
    Outline profile = CatmullRom<2>(
        {{bead, half - 0.012f}, {Lerp(bead, r, 0.55f), half + 0.004f}, {r - 0.018f, half - 0.008f}, {r, half - 0.03f}},
        2);
    if (segments > 24) {
        for (const float y : {half * 0.3f, -half * 0.3f}) {
            profile.insert(profile.end(),
                           {{r, y + 0.012f}, {r - 0.008f, y + 0.008f}, {r - 0.008f, y - 0.008f}, {r, y - 0.012f}});
        }
    }
    const Outline inner = CatmullRom<2>({{r, -half + 0.03f},
                                         {r - 0.018f, -half + 0.008f},
                                         {Lerp(bead, r, 0.55f), -half - 0.004f},
                                         {bead, -half + 0.012f}},
                                        2);
    profile.insert(profile.end(), inner.begin(), inner.end());
    return Lathe(profile, segments);
}

/// The outer lip, and the barrel seen from inside.
void AddRimBarrel(MeshBuilder& mesh, const WheelDesign& wheel, int segments) {
    const float lip = wheel.rimRadius, half = wheel.width / 2;
    mesh.Add(Lathe({{lip - 0.03f, half - 0.03f},
                    {lip - 0.004f, half - 0.004f},
                    {lip + 0.012f, half - 0.006f},
                    {lip + 0.01f, half - 0.022f},
                    {lip - 0.005f, half - 0.03f}},
                   segments, 60));
    mesh.Add(Lathe({{lip - 0.02f, -half + 0.01f}, {lip - 0.02f, half - 0.03f}}, segments));
}

/// From the hub out to the barrel, rising towards the face: a dished rim.
Mesh Spoke(const WheelDesign& wheel, float twist) {
    const float face = wheel.width / 2 - 0.035f, lip = wheel.rimRadius - 0.02f;
    const auto path = CatmullRom<3>(
        {{0, face - 0.035f, 0.06f}, {twist * 0.5f, face - 0.02f, lip * 0.55f}, {twist, face, lip + 0.005f}}, 2);
    return Sweep(RoundedRectangle({0.034f, 0.026f}, 0.01f, 1), path, {.around = Ends::Closed, .creaseAngle = 60});
}

void AddHub(MeshBuilder& mesh, const WheelDesign& wheel, int spokes, bool hasNuts) {
    const float face = wheel.width / 2 - 0.035f;
    mesh.Add(Lathe(
        CatmullRom<2>({{0, face - 0.02f}, {0.04f, face - 0.022f}, {0.075f, face - 0.04f}, {0.085f, face - 0.07f}}, 3),
        spokes * 3));
    if (!hasNuts) return;
    for (int i = 0; i < 4; ++i) {
        const auto turned = mesh.At({}, Euler(0, 90 * float(i) + 45, 0));
        mesh.Add(Cylinder(0.011f, 0.02f, 6), {0, face - 0.028f, 0.052f});
    }
}

}  // namespace

Mesh CarWheel(const WheelDesign& wheel, int level) {
    const bool isNear = level == 0;
    const int segments = isNear ? 32 : 16;
    MeshBuilder mesh;
    mesh.transform = kAxleOut;
    mesh.part = kTyreRubber;
    mesh.Add(Tyre(wheel, segments));

    mesh.part = kRimMetal;
    AddRimBarrel(mesh, wheel, segments);
    if (isNear) {
        const Mesh spoke = Spoke(wheel, wheel.spokeTwist);
        for (int i = 0; i < wheel.spokes; ++i) {
            const auto turned = mesh.At({}, Euler(0, 360 * float(i) / float(wheel.spokes), 0));
            mesh.Add(spoke);
        }
    } else {
        // Flat spokes over a dark dish that stands for the depth between them.
        const float face = wheel.width / 2 - 0.035f, lip = wheel.rimRadius - 0.02f;
        for (int i = 0; i < wheel.spokes; ++i) {
            const auto turned = mesh.At({}, Euler(0, 360 * float(i) / float(wheel.spokes), 0));
            mesh.Add(Box({0.034f, 0.024f, lip - 0.06f}), {0, face - 0.02f, 0.5f * (lip + 0.06f)});
        }
        mesh.color = Color::Hex(0x3A3B40);
        mesh.Add(Lathe({{0.06f, face - 0.05f}, {lip, face - 0.04f}}, segments));
        mesh.color = kWhite;
    }
    AddHub(mesh, wheel, wheel.spokes, isNear);

    mesh.part = kDiscMetal;
    const float discRadius = wheel.rimRadius - 0.04f;
    mesh.Add(Cylinder(discRadius, 0.022f, isNear ? 24 : 12), {0, -0.02f, 0});
    mesh.color = Color::Hex(0x606066);
    mesh.Add(Cylinder(0.09f, 0.05f, isNear ? 12 : 8), {0, 0.0f, 0});
    Mesh result = mesh.Take();
    result.parts.resize(kWheelPartCount);
    return result;
}

std::vector<MaterialPtr> CarWheelMaterials() {
    const auto tyre = std::make_shared<Material>("tyre", Shader::Glossy, Color::Hex(0x1E1E21));
    tyre->Set("_Smoothness", 0.3f);
    const auto rim = std::make_shared<Material>("rim", Shader::Glossy, Color::Hex(0xC9CCD2));
    rim->Set("_Metallic", 1.0f);
    rim->Set("_Smoothness", 0.85f);
    rim->Set("_TwoSided", 1.0f);
    const auto disc = std::make_shared<Material>("disc", Shader::Glossy, Color::Hex(0x8A8C92));
    disc->Set("_Metallic", 1.0f);
    disc->Set("_Smoothness", 0.55f);
    return {tyre, rim, disc};
}

Mesh BrakeCaliper(const WheelDesign& wheel, float side) {
    const float discRadius = wheel.rimRadius - 0.04f;
    constexpr float kAngle = 40;  // from the top towards the rear
    MeshBuilder mesh;
    const auto placed = mesh.At({side * -0.02f, std::cos(Radians(kAngle)) * (discRadius - 0.025f),
                                 -std::sin(Radians(kAngle)) * (discRadius - 0.025f)},
                                Euler(-kAngle, 0, 0));
    mesh.Add(BevelledBox({0.06f, 0.07f, 0.15f}, 0.018f, 2));
    return mesh.Take();
}

MaterialPtr CaliperMaterial(Color color) {
    const auto caliper = std::make_shared<Material>("caliper", Shader::Glossy, color);
    caliper->Set("_Smoothness", 0.75f);
    return caliper;
}

}  // namespace polvera::art
