/*
 * Computes the airport's textures from formulas and builds its meshes out of quads and simple
 * solids. The pixel functions turn a uv into a colour and go to GeneratedTexture, while the runway
 * digits are drawn as text into a bitmap shared under a name. A mesh function sets the builder's
 * colour, adds the shapes that are to take it, and hands the result over with Take. That colour
 * stays until it is next set, so the order of the lines matters throughout.
 */
#include "art/scenery/airport_pieces.h"

#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/shapes.h"
#include "art/picture/lettering.h"
#include "art/picture/picture.h"
#include "art/texture/generate.h"
#include "engine/core/resources.h"

namespace polvera::art::airfield {
namespace {

// Sixteen whole waves fit in one repeat of u, so the sheet tiles without a seam, its brightness
// swinging between 0.6 and 1. At 64 texels across, a rib gets four.
Color Corrugation(Vec2 uv) {
    const float rib = 0.8f + 0.2f * std::sin(uv.x * 16 * 2 * kPi);
    return Color{rib, rib, rib};
}

Color ChainLink(Vec2 uv) {
    // Two sets of diagonal wires, six of each to a repeat. As 6 is whole, a step of 1 in u or v
    // lands on the same phase and the mesh tiles.
    const float a = Wrap((uv.x + uv.y) * 6, 1), b = Wrap((uv.x - uv.y) * 6, 1);
    // Tested before the wires, so the rail along the top is solid, without gaps.
    if (uv.y > 0.97f) return Color::Hex(0x8A9098);
    return a < 0.14f || b < 0.14f ? Color::Hex(0xB8BEC6) : kClear;
}

}  // namespace

std::shared_ptr<Texture> CorrugatedTexture() {
    return GeneratedTexture("Corrugated Sheet", 64, 8, Corrugation);
}

std::shared_ptr<Texture> ChainLinkTexture() {
    return GeneratedTexture("Chain Link", 64, 64, ChainLink);
}

std::shared_ptr<Texture> DigitTexture() {
    // Static, because make_shared binds a reference to kHeight inside a lambda that captures
    // nothing.
    static constexpr int kCell = 64, kHeight = 160;
    return Resources::Shared<BitmapTexture>("Textures/Runway Digits", [] {
        return std::make_shared<BitmapTexture>(kCell * 10, kHeight, [] {
            // 1000 by 250 units on 640 by 160 pixels make 0.64 pixel to a unit both ways, so the
            // digits are not stretched.
            Picture picture({1000, 250}, kCell * 10, kHeight);
            for (int digit = 0; digit < 10; ++digit) {
                // Digit 3 is fitted between x = 308 and 392 of its cell from 300 to 400; the clear
                // margin keeps texture filtering from picking up a neighbour.
                const Rect cell{{100.0f * float(digit) + 8, 10}, {100.0f * float(digit + 1) - 8, 240}};
                picture.Fill(TextPath(std::to_string(digit), {.font = "RobotoCondensed-Bold"}).FittedInto(cell),
                             kWhite);
            }
            return picture.ToBitmap();
        });
    });
}

void TwoSided(MeshBuilder& builder, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color inside, Rect uv) {
    builder.Quad(a, b, c, d, uv);
    // Put back at the end: the hangar's roof sets its colour once for a whole loop, and would
    // otherwise darken from one segment to the next.
    const Color outside = builder.color;
    builder.color = outside * inside;
    builder.Quad(d, c, b, a, uv);
    builder.color = outside;
}

Mesh ArchedHangar(const ArchShape& shape) {
    constexpr int kSegments = 14;
    const Color dark{0.38f, 0.4f, 0.44f};
    // Half an ellipse from foot to foot: i = 0 gives (-span / 2, 0), i = 7 the crown at (0, rise),
    // and i = 14 the right foot.
    const auto arch = [&](int i) {
        const float angle = kPi * float(i) / float(kSegments);
        return Vec2(-std::cos(angle) * shape.span / 2, std::sin(angle) * shape.rise);
    };
    MeshBuilder hangar;
    hangar.color = Color::Hex(0xC9CED4);
    for (int i = 0; i < kSegments; ++i) {
        const Vec2 p = arch(i), q = arch(i + 1);
        // A segment takes half a repeat and starts where the last one ended, so the arch carries
        // seven repeats, or 112 ribs, running from back to front.
        const Rect uv{{float(i) / 2, 0}, {float(i + 1) / 2, 1}};
        TwoSided(hangar, {p.x, p.y, -shape.depth}, {p.x, p.y, 0}, {q.x, q.y, 0}, {q.x, q.y, -shape.depth}, dark, uv);
    }
    // The end walls: the back whole, the front round its doorway.
    for (int i = 0; i < kSegments; ++i) {
        const Vec2 p = arch(i), q = arch(i + 1);
        hangar.color = Color::Hex(0xB4BAC2);
        TwoSided(hangar, {p.x, 0, -shape.depth}, {p.x, p.y, -shape.depth}, {q.x, q.y, -shape.depth},
                 {q.x, 0, -shape.depth}, dark);
        // A column of wall whose middle falls within the doorway starts at the door's top. In the
        // default shape the column from x = 0 to 4.5 has its middle at 2.2, inside 15, and starts
        // at 11; the one from -18 to -15.6 starts at the ground.
        const float low = std::abs(p.x + q.x) / 2 < shape.door / 2 ? shape.doorHeight : 0;
        if (low < std::min(p.y, q.y)) {
            hangar.color = Color::Hex(0xDCE0E4);
            TwoSided(hangar, {q.x, low, 0}, {q.x, q.y, 0}, {p.x, p.y, 0}, {p.x, low, 0}, dark);
        }
    }
    // The doors, slid open to each side, and a red and white beam over the doorway.
    for (const float side : {-1.0f, 1.0f}) {
        hangar.color = Color::Hex(0x7F8C99);
        // With a door 30 wide a panel is 7.5 wide and centred 17.75 out, so it spans 14 to 21.5
        // and its inner edge still shows in the doorway.
        hangar.Add(Box({shape.door / 4, shape.doorHeight, 0.4f}),
                   {side * (shape.door / 2 + shape.door / 8 - 1), shape.doorHeight / 2, 0.6f});
    }
    for (int block = 0; block < 6; ++block) {
        hangar.color = block % 2 == 0 ? Color::Hex(0xD4332C) : Color::Hex(0xF2F0EA);
        const float width = shape.door / 6;
        hangar.Add(Box({width, 0.9f, 0.5f}),
                   {-shape.door / 2 + width * (float(block) + 0.5f), shape.doorHeight + 0.45f, 0.1f});
    }
    // The floor inside, in shadow.
    hangar.color = Color::Hex(0x606368);
    hangar.Quad({-shape.span / 2, 0.3f, -shape.depth}, {-shape.span / 2, 0.3f, 0}, {shape.span / 2, 0.3f, 0},
                {shape.span / 2, 0.3f, -shape.depth}, kFlat);
    return hangar.Take();
}

Mesh Aircraft(Color livery) {
    constexpr float kBody = 2.0f, kAxis = 3.1f;
    MeshBuilder plane;
    // Pairs of radius and distance along the axis, nose first; a radius of 0 at both ends closes
    // the skin.
    const Outline profile{{0, 17.5f},  {0.7f, 16.9f},  {1.35f, 15.8f},  {1.8f, 14.2f},   {kBody, 12.4f},
                          {kBody, -8}, {1.7f, -11.5f}, {1.05f, -14.5f}, {0.35f, -16.6f}, {0, -17}};
    // The profile is turned round the up axis and has to be laid along z. If this pitch would send
    // up towards -z, the opposite one is taken, so the nose ends at +z.
    Quat axis = Euler(90, 0, 0);
    if ((axis * kUp).z < 0) axis = Euler(-90, 0, 0);
    plane.color = Color::Hex(0xF4F5F6);
    plane.Add(
        Shaded(Lathe(profile, 14), [](const Vertex& v) { return 0.78f + 0.22f * Clamp(v.normal.y + 0.6f, 0, 1); }),
        {0, kAxis, 0}, axis);
    // Windows along both sides, and the cockpit's.
    plane.color = Color::Hex(0x2A3444);
    for (const float side : {-1.0f, 1.0f}) {
        plane.Add(Box({0.06f, 0.32f, 22}), {side * (kBody - 0.02f), kAxis + 0.55f, 1.5f});
        plane.Add(Box({0.06f, 0.42f, 1.3f}), {side * 1.15f, kAxis + 0.9f, 15.2f}, Euler(0, side * 28, 0));
    }
    plane.color = livery;
    for (const float side : {-1.0f, 1.0f}) plane.Add(Box({0.08f, 0.5f, 25}), {side * (kBody - 0.01f), kAxis - 0.3f, 0});

    // A wing's planform: root and tip, leading and trailing edges, with a little dihedral.
    const auto wing = [&](float root, float tip, Vec2 rootChord, Vec2 tipChord, float y, float rise, float thickness) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 a{side * root, y, rootChord.x}, b{side * tip, y + rise, tipChord.x};
            const Vec3 c{side * tip, y + rise, tipChord.y}, d{side * root, y, rootChord.y};
            const Vec3 up = kUp * (thickness / 2), lift = kUp * (thickness / 6);
            const auto quad = [&](Vec3 p, Vec3 q, Vec3 r, Vec3 s) {
                // The corners are listed for the +x side; mirroring turns their winding round, so
                // the other wing takes them backwards to face outwards too.
                if (side < 0)
                    plane.Quad(s, r, q, p);
                else
                    plane.Quad(p, q, r, s);
            };
            quad(d + up, a + up, b + lift, c + lift);  // top
            quad(a - up, d - up, c - lift, b - lift);  // bottom
            quad(a - up, a + up, d + up, d - up);      // root, hidden in the body
            quad(b - lift, b + lift, a + up, a - up);  // leading edge
            quad(d - up, d + up, c + lift, c - lift);  // trailing edge
        }
    };
    plane.color = Color::Hex(0xD8DCE2);
    wing(1.2f, 14.5f, {4.5f, -2.5f}, {-4.2f, -6.2f}, kAxis - 1.2f, 1.0f, 0.5f);
    wing(0.6f, 5.6f, {-12.2f, -15.6f}, {-15.6f, -17.1f}, kAxis + 0.6f, 0.4f, 0.25f);
    // The fin, in the livery.
    plane.color = livery;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 a{side * 0.12f, kAxis + 1.2f, -10}, b{side * 0.05f, kAxis + 7.6f, -15.2f};
        const Vec3 c{side * 0.05f, kAxis + 7.6f, -17.2f}, d{side * 0.12f, kAxis + 1.2f, -16.8f};
        if (side > 0)
            plane.Quad(d, c, b, a);
        else
            plane.Quad(a, b, c, d);
    }
    plane.Add(Box({0.24f, 0.5f, 1.9f}), {0, kAxis + 7.6f, -16.2f});
    // Engines on pylons under the wings.
    for (const float side : {-1.0f, 1.0f}) {
        plane.color = Color::Hex(0xB8BEC8);
        plane.Add(Box({0.3f, 0.9f, 2.2f}), {side * 5.2f, kAxis - 1.4f, 1.6f});
        plane.color = Color::Hex(0xE6E8EC);
        plane.Add(Cylinder(0.95f, 3.6f, 12), {side * 5.2f, kAxis - 2.1f, 2.2f}, axis);
        plane.color = Color::Hex(0x22262C);
        // The engine ends at z = 4 and this dark disc at 4.07, just far enough ahead to cover its
        // front.
        plane.Add(Cylinder(0.8f, 0.1f, 12), {side * 5.2f, kAxis - 2.1f, 4.02f}, axis);
    }
    // The gear: a nose leg and two main legs, each down to its tyres on the ground.
    plane.color = Color::Hex(0x6A6E74);
    for (const Vec3& leg : {Vec3(0, 0, 13), Vec3(-2.2f, 0, -1.5f), Vec3(2.2f, 0, -1.5f)}) {
        plane.Add(Cylinder(0.12f, kAxis - 0.9f, 6), leg + kUp * ((kAxis - 0.9f) / 2 + 0.4f));
        plane.color = Color::Hex(0x1C1C1E);
        plane.Add(Cylinder(0.45f, 0.5f, 10), leg + kUp * 0.45f, Euler(0, 0, 90));
        // Back to the legs' grey, or the next leg would come out as black as these tyres.
        plane.color = Color::Hex(0x6A6E74);
    }
    return plane.Take();
}

