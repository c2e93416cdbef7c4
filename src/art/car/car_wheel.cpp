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

// Heights run from +kHalfWidth at the outer face to -kHalfWidth at the inner one.
constexpr float kHalfWidth = kRimReference.width / 2;
constexpr float kLip = kRimReference.rimRadius;
/// The face of the spokes at the lip, and the hub's radius.
constexpr float kFace = kHalfWidth - 0.035f, kHubRadius = 0.06f, kSpokeEnd = kLip - 0.012f;

constexpr Color kDishShadow = Color::Hex(0x2E2F34);

/// Profiles are (radius, height across the tyre), from the outer face down the outside.
Mesh Tyre(int segments) {
    // The bead starts 5 mm inside kLip, so the tyre's edge is tucked behind the lip that
    // AddRimBarrel draws out to kLip + 0.012.
    const float r = kRimReference.radius, half = kHalfWidth, bead = kLip - 0.005f;
    Outline profile = CatmullRom<2>(
        {{bead, half - 0.012f}, {Lerp(bead, r, 0.55f), half + 0.004f}, {r - 0.018f, half - 0.008f}, {r, half - 0.03f}},
        2);
    // Two grooves, 24 mm wide at the tread and 8 mm deep. Only the near level's 32 segments pass
    // this test; the far level's 12 leave the tread flat.
    if (segments > 24) {
        for (const float y : {half * 0.3f, -half * 0.3f}) {
            profile.insert(profile.end(),
                           {{r, y + 0.012f}, {r - 0.008f, y + 0.008f}, {r - 0.008f, y - 0.008f}, {r, y - 0.012f}});
        }
    }
    // The outer shoulder mirrored and listed in reverse, so that the profile keeps running
    // downwards after the tread.
    const Outline inner = CatmullRom<2>({{r, -half + 0.03f},
                                         {r - 0.018f, -half + 0.008f},
                                         {Lerp(bead, r, 0.55f), -half - 0.004f},
                                         {bead, -half + 0.012f}},
                                        2);
    profile.insert(profile.end(), inner.begin(), inner.end());
    return Lathe(profile, segments);
}

/// The outer lip, the step down to the spokes of a dished rim, and the barrel seen from inside.
void AddRimBarrel(MeshBuilder& mesh, const RimStyle& style, int segments) {
    // The height at which SpokePoint ends at the lip, so the wall inside the lip begins where the
    // spokes land. With a dish of 0.05 it starts 50 mm lower and 20 mm further in than with none,
    // where its first two points meet.
    const float half = kHalfWidth, step = kFace - style.dish;
    mesh.color = style.lip.value_or(style.finish);
    mesh.Add(Lathe({{kLip - 0.03f - style.dish * 0.4f, step + 0.005f},
                    {kLip - 0.03f, half - 0.03f},
                    {kLip - 0.004f, half - 0.004f},
                    {kLip + 0.012f, half - 0.006f},
                    {kLip + 0.01f, half - 0.022f},
                    {kLip - 0.005f, half - 0.03f}},
                   segments, 60));
    mesh.color = Lerp(style.finish, kDishShadow, 0.55f);
    // Listed upwards, against the tyre's order, because this surface is seen from the axle's side.
    mesh.Add(Lathe({{kLip - 0.02f, -half + 0.01f}, {kLip - 0.02f, half - 0.03f}}, segments));
    mesh.color = kWhite;
}

/// Where a spoke passes at a share of its length, 0 at the hub and 1 at the lip, leaning `lean` metres round.
Vec3 SpokePoint(float along, float angle, float lean, float dish) {
    // With no dish the height is kFace - 0.035 at the hub, about kFace - 0.009 halfway and kFace
    // at the lip.
    const float radius = Lerp(kHubRadius, kSpokeEnd, along);
    // Rises from the hub towards the face, then falls into the dish's step.
    const float height = kFace - 0.035f * (1 - along) * (1 - along) - dish * along;
    // Metres round the lip divided by its radius give radians. Squaring the share lets a spoke
    // leave the hub straight: halfway out it has made a quarter of its lean.
    const float turn = angle + lean * along * along / kLip;
    return {radius * std::sin(turn), height, radius * std::cos(turn)};
}

// `from` is the share of the length where the spoke begins, so a prong can start partway out.
Mesh Spoke(const RimStyle& style, float angle, float lean, float from, float width) {
    std::vector<Vec3> path;
    for (int i = 0; i <= 6; ++i) path.push_back(SpokePoint(Lerp(from, 1.0f, float(i) / 6), angle, lean, style.dish));
    Mesh spoke = Sweep(RoundedRectangle({width, style.spokeDepth}, std::min(width, style.spokeDepth) * 0.35f, 1), path,
                       {.around = Ends::Closed, .creaseAngle = 60});
    // A leaning spoke's end turns with it, and its outer corner would reach through the lip into the tyre: it is
    // trimmed to meet the barrel on a circle instead.
    for (Vertex& vertex : spoke.vertices) {
        // The axle is still y here, so x and z hold the distance from it. Scaling both alike keeps
        // the vertex's height and its bearing.
        const Vec2 across{vertex.position.x, vertex.position.z};
        const float radius = Length(across);
        if (radius > kSpokeEnd)
            vertex.position = {across.x * kSpokeEnd / radius, vertex.position.y, across.y * kSpokeEnd / radius};
    }
    return spoke;
}

