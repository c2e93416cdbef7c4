#include "art/car/car_body.h"
#include "art/car/car_shape.h"
#include "art/mesh/curve.h"
#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"

// What shows through the glass: dashboard, seats, steering wheel, and a helmeted driver holding the wheel. The car is
// driven from the left.
namespace polvera::art {
namespace {

constexpr float kWheelRimRadius = 0.18f;

struct CockpitLayout {
    float floor, belt, dashFront, dashRear, footX;
    Vec3 eyes;
    Vec3 seat;
    Vec3 wheelCenter;
    Quat wheelTilt;
};

CockpitLayout LayOut(const CarShape& shape) {
    const CarDesign& design = shape.design;
    const CarPoints points = CarPointsOf(design);
    CockpitLayout layout;
    layout.floor = design.cabin.floor;
    layout.dashFront = design.cabin.windscreenFoot - 0.02f;
    layout.dashRear = design.cabin.windscreenFoot - 0.36f;
    layout.belt = design.belt.At(layout.dashRear);
    layout.footX = shape.CabinFootX(layout.dashFront);
    layout.eyes = points.driverEyes;
    layout.seat = {layout.eyes.x, layout.floor + 0.1f, layout.eyes.z + 0.02f};
    layout.wheelCenter = {layout.eyes.x, layout.belt + 0.02f, layout.dashRear - 0.08f};
    // The wheel faces the driver, leaning back at the top.
    layout.wheelTilt = Quat(kUp, Normalized(Vec3(0, 0.55f, -1)));
    return layout;
}

void AddDashboard(MeshBuilder& mesh, const CockpitLayout& layout) {
    mesh.part = kInterior;
    mesh.color = Color::Hex(0x3A3D44);
    const float height = layout.belt + 0.015f - layout.floor;
    mesh.Add(BevelledBox({2 * layout.footX - 0.05f, height, layout.dashFront - layout.dashRear}, 0.04f),
             {0, layout.floor + height / 2, 0.5f * (layout.dashFront + layout.dashRear)});
    // The binnacle over the instruments, and the console between the seats.
    mesh.Add(BevelledBox({0.36f, 0.07f, 0.16f}, 0.03f), {layout.eyes.x, layout.belt + 0.03f, layout.dashRear + 0.1f});
    mesh.color = Color::Hex(0x2A2C31);
    mesh.Add(BevelledBox({0.2f, 0.22f, 0.55f}, 0.04f), {0, layout.floor + 0.11f, layout.dashRear - 0.25f});
    mesh.color = kWhite;
}

void AddSeat(MeshBuilder& mesh, Vec3 seat) {
    mesh.part = kInterior;
    mesh.color = Color::Hex(0x24262B);
    mesh.Add(BevelledBox({0.46f, 0.13f, 0.48f}, 0.05f), seat);
    const auto leaning = mesh.At(seat + Vec3(0, 0.04f, -0.24f), Euler(-14, 0, 0));
    mesh.Add(BevelledBox({0.46f, 0.56f, 0.12f}, 0.05f), {0, 0.3f, 0});
    mesh.color = Color::Hex(0xC8242A);
    mesh.Add(BevelledBox({0.1f, 0.46f, 0.125f}, 0.02f), {0, 0.3f, 0});
    mesh.color = Color::Hex(0x24262B);
    mesh.Add(BevelledBox({0.26f, 0.15f, 0.1f}, 0.04f), {0, 0.64f, 0});
    mesh.color = kWhite;
}

void AddRearBench(MeshBuilder& mesh, const CockpitLayout& layout) {
    mesh.part = kInterior;
    mesh.color = Color::Hex(0x24262B);
    const Vec3 bench{0, layout.floor + 0.1f, layout.seat.z - 0.72f};
    mesh.Add(BevelledBox({1.1f, 0.14f, 0.42f}, 0.05f), bench);
    const auto leaning = mesh.At(bench + Vec3(0, 0.05f, -0.22f), Euler(-24, 0, 0));
    mesh.Add(BevelledBox({1.1f, 0.5f, 0.12f}, 0.05f), {0, 0.25f, 0});
    mesh.color = kWhite;
}

/// The rim point at a clock angle, 0 at the top. The torus lies flat in x and z, and the tilt turns its +z upwards.
Vec3 OnRim(const CockpitLayout& layout, float angle) {
    const Vec3 local{std::sin(Radians(angle)) * kWheelRimRadius, 0, std::cos(Radians(angle)) * kWheelRimRadius};
    return layout.wheelCenter + layout.wheelTilt * local;
}

void AddSteeringWheel(MeshBuilder& mesh, const CockpitLayout& layout) {
    mesh.part = kTrim;
    const auto tilted = mesh.At(layout.wheelCenter, layout.wheelTilt);
    mesh.Add(Torus(kWheelRimRadius, 0.017f, 20, 5));
    mesh.Add(Cylinder(0.045f, 0.05f, 12));
    for (const float angle : {90.0f, 270.0f, 180.0f}) {
        const auto spoke = mesh.At({}, Euler(0, angle, 0));
        mesh.Add(Box({0.02f, 0.015f, kWheelRimRadius}), {0, 0, kWheelRimRadius / 2});
    }
    mesh.Add(Cylinder(0.025f, 0.3f, 8), {0, -0.15f, 0});
}

void AddDriver(MeshBuilder& mesh, const CockpitLayout& layout, const CarDesign& design) {
    mesh.part = kSuit;
    mesh.color = design.suit;
    const Vec3 hips = layout.seat + Vec3(0, 0.14f, -0.08f);
    {
        const auto leaning = mesh.At(hips, Euler(-14, 0, 0));
        mesh.Add(BevelledBox({0.38f, 0.52f, 0.22f}, 0.08f), {0, 0.26f, 0});
    }
    // Thighs reach forward under the wheel.
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Add(BevelledBox({0.14f, 0.13f, 0.5f}, 0.05f), hips + Vec3(side * 0.1f, 0.02f, 0.28f));
    }
    const Vec3 helmet{layout.eyes.x, layout.eyes.y + 0.03f, layout.eyes.z - 0.02f};
    mesh.color = Color::Hex(0x202024);
    mesh.Add(Cylinder(0.06f, 0.12f, 10), helmet + Vec3(0, -0.14f, -0.01f));
    mesh.color = design.helmet;
    mesh.Add(Sphere(0.135f, 12), helmet, {}, {1, 1.05f, 1.1f});
    mesh.color = design.suit;
    mesh.Add(BevelledBox({0.03f, 0.05f, 0.3f}, 0.01f), helmet + Vec3(0, 0.13f, -0.01f));
    mesh.part = kGlass;
    mesh.color = kWhite;
    mesh.Add(BevelledBox({0.2f, 0.075f, 0.06f}, 0.025f), helmet + Vec3(0, 0.0f, 0.115f));

