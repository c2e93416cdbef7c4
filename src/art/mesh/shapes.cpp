/*
 * Builds simple solids in three ways: flat faces go through MeshBuilder as quads, round shapes are
 * profiles turned by Lathe, and the bevelled box is a loft through rounded rectangles. Profiles
 * run from the top down on the side where x is positive, which is clockwise on paper.
 */
#include "art/mesh/shapes.h"

#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"

namespace polvera::art {

Mesh Plane(Vec2 size) {
    const Vec2 half = size / 2.0f;
    MeshBuilder plane;
    plane.Quad({-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y});
    return plane.Take();
}

Mesh Box(Vec3 size) {
    const Vec3 half = size / 2.0f;
    MeshBuilder box;
    for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // The top and bottom need another `up`, because the cross product of parallel vectors is
        // zero.
        const Vec3 up = normal.y == 0 ? kUp : kForward, right = Cross(normal, up);
        box.Quad((normal - right - up) * half, (normal - right + up) * half, (normal + right + up) * half,
                 (normal + right - up) * half);
    }
    return box.Take();
}

Mesh BevelledBox(Vec3 size, float bevel, int steps) {
    // More than half the shortest side would turn the core inside out.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.0f - bevel;
    std::vector<Section> sections;
    for (const float end : {-1.0f, 1.0f}) {
        // The first end sweeps -90 to 0 degrees, the second 0 to 90. A 2 m cube with a bevel of
        // 0.1 and one step gets sections at z = -1, -0.9, 0.9 and 1, with radii 0, 0.1, 0.1 and 0.
        for (const Vec2& slope : Arc({}, bevel, 45 * (end - 1), 45 * (end + 1), steps)) {
            // Rounding can make the cosine of 90 degrees slightly negative.
            const float radius = std::max(slope.y, 0.0f);
            Section& section = sections.emplace_back();
            for (const Vec2& point : RoundedRectangle(2.0f * (Vec2(core) + radius), radius, steps)) {
                section.emplace_back(point, end * core.z + slope.x);
            }
        }
    }
    Mesh box = BoxMapped(Loft(sections, {.around = Ends::Closed, .hasCaps = true}));
    // Pointing away from the core keeps the faces flat and puts all the curve in the bevel.
    for (Vertex& vertex : box.vertices) {
        const Vec3 outwards = Normalized(vertex.position - glm::clamp(vertex.position, -core, core));
        if (outwards != Vec3(0)) vertex.normal = outwards;
    }
    return box;
}

Mesh Cylinder(float radius, float height, int segments) {
    return Cone(radius, radius, height, segments);
}

Mesh Cone(float bottomRadius, float topRadius, float height, int segments) {
    // With few segments the sides bend as much as the rims do, so each is smoothed alone.
    const Vec2 top{topRadius, height / 2}, bottom{bottomRadius, -height / 2};
    MeshBuilder cone;
    cone.Add(Lathe({top, bottom}, segments, 80));
    cone.Add(Lathe({{0, top.y}, top}, segments));
    cone.Add(Lathe({bottom, {0, bottom.y}}, segments));
    return cone.Take();
}

Mesh Sphere(float radius, int segments) {
    // Half a turn needs half the segments. With fewer than two, the profile would hold only the
    // poles, both on the axis.
    return Lathe(Arc({}, radius, 0, 180, std::max(segments / 2, 2)), segments, 180);
}

Mesh Torus(float radius, float tubeRadius, int segments, int tubeSegments) {
    // The profile keeps its repeated end point, which closes the tube.
    return Lathe(Arc({radius, 0}, tubeRadius, 0, 360, tubeSegments), segments, 180);
}

}  // namespace polvera::art
