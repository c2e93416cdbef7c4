#include "art/car/car_cockpit.h"

#include "art/car/car_body.h"
#include "art/car/car_shape.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"

// What shows through the glass: dashboard, seats, pedals and gear lever, which stay put, and the steering wheel and a
// helmeted driver, whose parts the car poses as it drives. The car is driven from the left.
namespace polvera::art {
namespace {

constexpr float kWheelRimRadius = 0.18f;
const Color kDarkTrim = Color::Hex(0x3A3D44);
const Color kSeatCloth = Color::Hex(0x24262B);
const Color kBlack = Color::Hex(0x1A1A1E);
/// Light, to stand out against the rim in the cockpit view.
const Color kGlove = Color::Hex(0xD4D7DC);
const Color kMetal = Color::Hex(0x9A9EA6);

struct CockpitLayout {
    float floor, belt, dashFront, dashRear, dashTop, footX;
    Vec3 eyes;
    Vec3 seat;
    Vec3 hips;
    Vec3 shoulders[2];
    Vec3 wheelCenter;
    Quat wheelTilt;
    Vec3 leverBase, shiftKnob;
    Vec3 clutch, brake, gas;
    Vec3 footRests[2];
};

CockpitLayout LayOut(const CarShape& shape) {
    const CarDesign& design = shape.design;
    const CarPoints points = CarPointsOf(design);
    CockpitLayout layout;
    layout.floor = design.cabin.floor;
    layout.dashFront = design.cabin.windscreenFoot - 0.02f;
    layout.eyes = points.driverEyes;
    // In a short cabin the dash is shallower, so that the wheel still stands an arm's length from the eyes.
    layout.dashRear =
        std::max(design.cabin.windscreenFoot - 0.36f, std::min(layout.eyes.z + 0.64f, layout.dashFront - 0.12f));
    layout.belt = design.belt.At(layout.dashRear);
    // Low enough that the driver sees the road over it, even where the belt is high.
    layout.dashTop = std::min(layout.belt + 0.015f, layout.eyes.y - 0.22f);
    layout.footX = shape.CabinFootX(layout.dashFront);
    layout.seat = {layout.eyes.x, layout.floor + 0.1f, layout.eyes.z + 0.02f};
    layout.hips = layout.seat + Vec3(0, 0.14f, -0.08f);
    for (int side = 0; side < 2; ++side) {
        layout.shoulders[side] = layout.hips + Vec3((side == 0 ? -1 : 1) * 0.19f, 0.47f, -0.09f);
    }
    // The wheel stands where the driver's arms reach it bent, however deep the dashboard.
    const float wheelZ = std::min(layout.dashRear - 0.04f, layout.eyes.z + 0.6f);
    // High enough that the hands on its sides show in the cockpit view, and low enough to clear the windscreen.
    // The column runs down and forward from the driver, so the rim's top leans towards the glass.
    layout.wheelTilt = LookRotation(Normalized(Vec3(0, -0.45f, 1)), kUp);
    const Vec3 rimTop = layout.wheelTilt * Vec3(0, kWheelRimRadius + 0.02f, 0);
    const float wheelY = std::min(layout.eyes.y - 0.14f, design.cabin.roof.At(wheelZ + rimTop.z) - rimTop.y - 0.03f);
    layout.wheelCenter = {layout.eyes.x, wheelY, wheelZ};
    // The lever stands on the console, level with the front of the seat.
    const float consoleRear = layout.dashRear - 0.525f;
    layout.leverBase = {0, layout.floor + 0.22f, std::max(layout.hips.z + 0.34f, consoleRear + 0.08f)};
    layout.shiftKnob = layout.leverBase + Vec3(0, 0.17f, -0.035f);
    const float pedalZ = layout.dashRear + 0.06f, pedalY = layout.floor + 0.11f;
    layout.clutch = {layout.eyes.x - 0.1f, pedalY, pedalZ};
    layout.brake = {layout.eyes.x + 0.03f, pedalY, pedalZ};
    layout.gas = {layout.eyes.x + 0.13f, pedalY - 0.01f, pedalZ - 0.01f};
    layout.footRests[0] = {layout.eyes.x - 0.2f, layout.floor + 0.09f, pedalZ - 0.04f};
    layout.footRests[1] = {layout.eyes.x + 0.1f, layout.floor + 0.06f, pedalZ - 0.12f};
    return layout;
}

void AddDashboard(MeshBuilder& mesh, const CockpitLayout& layout) {
    mesh.part = kInterior;
    mesh.color = kDarkTrim;
    // The dash's upper half overhangs a footwell, which the bulkhead closes at the front.
    const float top = layout.dashTop, height = std::min(0.24f, top - layout.floor);
    const float width = 2 * layout.footX - 0.05f;
    mesh.Add(BevelledBox({width, height, layout.dashFront - layout.dashRear}, 0.04f),
             {0, top - height / 2, 0.5f * (layout.dashFront + layout.dashRear)});
    mesh.Add(Box({width, top - layout.floor, 0.04f}), {0, 0.5f * (top + layout.floor), layout.dashFront - 0.02f});
    // The binnacle over the instruments, the console between the seats, and the column's shroud under the wheel.
    mesh.Add(BevelledBox({0.36f, 0.07f, 0.16f}, 0.03f),
             {layout.eyes.x, layout.dashTop + 0.015f, layout.dashRear + 0.1f});
    mesh.color = Color::Hex(0x2A2C31);
    mesh.Add(BevelledBox({0.2f, 0.22f, 0.55f}, 0.04f), {0, layout.floor + 0.11f, layout.dashRear - 0.25f});
    {
        const auto column = mesh.At(layout.wheelCenter, layout.wheelTilt);
        mesh.Add(Cylinder(0.04f, 0.34f, 10), {0, 0, 0.2f}, FromToRotation(kUp, kForward));
    }
    mesh.color = kWhite;
}

void AddControls(MeshBuilder& mesh, const CockpitLayout& layout) {
    mesh.part = kTrim;
    mesh.color = kMetal;
    const Vec3 stick = layout.shiftKnob - layout.leverBase;
    mesh.Add(Cylinder(0.011f, Length(stick), 6), 0.5f * (layout.leverBase + layout.shiftKnob),
             FromToRotation(kUp, stick));
    mesh.color = kBlack;
    mesh.Add(BevelledBox({0.1f, 0.02f, 0.12f}, 0.008f), layout.leverBase);
    mesh.Add(Sphere(0.028f, 8), layout.shiftKnob);
    // Pads lean forward at the top, under the driver's soles; each hangs from an arm under the dash.
    mesh.color = kMetal;
    for (const Vec3& pad : {layout.clutch, layout.brake, layout.gas}) {
        const bool isGas = pad == layout.gas;
        const Vec3 size = isGas ? Vec3(0.06f, 0.16f, 0.012f) : Vec3(0.07f, 0.07f, 0.012f);
        mesh.Add(BevelledBox(size, 0.004f), pad + Vec3(0, 0, 0.03f), Euler(35, 0, 0));
        if (!isGas) mesh.Add(Box({0.015f, 0.2f, 0.015f}), pad + Vec3(0, 0.11f, 0.09f), Euler(25, 0, 0));
    }
    mesh.color = kDarkTrim;
    mesh.Add(Box({0.1f, 0.14f, 0.02f}), layout.footRests[0] + Vec3(0, 0, 0.05f), Euler(40, 0, 0));
    mesh.color = kWhite;
}

void AddSeat(MeshBuilder& mesh, Vec3 seat) {
    mesh.part = kInterior;
    mesh.color = kSeatCloth;
    mesh.Add(BevelledBox({0.46f, 0.13f, 0.48f}, 0.05f), seat);
    const auto leaning = mesh.At(seat + Vec3(0, 0.04f, -0.24f), Euler(-14, 0, 0));
    mesh.Add(BevelledBox({0.46f, 0.56f, 0.12f}, 0.05f), {0, 0.3f, 0});
    mesh.color = Color::Hex(0xC8242A);
    mesh.Add(BevelledBox({0.1f, 0.46f, 0.125f}, 0.02f), {0, 0.3f, 0});
    mesh.color = kSeatCloth;
    mesh.Add(BevelledBox({0.26f, 0.15f, 0.1f}, 0.04f), {0, 0.64f, 0});
    mesh.color = kWhite;
}

void AddRearBench(MeshBuilder& mesh, const CockpitLayout& layout) {
    mesh.part = kInterior;
    mesh.color = kSeatCloth;
    const Vec3 bench{0, layout.floor + 0.1f, layout.seat.z - 0.72f};
    mesh.Add(BevelledBox({1.1f, 0.14f, 0.42f}, 0.05f), bench);
    const auto leaning = mesh.At(bench + Vec3(0, 0.05f, -0.22f), Euler(-24, 0, 0));
    mesh.Add(BevelledBox({1.1f, 0.5f, 0.12f}, 0.05f), {0, 0.25f, 0});
    mesh.color = kWhite;
}

Mesh Finished(MeshBuilder& mesh) {
    Mesh finished = mesh.Take();
    finished.parts.resize(kPartCount);
    return finished;
}

/// Rim in its x and y, about the hub, with three spokes and a centre pad.
Mesh SteeringWheel() {
    MeshBuilder mesh;
    mesh.part = kTrim;
    const Quat flat = FromToRotation(kUp, kForward);
    mesh.Add(Torus(kWheelRimRadius, 0.017f, 24, 6), {}, flat);
    mesh.Add(Cylinder(0.05f, 0.05f, 12), {0, 0, 0.01f}, flat);
    for (const float angle : {90.0f, 270.0f, 180.0f}) {
        const Vec3 out{std::sin(Radians(angle)), std::cos(Radians(angle)), 0};
        mesh.Add(Box({0.02f, kWheelRimRadius, 0.014f}), out * (kWheelRimRadius / 2), FromToRotation(kUp, out));
    }
    // A stripe at the top of the rim shows how far it has turned.
    mesh.color = Color::Hex(0xE8B020);
    mesh.Add(Box({0.022f, 0.03f, 0.04f}), {0, kWheelRimRadius, 0});
    return Finished(mesh);
}

/// A limb's bone: from its joint along +z.
Mesh Bone(float length, float radius, float endRadius, Color color) {
    MeshBuilder mesh;
    mesh.part = kSuit;
    mesh.color = color;
    mesh.Add(Cone(radius, endRadius, length, 8), {0, 0, length / 2}, FromToRotation(kUp, kForward));
    mesh.Add(Sphere(radius * 1.05f, 8));
    return Finished(mesh);
}

Mesh Glove() {
    MeshBuilder mesh;
    mesh.part = kSuit;
    mesh.color = kGlove;
    mesh.Add(Sphere(0.045f, 8), {0, 0, 0.015f}, {}, {0.8f, 1, 1.3f});
    return Finished(mesh);
}

/// A racing boot about the ankle, its toe along +z.
Mesh Boot() {
    MeshBuilder mesh;
    mesh.part = kSuit;
    mesh.color = kBlack;
    mesh.Add(BevelledBox({0.09f, 0.08f, 0.24f}, 0.03f), {0, -0.03f, 0.07f});
    return Finished(mesh);
}

Mesh Torso(const CarDesign& design) {
    MeshBuilder mesh;
    mesh.part = kSuit;
    mesh.color = design.suit;
    mesh.Add(BevelledBox({0.34f, 0.16f, 0.26f}, 0.06f), {0, 0.02f, 0.02f});
    const auto leaning = mesh.At({}, Euler(-14, 0, 0));
    mesh.Add(BevelledBox({0.38f, 0.52f, 0.22f}, 0.08f), {0, 0.26f, 0});
    mesh.color = Color::Hex(0xC8242A);
    mesh.Add(Box({0.04f, 0.4f, 0.01f}), {0.09f, 0.28f, 0.11f});
    return Finished(mesh);
}

/// About the top of the neck; the visor looks along +z.
Mesh Helmet(const CarDesign& design) {
    MeshBuilder mesh;
    constexpr float kCrown = 0.14f;
    mesh.part = kSuit;
    mesh.color = Color::Hex(0x202024);
    mesh.Add(Cylinder(0.06f, 0.12f, 10), {0, 0, -0.01f});
    mesh.color = design.helmet;
    mesh.Add(Sphere(0.135f, 12), {0, kCrown, 0}, {}, {1, 1.05f, 1.1f});
    mesh.color = design.suit;
    mesh.Add(BevelledBox({0.03f, 0.05f, 0.3f}, 0.01f), {0, kCrown + 0.13f, -0.01f});
    mesh.part = kGlass;
    mesh.color = kWhite;
    mesh.Add(BevelledBox({0.2f, 0.075f, 0.06f}, 0.025f), {0, kCrown, 0.115f});
    return Finished(mesh);
}

/// Bone lengths that reach `goal` from `root` with the joint a little bent.
CockpitLimb Limb(Vec3 root, Vec3 goal, Vec3 pole, float shortest, float longest, float slack = 1.08f) {
    CockpitLimb limb;
    limb.root = root;
    limb.pole = pole;
    const float total = Clamp(Distance(root, goal) * slack, shortest, longest);
    limb.upperLength = 0.52f * total;
    limb.lowerLength = total - limb.upperLength;
    return limb;
}

}  // namespace

Mesh CarCockpit(const CarDesign& design) {
    const CarShape shape(design);
    const CockpitLayout layout = LayOut(shape);
    MeshBuilder mesh;
    AddDashboard(mesh, layout);
    AddControls(mesh, layout);
    AddSeat(mesh, layout.seat);
    AddSeat(mesh, {-layout.seat.x, layout.seat.y, layout.seat.z});
    AddRearBench(mesh, layout);
    return Finished(mesh);
}

CockpitRig CarCockpitRig(const CarDesign& design) {
    const CarShape shape(design);
    const CockpitLayout layout = LayOut(shape);
    CockpitRig rig;
    rig.hips = layout.hips;
    rig.torso = Torso(design);
    rig.neck = Vec3(layout.eyes.x, layout.eyes.y - 0.11f, layout.eyes.z - 0.03f);
    rig.helmet = Helmet(design);
    rig.wheel = SteeringWheel();
    rig.wheelCenter = layout.wheelCenter;
    rig.wheelRotation = layout.wheelTilt;
    rig.rimRadius = kWheelRimRadius;
    rig.shiftKnob = layout.shiftKnob;
    rig.clutch = layout.clutch;
    rig.brake = layout.brake;
    rig.gas = layout.gas;
    rig.footRests[0] = layout.footRests[0];
    rig.footRests[1] = layout.footRests[1];
    rig.lookAhead = layout.eyes + Vec3(0, -0.2f, 4);

    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        // Arms reach the rim at its sides; elbows drop and open outwards.
        const Vec3 shoulder = layout.shoulders[side];
        const Vec3 grip = layout.wheelCenter + layout.wheelTilt * Vec3(sign * kWheelRimRadius, 0, 0);
        CockpitLimb& arm = rig.arms[side];
        // A little longer than the reach to the side of the rim, so that the far hand still holds it at full lock.
        arm = Limb(shoulder, grip, shoulder + Vec3(sign * 0.22f, -0.4f, 0.1f), 0.42f, 0.9f, 1.12f);
        arm.upper = Bone(arm.upperLength, 0.05f, 0.042f, design.suit);
        arm.lower = Bone(arm.lowerLength, 0.042f, 0.034f, design.suit);
        arm.end = Glove();
        // Legs run to the gas pedal and the rest left of the clutch; knees rise and part a little.
        const Vec3 hip = layout.hips + Vec3(sign * 0.1f, -0.02f, 0.05f);
        const Vec3 foot = side == 0 ? layout.footRests[0] : layout.gas;
        CockpitLimb& leg = rig.legs[side];
        leg = Limb(hip, foot, hip + Vec3(sign * 0.08f, 0.6f, 0.35f), 0.5f, 0.95f);
        leg.upper = Bone(leg.upperLength, 0.075f, 0.06f, design.suit);
        leg.lower = Bone(leg.lowerLength, 0.055f, 0.045f, design.suit);
        leg.end = Boot();
    }
    return rig;
}

}  // namespace polvera::art