    // Arms from the shoulders to the rim at a quarter to three.
    mesh.part = kSuit;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 shoulder = hips + Vec3(side * 0.2f, 0.47f, -0.09f);
        const Vec3 hand = OnRim(layout, side * 78);
        const Vec3 elbow = Lerp(shoulder, hand, 0.5f) + Vec3(side * 0.07f, -0.1f, 0);
        mesh.color = design.suit;
        const auto path = CatmullRom<3>({shoulder, elbow, hand}, 4);
        mesh.Add(Sweep(Circle(0.042f, 6), path, {.around = Ends::Closed, .hasCaps = true, .creaseAngle = 80}));
        mesh.color = Color::Hex(0x1A1A1E);
        mesh.Add(Sphere(0.048f, 6), hand);
    }
    mesh.color = kWhite;
}

}  // namespace

Mesh CarCockpit(const CarDesign& design) {
    const CarShape shape(design);
    const CockpitLayout layout = LayOut(shape);
    MeshBuilder mesh;
    AddDashboard(mesh, layout);
    AddSeat(mesh, layout.seat);
    AddSeat(mesh, {-layout.seat.x, layout.seat.y, layout.seat.z});
    AddRearBench(mesh, layout);
    AddSteeringWheel(mesh, layout);
    AddDriver(mesh, layout, design);
    Mesh cockpit = mesh.Take();
    cockpit.parts.resize(kPartCount);
    return cockpit;
}

}  // namespace polvera::art