/// The spokes of one design, each made once and turned into place.
void AddSpokes(MeshBuilder& mesh, const RimStyle& style) {
    const float step = 2 * std::numbers::pi_v<float> / float(style.spokes);
    mesh.color = style.finish;
    for (int i = 0; i < style.spokes; ++i) {
        const float angle = step * float(i);
        // Fork takes precedence over split when a style sets both. A prong starts at 0.45, where
        // it has made only about a fifth of its extra lean (0.45 squared), so it leaves close
        // beside the main spoke and parts from it towards the lip.
        if (style.fork > 0) {
            mesh.Add(Spoke(style, angle, style.twist, 0, style.spokeWidth));
            for (const float side : {-1.0f, 1.0f}) {
                mesh.Add(Spoke(style, angle, style.twist + side * style.fork, 0.45f, style.spokeWidth * 0.6f));
            }
        } else if (style.split > 0) {
            // The pair starts 0.04 radians either side of the angle, about 2.4 mm each way at the
            // hub, and spreads by `split` at the lip.
            for (const float side : {-1.0f, 1.0f}) {
                mesh.Add(
                    Spoke(style, angle + side * 0.04f, style.twist + side * style.split, 0, style.spokeWidth * 0.55f));
            }
        } else {
            mesh.Add(Spoke(style, angle, style.twist, 0, style.spokeWidth));
        }
        // A second set half a step round with the opposite twist, so that the two cross. Ten
        // spokes stand 36 degrees apart, and the laced ones start at 18.
        if (style.laced) mesh.Add(Spoke(style, angle + step / 2, -style.twist, 0, style.spokeWidth));
    }
    mesh.color = kWhite;
}

/// A domed face with round vents: an aero disc.
void AddVentedFace(MeshBuilder& mesh, const RimStyle& style, int segments) {
    mesh.color = style.finish;
    mesh.Add(Lathe(CatmullRom<2>({{0.001f, kFace + 0.004f},
                                  {0.08f, kFace},
                                  {0.14f, kFace - 0.01f},
                                  {kSpokeEnd, kFace - 0.012f - style.dish}},
                                 3),
                   segments));
    // The vents are dark discs set at the face, not holes cut through it.
    mesh.color = kDishShadow;
    const float ring = (kHubRadius + kSpokeEnd) / 2 + 0.012f;
    for (int i = 0; i < style.vents; ++i) {
        const float angle = 360 * float(i) / float(style.vents);
        // Euler takes degrees, unlike SpokePoint's radians. The result of At is kept in a variable
        // so that the turn still holds when the cylinder is added.
        const auto turned = mesh.At({}, Euler(0, angle, 0));
        mesh.Add(Cylinder(0.026f, 0.004f, 12), {0, kFace - 0.004f, ring});
    }
    mesh.color = kWhite;
}

// The dome reaches 0.085, beyond kHubRadius where the spokes begin, and so overlaps their roots.
void AddHub(MeshBuilder& mesh, const RimStyle& style, bool hasNuts) {
    mesh.color = style.finish;
    mesh.Add(
        Lathe(CatmullRom<2>(
                  {{0, kFace - 0.02f}, {0.04f, kFace - 0.022f}, {0.075f, kFace - 0.04f}, {0.085f, kFace - 0.07f}}, 3),
              std::max(style.spokes, 5) * 3));
    mesh.color = kWhite;
    if (!hasNuts) return;
    // Ten spokes get five nuts, six get four. The 36 degree offset puts five nuts midway between
    // five untwisted spokes.
    const int nuts = style.spokes % 5 == 0 ? 5 : 4;
    for (int i = 0; i < nuts; ++i) {
        const auto turned = mesh.At({}, Euler(0, 360 * float(i) / float(nuts) + 36, 0));
        mesh.Add(Cylinder(0.011f, 0.02f, 6), {0, kFace - 0.028f, 0.052f});
    }
}

/// Flat spokes over a dark dish that stands for the depth between them.
void AddFarFace(MeshBuilder& mesh, const RimStyle& style, int segments) {
    mesh.color = kDishShadow;
    mesh.Add(Lathe({{0.06f, kFace - 0.05f}, {kLip, kFace - 0.04f}}, segments));
    mesh.color = style.finish;
    if (style.vents > 0) {
        mesh.Add(Lathe({{0.001f, kFace}, {kSpokeEnd, kFace - 0.012f}}, segments));
    } else {
        // A split or laced style doubles the count: five split spokes become ten narrower bars,
        // evenly spaced. Forks are not drawn at this level.
        const int spokes = style.spokes * (style.laced || style.split > 0 ? 2 : 1);
        const float width = style.spokeWidth * (style.split > 0 ? 0.7f : 1.0f);
        // Straight from the hub to where the near level's spoke meets the lip, so that a twist stays a twist.
        const Vec3 inner = SpokePoint(0, 0, style.twist, 0), outer = SpokePoint(1, 0, style.twist, 0);
        // The inner point has no turn yet, so its x is 0 and the bar leans by the angle of the
        // straight line to the outer point. Without twist that angle is 0.
        const float length = Distance(inner, outer), lean = Degrees(std::atan2(outer.x - inner.x, outer.z - inner.z));
        for (int i = 0; i < spokes; ++i) {
            // Every second bar of a laced style leans the other way, as the near level's second
            // set does.
            const float sign = style.laced && i % 2 == 1 ? -1.0f : 1.0f;
            const auto turned = mesh.At({}, Euler(0, 360 * float(i) / float(spokes), 0));
            const auto leaning = mesh.At({sign * inner.x, 0, inner.z}, Euler(0, sign * lean, 0));
            mesh.Add(Box({width, 0.024f, length}), {0, kFace - 0.02f - style.dish / 2, length / 2});
        }
    }
    mesh.color = kWhite;
}

}  // namespace

