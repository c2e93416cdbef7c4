#include "art/car/car_body.h"
#include "art/car/car_shape.h"
#include "art/mesh/finish.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"

// What sits on the shell: bumpers, lamps, grille, plates, trim strips, shut lines, mirrors and tail pipes.
namespace polvera::art {
namespace {

/// Shut lines stand this far off the paint, so that they never flicker into it.
constexpr float kLineLift = 0.002f;
constexpr float kLineWidth = 0.006f;

/// A thin dark strip along points on the skin, each lifted along its own outward direction.
void AddLine(MeshBuilder& mesh, const std::vector<Vec3>& points, const std::vector<Vec3>& outward) {
    const auto saved = mesh.part;
    mesh.part = kTrim;
    const auto across = [&](std::size_t i) {
        const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        return Normalized(Cross(outward[i], along)) * (kLineWidth / 2);
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 a = points[i] + outward[i] * kLineLift, b = points[i + 1] + outward[i + 1] * kLineLift;
        const Vec3 halfA = across(i), halfB = across(i + 1);
        // Wound to face along `outward` whichever way the line runs.
        if (Dot(Cross(b - a, halfA), outward[i]) > 0) {
            mesh.Quad(a - halfA, b - halfB, b + halfB, a + halfA);
        } else {
            mesh.Quad(a + halfA, b + halfB, b - halfB, a - halfA);
        }
    }
    mesh.part = saved;
}

/// Down the side at one z, from under the shoulder to the lower edge.
void AddDoorLine(MeshBuilder& mesh, const CarShape& shape, float z) {
    std::vector<Vec3> points, outward;
    for (int i = 0; i <= 12; ++i) {
        const float t = 0.05f + 0.93f * float(i) / 12;
        points.push_back(shape.SidePoint(z, t));
        const Vec3 along = shape.SidePoint(z, t + 0.01f) - shape.SidePoint(z, t - 0.01f);
        outward.push_back(Normalized(Cross(kForward, along)));
    }
    AddLine(mesh, points, outward);
}

/// Along the top at one x, between two stations.
void AddTopLine(MeshBuilder& mesh, const CarShape& shape, float x, float from, float to) {
    std::vector<Vec3> points, outward;
    for (int i = 0; i <= 16; ++i) {
        const float z = Lerp(from, to, float(i) / 16);
        points.push_back({x, shape.TopAt(z, x), z});
        outward.push_back(kUp);
    }
    AddLine(mesh, points, outward);
}

/// Across the top at one z, from the middle to a little short of the shoulder.
void AddCrossLine(MeshBuilder& mesh, const CarShape& shape, float z, float toX) {
    std::vector<Vec3> points, outward;
    for (int i = 0; i <= 10; ++i) {
        const float x = toX * float(i) / 10;
        points.push_back({x, shape.TopAt(z, x), z});
        outward.push_back(kUp);
    }
    AddLine(mesh, points, outward);
}

void AddShutLines(MeshBuilder& mesh, const CarShape& shape) {
    const CarDesign& design = shape.design;
    MeshBuilder half;
    AddDoorLine(half, shape, design.doorLines.x);
    AddDoorLine(half, shape, design.doorLines.y);
    const float bonnetX = shape.HalfWidth(design.bonnetLine) - design.shoulderRadius - 0.015f;
    AddTopLine(half, shape, bonnetX, design.bonnetLine, shape.Front() - 0.04f);
    AddCrossLine(half, shape, design.bonnetLine, bonnetX);
    const float hatch = design.cabin.rearFoot - 0.03f;
    AddCrossLine(half, shape, hatch, shape.CabinFootX(hatch));
    mesh.Add(WithMirrorImage(half.Take()));
}

/// A bumper round one corner: across the end from the middle and back along the side by `wrap`.
void AddBumper(MeshBuilder& mesh, const CarShape& shape, Vec2 heightAndDepth, float endZ, float wrap) {
    const float direction = endZ > 0 ? 1.0f : -1.0f;
    const float y = heightAndDepth.x, depth = heightAndDepth.y;
    std::vector<Vec3> path;
    const float offset = depth * 0.35f;
    // Across the end it follows the skin in plan, measured a little above the end's lower edge where it hangs below.
    const float cornerX = shape.HalfWidth(endZ) - 0.05f;
    const float skinY = std::max(y, shape.design.bottom.At(endZ) + 0.03f);
    for (int i = 0; i <= 4; ++i) {
        const float x = cornerX * 0.96f * float(i) / 4;
        const float z = i == 4 ? endZ : shape.SkinZ(x, skinY, direction > 0);
        path.push_back({x, y, (direction > 0 ? std::min(z, endZ) : std::max(z, endZ)) + direction * offset});
    }
    for (int i = 1; i <= 6; ++i) {
        const float z = endZ - direction * wrap * Square(float(i) / 6);
        path.push_back({shape.SidePoint(z, 0.85f).x + offset, y, z});
    }
    if (direction > 0) std::ranges::reverse(path);
    // A painted bumper is a cover, deeper than a black rubbing bar.
    const Outline profile = RoundedRectangle({depth, shape.design.paintedBumpers ? 0.17f : 0.13f}, 0.03f, 1);
    mesh.part = shape.design.paintedBumpers ? kPaint : kTrim;
    mesh.Add(WithMirrorImage(Sweep(profile, path, {.around = Ends::Closed, .hasCaps = true, .creaseAngle = 50})));
}

/// A pose on the skin of the car's front or back: at a point of it, its z turned out of the skin.
struct SkinPlace {
    Vec3 position;
    Quat rotation;
};

SkinPlace PlaceOnSkin(const CarShape& shape, Vec2 at, bool isFront) {
    constexpr float kAcross = 0.025f, kMostSlope = 2.5f;
    const float z = shape.SkinZ(at.x, at.y, isFront);
    const float slopeX =
        (shape.SkinZ(at.x + kAcross, at.y, isFront) - shape.SkinZ(at.x - kAcross, at.y, isFront)) / (2 * kAcross);
    const float slopeY =
        (shape.SkinZ(at.x, at.y + kAcross, isFront) - shape.SkinZ(at.x, at.y - kAcross, isFront)) / (2 * kAcross);
    const float out = isFront ? 1.0f : -1.0f;
    const Vec3 normal =
        Normalized(Vec3(-Clamp(slopeX, -kMostSlope, kMostSlope), -Clamp(slopeY, -kMostSlope, kMostSlope), 1.0f) * out);
    return {{at.x, at.y, z}, LookRotation(normal, kUp)};
}

/// Whether its corners are as round as it is small.
bool IsRound(const Patch& patch) {
    return patch.radius >= std::min(patch.size.x, patch.size.y) / 2 - 1e-4f;
}

/// A flat lamp or badge: a rounded slab facing along z, or a disc facing along y.
Mesh Slab(const Patch& patch, float depth) {
    if (IsRound(patch)) {
        return Cylinder(std::min(patch.size.x, patch.size.y) / 2, depth, 14);
    }
    return BevelledBox({patch.size.x, patch.size.y, depth}, std::min(patch.radius, depth / 2));
}

/// A piece laid on the skin of one end at (x, y) and, for a pair, at (-x, y): its z out of the skin, its middle
/// `lift` out from it.
void AddOnSkin(MeshBuilder& mesh, const CarShape& shape, const Mesh& piece, Vec2 at, bool isFront, float lift,
               bool isPair, Quat turn = {}) {
    for (const float sign : isPair ? std::vector{1.0f, -1.0f} : std::vector{1.0f}) {
        const SkinPlace place = PlaceOnSkin(shape, {sign * at.x, at.y}, isFront);
        mesh.Add(piece, place.position + place.rotation * Vec3(0, 0, lift), place.rotation * turn);
    }
}

/// A patch as the lamps it holds side by side.
std::vector<Patch> LampsOf(const Patch& patch) {
    if (patch.count == 1) return {patch};
    constexpr float kBetween = 0.02f;
    std::vector<Patch> lamps;
    const float width = (patch.size.x - kBetween * float(patch.count - 1)) / float(patch.count);
    for (int i = 0; i < patch.count; ++i) {
        Patch lamp = patch;
        lamp.size.x = width;
        lamp.center.x = patch.center.x - patch.size.x / 2 + width / 2 + float(i) * (width + kBetween);
        lamps.push_back(lamp);
    }
    return lamps;
}

/// What a disc needs to face along z.
const Quat kDiscFacing = Euler(90, 0, 0);

void AddSlab(MeshBuilder& mesh, const CarShape& shape, const Patch& patch, bool isFront, float lift, float depth,
             bool isPair) {
    AddOnSkin(mesh, shape, Slab(patch, depth), patch.center, isFront, lift, isPair,
              IsRound(patch) ? kDiscFacing : Quat());
}

void AddLamps(MeshBuilder& mesh, const CarShape& shape) {
    const CarDesign& design = shape.design;
    for (const Patch& lamp : LampsOf(design.headlight)) {
        mesh.part = kChrome;
        Patch bezel = lamp;
        bezel.size += Vec2(0.03f);
        bezel.radius += lamp.radius > 0 ? 0.015f : 0;
        AddSlab(mesh, shape, bezel, true, 0, 0.03f, true);
        mesh.part = kHeadLamp;
        AddSlab(mesh, shape, lamp, true, 0.012f, 0.02f, true);
    }
    // A single lamp is a pair behind one lens: main beam outboard, dipped inboard.
    if (design.headlight.count == 1 && !IsRound(design.headlight)) {
        mesh.part = kChrome;
        AddOnSkin(mesh, shape, Box({0.012f, design.headlight.size.y, 0.012f}), design.headlight.center, true, 0.024f,
                  true);
    }

    if (design.tailPanel) {
        mesh.part = kTrim;
        Patch surround = design.taillight;
        surround.size += Vec2(0.03f);
        surround.center.x = 0;
        // Never wider than the tail's flat, so that its ends do not stand off the rounded corners.
        const float flat = 2 * (shape.HalfWidth(shape.Rear()) - design.shoulderRadius - 0.02f);
        surround.size.x = std::min(2 * design.taillight.center.x + design.taillight.size.x + 0.03f, flat);
        surround.count = 1;
        AddSlab(mesh, shape, surround, false, 0, 0.03f, false);
    }
    for (const Patch& lamp : LampsOf(design.taillight)) {
        mesh.part = kBrakeLamp;
        AddSlab(mesh, shape, lamp, false, 0.012f, 0.02f, true);
        if (IsRound(lamp) || lamp.size.y < 0.09f) continue;
        // Ribs across each lens, so that the lamps read as lamps from a chase camera's distance; a slim one reads
        // without.
        mesh.part = kTrim;
        for (const float at : {-1.0f / 6, 1.0f / 6}) {
            AddOnSkin(mesh, shape, Box({lamp.size.x - 0.03f, 0.008f, 0.006f}),
                      {lamp.center.x, lamp.center.y + at * lamp.size.y}, false, 0.022f, true);
        }
    }
    if (design.taillightBar) {
        mesh.part = kBrakeLamp;
        Patch bar = design.taillight;
        bar.count = 1;
        bar.center.x = 0;
        bar.size = {2 * (design.taillight.center.x - design.taillight.size.x / 2) - 0.2f,
                    std::min(0.035f, design.taillight.size.y * 0.4f)};
        bar.radius = std::min(bar.radius, bar.size.y / 2 - 0.001f);
        AddSlab(mesh, shape, bar, false, 0.01f, 0.02f, false);
    }
    // The indicator and reversing lamp inboard of each tail lamp.
    mesh.part = kHeadLamp;
    mesh.color = Color::Hex(0xFF9A2A);
    Patch indicator = design.taillight;
    indicator.size.x = 0.07f;
    indicator.radius = std::min(indicator.radius, 0.02f);
    indicator.count = 1;
    indicator.center.x = design.taillight.center.x - design.taillight.size.x / 2 - 0.045f;
    AddSlab(mesh, shape, indicator, false, 0.012f, 0.02f, true);
    mesh.color = kWhite;
}

void AddGrilleAndPlates(MeshBuilder& mesh, const CarShape& shape) {
    const CarDesign& design = shape.design;
    mesh.part = kWell;
    AddSlab(mesh, shape, design.grille, true, 0, 0.02f, false);
    mesh.part = kChrome;
    const int slats = design.grilleSlats, bars = design.grilleBars;
    for (int i = 0; i < slats; ++i) {
        const float y = design.grille.center.y + design.grille.size.y * ((float(i) + 0.5f) / float(slats) - 0.5f);
        AddOnSkin(mesh, shape, BevelledBox({design.grille.size.x - 0.02f, 0.012f, 0.012f}, 0.004f), {0, y}, true,
                  0.015f, false);
    }
    // Bars stand a little behind the slats, so that where they cross the slats stay whole.
    const Mesh bar = Box({0.01f, design.grille.size.y - 0.02f, 0.01f});
    for (int i = 0; i < bars; ++i) {
        const float x = design.grille.size.x * ((float(i) + 0.5f) / float(bars) - 0.5f);
        AddOnSkin(mesh, shape, bar, {x, design.grille.center.y}, true, 0.011f, false);
    }
    mesh.part = kHeadLamp;
    mesh.color = Color::Hex(0xE8E8E0);
    const Mesh plate =
        BevelledBox({design.plate.size.x, design.plate.size.y, 0.01f}, std::min(design.plate.radius, 0.005f));
    mesh.Add(plate, {0, design.plate.center.y, shape.Front() + 0.06f + design.frontBumper.y * 0.35f});
    Patch rearPlate = design.plate;
    rearPlate.center.y = design.taillight.center.y - design.taillight.size.y / 2 - design.plate.size.y / 2 - 0.04f;
    AddSlab(mesh, shape, rearPlate, false, 0, 0.015f, false);
    mesh.color = kWhite;
}

/// Black fins under the rear bumper, between the tail pipes' places.
void AddDiffuser(MeshBuilder& mesh, const CarShape& shape) {
    const CarDesign& design = shape.design;
    if (!design.diffuser) return;
    const float rear = shape.Rear(), width = shape.HalfWidth(rear) * 1.3f;
    const bool isTall = design.diffuserTop > 0;
    const float top = isTall ? design.diffuserTop : design.rearBumper.x - 0.07f;
    // A tall one drops to the floor ahead of the tail and reaches out behind the bumper, with a black valance behind
    // its fins.
    const float bottom = isTall ? design.bottom.At(rear + 0.45f) + 0.02f : design.bottom.At(rear) - 0.04f;
    const float reach = isTall ? 0.12f : 0;
    mesh.part = kTrim;
    mesh.Add(BevelledBox({width, 0.025f, 0.4f + reach}, 0.008f), {0, bottom + 0.01f, rear + 0.16f - 0.5f * reach});
    if (isTall) {
        const float valanceTop = design.rearBumper.x - 0.06f;
        mesh.Add(Box({width, valanceTop - bottom, 0.04f}), {0, 0.5f * (valanceTop + bottom), rear + 0.04f});
    }
    const int fins = design.diffuserFins;
    for (int i = 0; i < fins; ++i) {
        const float x = fins == 1 ? 0 : (float(i) / float(fins - 1) - 0.5f) * width * 0.73f;
        // A tall diffuser's fins stand proud of the tail, the outer ones shorter as the bumper rounds away.
        const float fall = isTall ? 0.06f * Square(2 * x / width) : 0;
        const float finTop = top - fall;
        mesh.Add(Box({0.014f, finTop - bottom, 0.3f + reach}),
                 {x, 0.5f * (finTop + bottom), rear + 0.1f - 0.5f * reach});
    }
}

/// Where the side skin stands at height y of station z, for a y between the shoulder and the lower edge.
Vec3 SkinPointAt(const CarShape& shape, float z, float y) {
    const float top = shape.design.belt.At(z) - shape.design.shoulderRadius;
    return shape.SidePoint(z, InverseLerp(top, shape.LowerEdge(z), y));
}

/// A bolt-on fender round each wheel opening: a band that rises off the skin and stands out to a square lip over the
/// tyre, held on by bolts along it.
void AddOverFenders(MeshBuilder& mesh, const CarShape& shape) {
    const CarDesign& design = shape.design;
    const float out = design.arches.overFender.x, band = design.arches.overFender.y;
    if (out <= 0 || band <= 0) return;
    constexpr float kRoundness = 2.6f;
    constexpr int kSteps = 12, kBolts = 3;
    const float half = design.arches.halfLength, crown = design.wheels.radius * 2 + design.arches.gap;
    MeshBuilder sides;
    for (const float axle : {design.wheels.frontAxle, design.wheels.rearAxle}) {
        std::vector<Section> sections;
        std::vector<Vec3> bolts, seam;
        for (int i = 0; i <= kSteps; ++i) {
            // Round the opening's superellipse from its rear foot over the crown to its front foot, stopping where
            // the sill's skirt or the bumper takes over.
            constexpr float kFoot = 8;
            const float angle = Radians(kFoot + (180 - 2 * kFoot) * float(i) / kSteps);
            const float c = std::cos(angle), s = std::sin(angle);
            const float along = -(c < 0 ? -1.0f : 1.0f) * std::pow(std::abs(c), 2 / kRoundness);
            const float up = std::pow(s, 2 / kRoundness);
            const float z = axle + half * along, bottom = design.bottom.At(z);
            const float height = crown - bottom, y = bottom + height * up;
            // Out from the opening in the side's plane, along the superellipse's normal.
            const Vec2 normal =
                Normalized(Vec2(std::pow(std::abs(along), kRoundness - 1) * (along < 0 ? -1.0f : 1.0f) / half,
                                std::pow(up, kRoundness - 1) / height));
            const Vec2 lip{z, y}, outer = lip + normal * band, ridge = lip + normal * 0.035f;
            const float lipX = SkinPointAt(shape, lip.x, std::max(lip.y, bottom + 0.005f)).x;
            const float outerX = SkinPointAt(shape, outer.x, std::max(outer.y, design.bottom.At(outer.x) + 0.005f)).x;
            const float ridgeX = Lerp(lipX, outerX, 0.035f / band);
            // Clockwise round the inside, looking from the rear foot towards the front one.
            sections.push_back({
                {lipX, lip.y, lip.x},
                {lipX + out, lip.y, lip.x},
                {ridgeX + out, ridge.y, ridge.x},
                {outerX - 0.006f, outer.y, outer.x},
            });
            if (i > 0 && i < kSteps && i % (kSteps / (kBolts + 1)) == 0) {
                const Vec2 at = lip + normal * 0.018f;
                bolts.push_back({lipX + out + 0.002f, at.y, at.x});
            }
            seam.push_back({outerX - 0.004f, outer.y, outer.x});
        }
        sides.part = kPaint;
        sides.Add(Loft(sections, {.around = Ends::Closed, .hasCaps = true, .creaseAngle = 35}));
        sides.part = kChrome;
        for (const Vec3& at : bolts) sides.Add(Box({0.01f, 0.022f, 0.022f}), at);
        // The dark line where the fender's edge meets the body, which tells it from a flare pressed in the skin.
        AddLine(sides, seam, std::vector<Vec3>(seam.size(), Vec3(1, 0, 0)));
    }
    // The pieces carry their own parts.
    mesh.part = 0;
    mesh.Add(WithMirrorImage(sides.Take()));
}

/// A black blade under the front bumper that follows the nose in plan and reaches out beyond it.
void AddSplitter(MeshBuilder& mesh, const CarShape& shape) {
    const CarDesign& design = shape.design;
    if (design.splitter <= 0) return;
    const float front = shape.Front(), y = design.bottom.At(front - 0.2f) + 0.01f;
    const float cornerX = shape.HalfWidth(front - 0.25f) - 0.02f;
    std::vector<Vec3> path;
    for (int i = 0; i <= 6; ++i) {
        const float x = cornerX * float(i) / 6;
        const float z = shape.SkinZ(x, y + 0.04f, true);
        path.push_back({x, y, z - 0.12f});
    }
    std::ranges::reverse(path);
    const float halfDepth = 0.12f + design.splitter;
    const Outline profile{{-halfDepth, -0.0125f}, {-halfDepth, 0.0125f}, {halfDepth, 0.0125f}, {halfDepth, -0.0125f}};
    mesh.part = kTrim;
    mesh.Add(WithMirrorImage(Sweep(profile, path, {.around = Ends::Closed, .hasCaps = true, .creaseAngle = 50})));
}

/// Slatted black intakes let into the flanks.
void AddSideIntakes(MeshBuilder& mesh, const CarShape& shape) {
    if (!shape.design.sideIntake) return;
    const Patch& intake = *shape.design.sideIntake;
    const float from = intake.center.x - intake.size.x / 2, to = intake.center.x + intake.size.x / 2;
    const float low = intake.center.y - intake.size.y / 2, high = intake.center.y + intake.size.y / 2;
    // Its front edge leans back, as the air is drawn in along the flank.
    const auto pointAt = [&](Vec2 uv) {
        const float y = Lerp(low, high, uv.y);
        const float z = Lerp(from, to - 0.35f * intake.size.y * uv.y, uv.x);
        Vec3 p = SkinPointAt(shape, z, y);
        p.x += 0.004f;
        return p;
    };
    MeshBuilder half;
    half.part = kWell;
    half.Add(Grid(4, 2, pointAt));
    half.part = kPaint;
    const int slats = std::max(2, intake.count);
    for (int k = 1; k < slats; ++k) {
        const float v = float(k) / float(slats);
        std::vector<Vec3> path;
        for (int i = 0; i <= 6; ++i) path.push_back(pointAt({float(i) / 6, v}) + Vec3(0.006f, 0, 0));
        half.Add(Sweep(Outline{{-0.006f, -0.006f}, {-0.006f, 0.006f}, {0.006f, 0.006f}, {0.006f, -0.006f}}, path,
                       {.around = Ends::Closed, .hasCaps = true, .creaseAngle = 50}));
    }
    mesh.part = 0;
    mesh.Add(WithMirrorImage(half.Take()));
}

/// The shut lines round each folded-down lamp's lid, on the bonnet over the headlamp.
void AddPopUpLids(MeshBuilder& mesh, const CarShape& shape) {
    const Vec2 size = shape.design.popUpLamps;
    if (size.x <= 0 || size.y <= 0) return;
    const float x = shape.design.headlight.center.x, front = shape.Front() - 0.12f, rear = front - size.x;
    MeshBuilder half;
    const Vec2 corners[] = {
        {x - size.y / 2, rear}, {x - size.y / 2, front}, {x + size.y / 2, front}, {x + size.y / 2, rear}};
    for (int side = 0; side < 4; ++side) {
        std::vector<Vec3> points, outward;
        for (int i = 0; i <= 3; ++i) {
            const Vec2 at = Lerp(corners[side], corners[(side + 1) % 4], float(i) / 3);
            points.push_back({at.x, shape.TopAt(at.y, at.x), at.y});
            outward.push_back(kUp);
        }
        AddLine(half, points, outward);
    }
    mesh.part = 0;
    mesh.Add(WithMirrorImage(half.Take()));
}

/// Black sills and a rubbing strip between the arches.
void AddSideTrim(MeshBuilder& mesh, const CarShape& shape) {
    const CarDesign& design = shape.design;
    const float from = design.wheels.rearAxle + design.arches.halfLength + 0.02f;
    const float to = design.wheels.frontAxle - design.arches.halfLength - 0.02f;
    const float middle = 0.5f * (from + to), length = to - from;
    const Vec3 sill = shape.SidePoint(middle, 0.97f);
    mesh.part = kTrim;
    const auto both = [&](const Mesh& part, Vec3 at) {
        mesh.Add(part, at);
        mesh.Add(part, {-at.x, at.y, at.z});
    };
    if (design.skirts) {
        // Out to the over-fenders' feet, which close its ends.
        const float reach = design.arches.overFender.y;
        const float skirtLength = length + 2 * std::max(0.0f, reach - 0.04f);
        const float skirtMiddle = middle;
        const float out = std::max(0.03f, 0.6f * design.arches.overFender.x);
        both(BevelledBox({0.06f + out, 0.11f, skirtLength}, 0.02f),
             {sill.x - 0.03f + 0.5f * out, design.bottom.At(middle) + 0.045f, skirtMiddle});
    } else {
        both(BevelledBox({0.05f, 0.07f, length}, 0.02f), {sill.x - 0.01f, design.bottom.At(middle) + 0.035f, middle});
    }
    const float stripT =
        InverseLerp(design.belt.At(middle) - design.shoulderRadius, shape.LowerEdge(middle), design.sideStrip.x);
    const Vec3 strip = shape.SidePoint(middle, stripT);
    if (design.sideStrip.y > 0) {
        both(BevelledBox({0.02f, design.sideStrip.y, length + 0.02f}, 0.008f), {strip.x, strip.y, middle});
    }
}

/// The black moulding along the foot of the side glass, on both sides.
void AddBeltMoulding(MeshBuilder& mesh, const CarShape& shape) {
    const CabinDesign& cabin = shape.design.cabin;
    std::vector<Vec3> path;
    for (int i = 0; i <= 10; ++i) {
        const float z = Lerp(cabin.sideGlassRear - 0.02f, cabin.windscreenFoot - 0.04f, float(i) / 10);
        const float x = shape.CabinFootX(z);
        path.push_back({x + 0.004f, shape.TopAt(z, x) + 0.004f, z});
    }
    mesh.part = kTrim;
    const Outline profile = RoundedRectangle({0.016f, 0.02f}, 0.006f, 1);
    mesh.Add(WithMirrorImage(Sweep(profile, path, {.around = Ends::Closed, .hasCaps = true, .creaseAngle = 50})));
}

void AddMirrors(MeshBuilder& mesh, const CarShape& shape) {
    const CarDesign& design = shape.design;
    const float z = design.mirror;
    const float x = shape.CabinFootX(z) + 0.04f, y = shape.TopAt(z, x) + 0.07f;
    for (const float sign : {1.0f, -1.0f}) {
        mesh.part = kPaint;
        mesh.Add(BevelledBox({0.13f, 0.085f, 0.09f}, 0.03f, 2), {sign * (x + 0.08f), y, z});
        mesh.part = kTrim;
        mesh.Add(BevelledBox({0.05f, 0.03f, 0.07f}, 0.01f), {sign * (x + 0.015f), y - 0.04f, z});
        mesh.part = kChrome;
        mesh.Add(Box({0.11f, 0.065f, 0.01f}), {sign * (x + 0.08f), y, z - 0.046f});
    }
}

void AddExhausts(MeshBuilder& mesh, const CarShape& shape) {
    const CarDesign& design = shape.design;
    const Quat along = Euler(90, 0, 0);
    const float y = design.rearBumper.x - 0.12f;
    for (const float x : design.exhausts) {
        mesh.part = kChrome;
        mesh.Add(Cylinder(design.exhaustRadius, 0.22f, 12), {x, y, shape.Rear() + 0.06f}, along);
        mesh.part = kWell;
        mesh.Add(Cylinder(design.exhaustRadius * 0.75f, 0.2f, 12), {x, y, shape.Rear() + 0.055f}, along);
    }
}

}  // namespace

Mesh CarDetails(const CarDesign& design) {
    const CarShape shape(design);
    MeshBuilder mesh;
    AddShutLines(mesh, shape);
    AddBumper(mesh, shape, design.frontBumper, shape.Front(), design.bumperWrap);
    AddBumper(mesh, shape, design.rearBumper, shape.Rear(), design.bumperWrap);
    AddLamps(mesh, shape);
    AddGrilleAndPlates(mesh, shape);
    AddSideTrim(mesh, shape);
    AddBeltMoulding(mesh, shape);
    AddMirrors(mesh, shape);
    AddExhausts(mesh, shape);
    AddDiffuser(mesh, shape);
    AddOverFenders(mesh, shape);
    AddSplitter(mesh, shape);
    AddSideIntakes(mesh, shape);
    AddPopUpLids(mesh, shape);
    Mesh details = mesh.Take();
    details.parts.resize(kPartCount);
    return details;
}

}  // namespace polvera::art
