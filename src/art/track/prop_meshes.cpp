/*
 * Builds the race props' meshes out of simple solids and loose polygons, in metres, around an
 * origin at ground level. Props that belong together come as separate meshes: pole, banner and
 * arrow, or mast and cloth. They line up when drawn at one pose because they share the height
 * constants of the header. The builder's colour and part act as running state, so they are set
 * before the pieces they apply to and hold until set again.
 */
#include "art/track/prop_meshes.h"

#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"

namespace polvera::art {
namespace {

constexpr Color kConeOrange = Color::Hex(0xFF5A12);
constexpr Color kBandWhite = Color::Hex(0xF2F2EE);
constexpr Color kRubber = Color::Hex(0x1A1A1C);

/// A flat shape in the ground plane, a little above it, from corners given anticlockwise seen from above.
void Flat(MeshBuilder& builder, std::initializer_list<Vec2> corners, float height) {
    std::vector<Vec3> points;
    for (const Vec2& corner : corners) points.emplace_back(corner.x, height, corner.y);
    builder.Polygon(points);
}

}  // namespace

Mesh RoadCone() {
    MeshBuilder cone;
    cone.color = kRubber;
    cone.Add(BevelledBox({0.5f, 0.05f, 0.5f}, 0.015f), {0, 0.025f, 0});
    // Stacked frustums, so that the bands are crisp rings on the same slope.
    constexpr float kBottom = 0.19f, kTop = 0.035f, kFrom = 0.05f;
    // Falls in a straight line from 0.19 m at the foot's top, y = 0.05, to 0.035 m at the tip. At
    // y = 0.38 that is about 0.13 m, and since the frustums on both sides of a joint ask for the
    // same height, they meet without a step.
    const auto radiusAt = [&](float y) { return Lerp(kBottom, kTop, (y - kFrom) / (kConeHeight - kFrom)); };
    const float bands[] = {kFrom, 0.38f, 0.5f, 0.6f, 0.7f, kConeHeight};
    // Six heights bound five frustums; the second, 0.38 to 0.5 m, and the fourth, 0.6 to 0.7 m,
    // are white. The 6 has to follow the number of entries in `bands`.
    for (int i = 0; i + 1 < 6; ++i) {
        const float from = bands[i], to = bands[i + 1];
        cone.color = i == 1 || i == 3 ? kBandWhite : kConeOrange;
        cone.Add(Cone(radiusAt(from), radiusAt(to), to - from, 20), {0, (from + to) / 2, 0});
    }
    cone.color = kConeOrange;
    // Rounds off the open tip, and so reaches 3.5 cm above kConeHeight.
    cone.Add(Sphere(kTop, 8), {0, kConeHeight, 0});
    return cone.Take();
}

Mesh SlalomBanner() {
    MeshBuilder banner;
    // A tall panel on the pole's right, facing both ways along the road.
    constexpr float kWidth = 1.4f, kBottom = kSlalomPoleHeight - 2.1f, kTop = kSlalomPoleHeight - 0.1f;
    // The panel spans x from 0.06 to 1.46 m and y from 1.9 to 3.9 m. Its inner edge lies 1 cm
    // inside the pole's 0.07 m radius, so no gap shows between them.
    banner.Add(BevelledBox({kWidth, kTop - kBottom, 0.04f}, 0.012f), {0.06f + kWidth / 2, (kTop + kBottom) / 2, 0});
    return banner.Take();
}

Mesh BannerArrow() {
    MeshBuilder arrow;
    // A chevron pointing right, away from the pole, printed on both faces of the banner.
    constexpr float kMiddle = 0.06f + 0.7f, kHeight = kSlalomPoleHeight - 1.05f;
    const auto stroke = [&](float face, float from, float to) {
        // 3 cm out, where the panel's own face is at 2 cm: the arrow stays clear of it and doesn't
        // flicker.
        const float z = face * 0.03f;
        const Vec3 a{kMiddle - 0.28f, kHeight + from, z}, b{kMiddle - 0.1f, kHeight + from, z};
        const Vec3 c{kMiddle + 0.3f, kHeight + to, z}, d{kMiddle + 0.12f, kHeight + to, z};
        // Both windings: each stroke is seen from its own face whichever way it slants.
        arrow.Quad(a, b, c, d);
        arrow.Quad(d, c, b, a);
    };
    for (const float face : {-1.0f, 1.0f}) {
        // Both strokes end at height 0, further right than they start, and that shared end is the
        // chevron's tip.
        stroke(face, 0.45f, 0);
        stroke(face, -0.45f, 0);
    }
    return arrow.Take();
}

Mesh SlalomPole() {
    MeshBuilder pole;
    pole.Add(Cylinder(0.07f, kSlalomPoleHeight, 12), {0, kSlalomPoleHeight / 2, 0});
    pole.Add(Sphere(0.08f, 10), {0, kSlalomPoleHeight, 0});
    pole.Add(Cylinder(0.32f, 0.12f, 16), {0, 0.06f, 0});
    return pole.Take();
}

Mesh PassChevron() {
    MeshBuilder chevron;
    chevron.color = Color::Hex(0xF4F4F0, 0.9f);
    // The two strokes of a chevron pointing along +z, 1.6 m wide.
    Flat(chevron, {{-0.8f, -0.6f}, {-0.45f, -0.6f}, {0.18f, 0.3f}, {-0.17f, 0.3f}}, 0.02f);
    Flat(chevron, {{0.45f, -0.6f}, {0.8f, -0.6f}, {0.17f, 0.3f}, {-0.18f, 0.3f}}, 0.02f);
    return chevron.Take();
}

Mesh FlagMast() {
    MeshBuilder mast;
    mast.color = Color::Hex(0xE8E8EC);
    mast.Add(Cylinder(0.06f, kFlagPoleHeight, 12), {0, kFlagPoleHeight / 2, 0});
    mast.color = Color::Hex(0xFFC21E);
    mast.Add(Sphere(0.12f, 12), {0, kFlagPoleHeight + 0.05f, 0});
    mast.color = Color::Hex(0x2A2C33);
    mast.Add(Cone(0.45f, 0.12f, 0.25f, 18), {0, 0.125f, 0});
    return mast.Take();
}

Mesh FlagCloth() {
    MeshBuilder cloth;
    // A pennant with a wave in it that grows toward its free end, seen from both sides.
    constexpr float kLength = 1.9f, kDepth = 1.15f, kTop = kFlagPoleHeight - 0.15f;
    constexpr int kStrips = 8;
    const auto at = [&](int k, float y) {
        const float t = float(k) / kStrips;
        // The sway is scaled by t, so it is zero at the mast, and the cloth starts at z = 0.05,
        // just inside the mast's 0.06 m radius.
        return Vec3(0.14f * std::sin(t * 5.5f) * t, y, 0.05f + t * kLength);
    };
    for (int i = 0; i < kStrips; ++i) {
        const Vec3 a = at(i, kTop - kDepth), b = at(i, kTop), c = at(i + 1, kTop), d = at(i + 1, kTop - kDepth);
        const Rect uv{{float(i) / kStrips, 0}, {float(i + 1) / kStrips, 1}};
        cloth.Quad(a, b, c, d, uv);
        cloth.Quad(d, c, b, a, uv);
    }
    return cloth.Take();
}

Mesh FlagRing(float radius) {
    MeshBuilder ring;
    constexpr int kSegments = 40;
    // Measured inwards, so `radius` is the outer edge: 3 gives a band from 2.65 to 3 m. A radius
    // below this would push the inner edge past the centre.
    constexpr float kBand = 0.35f;
    for (int i = 0; i < kSegments; ++i) {
        const float a = 2 * kPi * float(i) / kSegments, b = 2 * kPi * float(i + 1) / kSegments;
        const auto at = [](float angle, float r) { return Vec3(std::sin(angle) * r, 0.03f, std::cos(angle) * r); };
        ring.Quad(at(a, radius - kBand), at(a, radius), at(b, radius), at(b, radius - kBand));
    }
    return ring.Take();
}

Mesh DriftGateFrame(float width) {
    MeshBuilder gate;
    constexpr float kPostHeight = 6.4f, kBannerBottom = 4.7f, kBannerTop = 6.2f;
    gate.part = 0;
    gate.color = Color::Hex(0x30333B);
    for (const float side : {-1.0f, 1.0f}) {
        gate.Add(BevelledBox({0.6f, kPostHeight, 0.6f}, 0.06f), {side * width / 2, kPostHeight / 2 - 0.4f, 0});
        gate.Add(BevelledBox({1.2f, 0.3f, 1.2f}, 0.05f), {side * width / 2, 0.15f, 0});
    }
    gate.Add(BevelledBox({width + 0.6f, 0.35f, 0.5f}, 0.05f), {0, kBannerTop + 0.17f, 0});
    gate.part = 1;
    gate.color = kWhite;
    // Up to the inner faces of the posts, which are 0.6 m thick: a width of 10 leaves a banner 9.4
    // m across. The width has to be more than 0.6.
    const float half = width / 2 - 0.3f;
    gate.Quad({-half, kBannerBottom, -0.2f}, {-half, kBannerTop, -0.2f}, {half, kBannerTop, -0.2f},
              {half, kBannerBottom, -0.2f});
    gate.Quad({half, kBannerBottom, 0.2f}, {half, kBannerTop, 0.2f}, {-half, kBannerTop, 0.2f},
              {-half, kBannerBottom, 0.2f});
    // Back to the frame's part, or the rail below would take the banner's material. At 0.42 m
    // deep, the rail just covers the lower edges of both faces, at z = -0.2 and 0.2.
    gate.part = 0;
    gate.color = Color::Hex(0x30333B);
    gate.Add(BevelledBox({2 * half, 0.12f, 0.42f}, 0.03f), {0, kBannerBottom - 0.06f, 0});
    return gate.Take();
}

Mesh CarArrow() {
    MeshBuilder arrow;
    // Thick enough to read from the chase camera, which sees it nearly edge on.
    constexpr float kThickness = 0.16f;
    const std::vector<Vec3> outline{{-0.6f, 0, 0.05f},  {0, 0, 0.9f},        {0.6f, 0, 0.05f},  {0.22f, 0, 0.05f},
                                    {0.22f, 0, -0.65f}, {-0.22f, 0, -0.65f}, {-0.22f, 0, 0.05f}};
    std::vector<Vec3> top = outline, bottom(outline.rbegin(), outline.rend());
    for (Vec3& point : top) point.y = kThickness;
    arrow.color = Color::Hex(0xFFC21E);
    arrow.Polygon(top);
    arrow.color = Color::Hex(0xB57F00);
    arrow.Polygon(bottom);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The index wraps, so the last side joins the seventh corner to the first and closes the
        // rim.
        const Vec3 a = outline[i], b = outline[(i + 1) % outline.size()];
        arrow.Quad(a, a + kUp * kThickness, b + kUp * kThickness, b);
    }
    return arrow.Take();
}

}  // namespace polvera::art