RimStyle RimStyle::FromData(const DataNode& data) {
    data.AllowOnly({"spokes", "twist", "split", "fork", "laced", "spokeWidth", "spokeDepth", "dish", "vents", "finish",
                    "lip", "metallic", "smoothness"});
    RimStyle style;
    data.Read("spokes", style.spokes);
    data.Read("twist", style.twist);
    data.Read("split", style.split);
    data.Read("fork", style.fork);
    data.Read("laced", style.laced);
    data.Read("spokeWidth", style.spokeWidth);
    data.Read("spokeDepth", style.spokeDepth);
    data.Read("dish", style.dish);
    data.Read("vents", style.vents);
    data.Read("finish", style.finish);
    // Left unset without the key, in which case AddRimBarrel gives the lip the spokes' finish.
    if (data.Has("lip")) style.lip = data["lip"].As<Color>();
    data.Read("metallic", style.metallic);
    data.Read("smoothness", style.smoothness);
    if (style.spokes < 3) data["spokes"].Fail("expected 3 or more");
    // Both ends are accepted. The dish lowers the spokes' ends and the wall inside the lip
    // together.
    if (style.dish < 0 || style.dish > 0.06f) data["dish"].Fail("expected 0 to 0.06 m");
    return style;
}

// Only the count and the twist come from the design; the rest keeps RimStyle's defaults.
RimStyle RimStyle::FromDesign(const WheelDesign& design) {
    return {.spokes = design.spokes, .twist = design.spokeTwist};
}

Mesh CarWheel(const RimStyle& style, int level) {
    const bool isNear = level == 0;
    const int segments = isNear ? 32 : 12;
    MeshBuilder mesh;
    // Must be set before the first Add, since it applies to pieces as they go in.
    mesh.transform = kAxleOut;
    mesh.part = kTyreRubber;
    mesh.Add(Tyre(segments));

    mesh.part = kRimMetal;
    AddRimBarrel(mesh, style, segments);
    if (!isNear) {
        AddFarFace(mesh, style, segments);
    } else if (style.vents > 0) {
        // A style with vents draws no spokes; its spoke count still shapes the hub.
        AddVentedFace(mesh, style, segments);
    } else {
        AddSpokes(mesh, style);
    }
    AddHub(mesh, style, isNear);

    mesh.part = kDiscMetal;
    // BrakeCaliper takes the same 0.04 off its rim radius and the same 0.02 inboard, so the two
    // must change together.
    const float discRadius = kLip - 0.04f;
    mesh.Add(Cylinder(discRadius, 0.022f, isNear ? 24 : 12), {0, -0.02f, 0});
    mesh.color = Color::Hex(0x606066);
    mesh.Add(Cylinder(0.09f, 0.05f, isNear ? 12 : 8), {0, 0.0f, 0});
    Mesh result = mesh.Take();
    // Keeps the part list at its full length, to pair with the materials from CarWheelMaterials.
    result.parts.resize(kWheelPartCount);
    return result;
}

std::vector<MaterialPtr> CarWheelMaterials(const RimStyle& style) {
    const auto tyre = std::make_shared<Material>("tyre", Shader::Glossy, Color::Hex(0x1E1E21));
    tyre->Set("_Smoothness", 0.3f);
    // The vertex colours carry the rim's finish, so that a lip can differ from its spokes.
    const auto rim = std::make_shared<Material>("rim", Shader::Glossy, kWhite);
    rim->Set("_Metallic", style.metallic);
    rim->Set("_Smoothness", style.smoothness);
    rim->Set("_TwoSided", 1.0f);
    const auto disc = std::make_shared<Material>("disc", Shader::Glossy, Color::Hex(0x8A8C92));
    disc->Set("_Metallic", 1.0f);
    disc->Set("_Smoothness", 0.55f);
    // The order must follow the part indices that CarWheel assigns.
    return {tyre, rim, disc};
}

// x is the axle, so it takes the width, while y and z share one factor to keep the wheel round.
// The rim scales with the tyre: a radius 10% over the reference makes both 1.1 times as large.
Vec3 WheelScale(const WheelDesign& design) {
    const float across = design.radius / kRimReference.radius;
    return {design.width / kRimReference.width, across, across};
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