Mesh ControlTower() {
    MeshBuilder tower;
    tower.color = Color::Hex(0xD2CEC4);
    tower.Add(Box({16, 7, 12}), {0, 3.5f, 0});
    tower.Add(Cylinder(2.6f, 30, 10), {0, 15, 0});
    tower.color = Color::Hex(0xE8E6E0);
    // The parts stack without gaps: the shaft ends at 30, this flare at 32.2, the cab at 36.2, the
    // roof at 37 and the mast at 44. A change of one height moves the centres of those above it.
    tower.Add(Cone(3.2f, 6, 2.2f, 10), {0, 31.1f, 0});
    tower.color = Color::Hex(0x3C5A70);
    tower.Add(Cone(6, 6.8f, 4, 10), {0, 34.2f, 0});
    tower.color = Color::Hex(0xEDEBE6);
    tower.Add(Cylinder(7.2f, 0.8f, 10), {0, 36.6f, 0});
    tower.color = Color::Hex(0x9A9EA4);
    tower.Add(Cylinder(0.15f, 7, 6), {0, 40.5f, 0});
    tower.color = Color::Hex(0xD4332C);
    tower.Add(Box({0.5f, 0.5f, 0.5f}), {0, 44.2f, 0});
    return tower.Take();
}

Mesh Terminal() {
    constexpr float kLength = 260, kDepth = 40, kHeight = 16;
    MeshBuilder hall;
    hall.color = Color::Hex(0x6F8FAE);
    hall.Add(Box({kLength, kHeight, kDepth}), {0, kHeight / 2 - 0.5f, 0});
    hall.color = Color::Hex(0xF0EEE8);
    hall.Add(Box({kLength + 8, 1.6f, kDepth + 10}), {0, kHeight + 0.3f, 2});
    hall.color = Color::Hex(0xD8D4CC);
    // Thirteen steps of 20 make up the 260 of kLength, so the first and last columns stand at the
    // hall's corners.
    for (int i = 0; i <= 13; ++i)
        hall.Add(Box({0.8f, kHeight, 0.8f}), {-kLength / 2 + 20 * float(i), kHeight / 2, kDepth / 2 + 0.6f});
    hall.Add(Box({34, 12, 28}), {-kLength / 2 - 16, 6, -4});
    hall.color = Color::Hex(0xC8C2B8);
    hall.Add(Box({22, 34, 20}), {kLength / 2 + 10, 17, -6});
    for (int i = 0; i < 5; ++i) {
        const float x = -100 + 50 * float(i);
        hall.color = Color::Hex(0xB8BCC2);
        // The bridge's underside is at 3.8 and its leg reaches 4, so the two overlap and show no
        // gap.
        hall.Add(Box({3.5f, 3.4f, 26}), {x, 5.5f, kDepth / 2 + 13});
        hall.Add(Box({1, 4, 1}), {x, 2, kDepth / 2 + 22});
    }
    return hall.Take();
}

}  // namespace polvera::art::airfield
