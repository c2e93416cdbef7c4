/*
 * Checks the mesh toolkit by geometry that can be worked out by hand. Small helpers measure a
 * finished mesh by its signed volume, its closedness and how far its normals lean from its faces,
 * and a table of shapes is run through all three. The remaining tests pin down the builder's
 * scopes, the finishing steps, lofted surfaces and curves with exact vertices, normals and counts.
 */
#include "art/mesh/finish.h"
#include "art/mesh/loft.h"
#include "art/mesh/mesh_builder.h"
#include "art/mesh/shapes.h"
#include "support/engine_test.h"

namespace polvera::art {
namespace {

using namespace testing;

// Visits the triangles of all parts in index order. Corners are fetched with at(), so an index
// beyond the vertices throws instead of reading stray memory.
void ForEachTriangle(const Mesh& mesh, const std::function<void(const Vertex&, const Vertex&, const Vertex&)>& visit) {
    for (const auto& part : mesh.parts) {
        for (std::size_t i = 0; i < part.size(); i += 3) {
            visit(mesh.vertices.at(part[i]), mesh.vertices.at(part[i + 1]), mesh.vertices.at(part[i + 2]));
        }
    }
}

/// Negative when the faces point inwards.
float Volume(const Mesh& mesh) {
    // Adds up the signed tetrahedra between the origin and each face, a·(b×c)/6. Corners at 1 on
    // each axis give 1/6. On a closed mesh the parts outside the skin cancel, so the place of the
    // origin does not matter; on an open mesh the sum would depend on it.
    float volume = 0;
    ForEachTriangle(mesh,
                    [&](auto& a, auto& b, auto& c) { volume += Dot(a.position, Cross(b.position, c.position)) / 6; });
    return volume;
}

/// Every edge is run along as often one way as the other.
bool IsClosed(const Mesh& mesh) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> balance;
    // Welding comes first because corners that are split for their normals or texture have
    // separate indices, and the edges of even a plain box would then find no partner.
    for (const auto& part : Welded(mesh).parts) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            const std::uint32_t from = part[i], to = part[i - i % 3 + (i + 1) % 3];
            balance[std::minmax(from, to)] += from < to ? 1 : -1;
        }
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

/// The widest angle between a face and the normal at one of its corners.
float WorstNormal(const Mesh& mesh) {
    float worst = 0;
    ForEachTriangle(mesh, [&](auto& a, auto& b, auto& c) {
        // Not normalised, since only its direction counts for the angle.
        const Vec3 face = Cross(b.position - a.position, c.position - a.position);
        for (const Vertex* corner : {&a, &b, &c}) {
            // This helper also fails the running test when a normal is not of unit length, so it
            // is more than a measurement.
            EXPECT_NEAR(Length(corner->normal), 1, 1e-4f);
            worst = std::max(worst, Angle(face, corner->normal));
        }
    });
    return worst;
}

// Passes the mesh through the builder with a shift, a turn and a scale at once. A scale with one
// negative factor mirrors the mesh, so the winding must be reversed as well or the volume would
// come out negative.
Mesh Stretched(const Mesh& mesh, Vec3 scale) {
    MeshBuilder builder;
    builder.Add(mesh, {3, 1, 2}, Euler(20, 30, 40), scale);
    return builder.Take();
}

TEST(Shapes, AreClosedFaceOutwardsAndHoldTheRightVolume) {
    // A base of 5 by 1 and three teeth of 1 by 2 make an area of 11, and the depth of 2 gives the
    // 22 below. The notches would be filled in if the caps were cut as a convex shape.
    const Outline comb{{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const Outline square{{-1, -1}, {-1, 0}, {-1, 1}, {1, 1}, {1, 1}, {1, -1}};  // with a needless and a doubled point
    // The centre line is 40 long when closed and 30 when open. With a section of 2 by 2 that makes
    // 160 and 120, as what a mitre adds outside a corner it takes away inside.
    const std::vector<Vec3> frame{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    // Angles are in degrees. Flat shapes allow next to none between face and normal, while smooth
    // ones lean by an amount that depends on the number of segments. The bevel of 5 on a box of 2
    // has to be limited to 1, which leaves a unit ball of 4.19.
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
        float worstNormal;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6, 0.1f},
        {"bevelled box", BevelledBox({1, 2, 3}, 0.05f), 5.97f, 55},
        {"box rounded to a ball", BevelledBox(Vec3(2), 5, 12), 4.19f, 8},
        {"cylinder", Cylinder(1, 2, 64), 2 * kPi, 3},
        {"cone", Cone(1, 0, 3, 64), kPi, 10},
        {"sphere", Sphere(1, 64), 4.19f, 5},
        {"tiny sphere", Sphere(0.01f, 64), 4.19e-6f, 5},
        {"torus", Torus(2, 0.5f, 64, 48), kPi * kPi, 6},
        {"concave, anticlockwise outline", Extrude(comb, 2), 22, 0.1f},
        {"untidy outline", Extrude(square, 1), 4, 0.1f},
        {"mitred loop", Sweep(square, frame, {.around = Ends::Closed, .along = Ends::Closed}), 160, 0.1f},
        {"capped sweep", Sweep(square, frame, {.around = Ends::Closed, .hasCaps = true}), 120, 0.1f},
        {"mirrored and squashed", Stretched(Sphere(1, 64), {-2, 1, 0.5f}), 4.19f, 15},
        {"mirrored half", WithMirrorImage(Sweep({{0, 1}, {1, 0}, {0, -1}}, {{}, kForward}, {.hasCaps = true})), 2,
         0.1f},
        {"faceted", Faceted(Sphere(1, 64)), 4.19f, 0.3f},
        {"room", InsideOut(Box({1, 2, 3})), -6, 0.1f},
    };
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.name);
        EXPECT_TRUE(IsClosed(shape.mesh));
        // A ratio makes the tolerance 1% for the tiny sphere and the large loop alike. It also
        // compares signs: the room gives -6 / -6 = 1, and a shape turned inside out by mistake
        // gives -1.
        EXPECT_NEAR(Volume(shape.mesh) / shape.volume, 1, 0.01f);
        EXPECT_LE(WorstNormal(shape.mesh), shape.worstNormal);
    }
    // A single sheet has a border, which shows that the check is able to fail.
    EXPECT_FALSE(IsClosed(Plane({1, 1})));
}

TEST(MeshBuilder, ScopesNestAndRestorePlaceColourAndPart) {
    MeshBuilder builder;
    {
        // The returned scopes are kept in named variables because they act until destroyed. They
        // end in reverse order at the closing brace.
        const auto turned = builder.At({10, 0, 0}, Euler(0, 90, 0));
        const auto ahead = builder.At({0, 0, 2});
        builder.color = Color::Hex(0xFF0000);
        builder.part = 2;
        // Placement is applied from the inside out. The plane's corner (-0.5, 0, -0.5) moves to
        // (-0.5, 1, 1.5), the quarter turn about y makes it (1.5, 1, 0.5), and the outer shift
        // gives (11.5, 1, 0.5). The shade of 0.2 turns a red of 255 into 51.
        builder.Add(Shaded(Plane({1, 1}), [](const Vertex&) { return 0.2f; }), {0, 1, 0});
    }
    // Added after the scopes have ended, so it must be white, unmoved and in part 0.
    builder.Triangle({}, kUp, kRight);
    const Mesh mesh = builder.Take();

    // The plane took vertices 0 to 3, so the triangle has 4 to 6. Part 1 was skipped over and
    // exists as an empty list.
    ASSERT_THAT(mesh.parts, ElementsAre(ElementsAre(4, 5, 6), IsEmpty(), SizeIs(6)));
    EXPECT_THAT(mesh.vertices[0].position, IsNear(Vec3(11.5f, 1, 0.5f), 1e-5f));
    EXPECT_EQ(mesh.vertices[0].color, (Pixel{51, 0, 0, 255}));
    EXPECT_EQ(mesh.vertices[5].position, kUp);
    EXPECT_EQ(mesh.vertices[5].normal, -kForward);
    EXPECT_EQ(mesh.vertices[5].color, Pixel::From(kWhite));
}

TEST(Finish, SmoothingHidesAMirrorSeamOnlyWithinTheCreaseAngle) {
    const Mesh roof = WithMirrorImage(Sweep({{0, 1}, {2, 0.5f}}, {{}, kForward}));  // bends by 28 degrees
    // Each slope falls 0.5 over 2, which is 14.04 degrees, so the two meet at 28.08. A crease
    // limit of 30 blends them into a normal straight up, while at 25 each side keeps its own.
    for (const auto& [crease, lean] : {std::pair{30.0f, 0.0f}, {25.0f, 14.04f}}) {
        for (const Vertex& vertex : Smoothed(roof, crease).vertices) {
            EXPECT_NEAR(Angle(vertex.normal, kUp), vertex.position.x == 0 ? lean : 14.04f, 0.05f);
        }
    }
    // Two profile points at two sections make 4 vertices, the mirror image another 4, and the 2 on
    // the seam are shared.
    EXPECT_THAT(Welded(roof).vertices, SizeIs(6));
}

TEST(Finish, BoxMappingIsUprightUnmirroredAndToScale) {
    const Mesh box = Box(Vec3(4)), mapped = BoxMapped(box, 2);
    for (std::size_t i = 0; i < box.vertices.size(); ++i) {
        if (box.vertices[i].normal.y >= 0) {
            // The box spans -2 to 2 and the texture repeats every 2 units, so the coordinates run
            // from -1 to 1. The box's own run from 0 to 1, hence times 2 minus 1. The comparison
            // by index needs the mapping to keep the vertex order.
            EXPECT_EQ(mapped.vertices[i].uv, box.vertices[i].uv * 2.0f - 1.0f);
        }
    }
}

TEST(Loft, MapsByDistanceSortsFacesIntoPartsAndRefusesRaggedSections) {
    const Mesh road =
        Sweep({{-2, 0}, {-1, 0}, {2, 0}}, {{0, 0, 0}, {0, 0, 2}, {0, 0, 12}},
              {.repeatLength = 4, .partOf = [](int section, int point) { return section == 1 && point == 0; }});
    // Three sections of three points enclose four quads of six indices. The one that starts at
    // section 1, point 0 goes to part 1, and the other three stay in part 0.
    EXPECT_THAT(road.parts, ElementsAre(SizeIs(18), SizeIs(6)));
    for (const Vertex& vertex : road.vertices) {
        EXPECT_THAT(vertex.normal, IsNear(kUp, 1e-5f));
        // Texture follows the distance from the first point, not the point's number. The corner at
        // x = 2, z = 12 gets (1, 3).
        EXPECT_THAT(vertex.uv, IsNear(Vec2(vertex.position.x + 2, vertex.position.z) / 4.0f, 1e-5f));
    }
    const Mesh field = Grid(3, 2, [](Vec2 uv) { return Vec3(uv.x, 0, uv.y); });
    EXPECT_THAT(field.vertices, AllOf(SizeIs(12), Each(Field(&Vertex::normal, IsNear(kUp, 1e-5f)))));
    EXPECT_THROW(Loft({{kUp, kRight}, {kUp, kRight, kForward}}), std::invalid_argument);
}

TEST(Curve, PassesThroughItsPointsWithoutOvershootAndResamplesEvenly) {
    // The spans are 10, 0.1 and 19.9 long; a spline that ignores such differences swings back on
    // itself around the short one.
    const std::vector<Vec2> uneven{{0, 0}, {10, 0}, {10.1f, 0}, {30, 0}};
    const std::vector<Vec2> line = CatmullRom(uneven, 8);
    // Three spans of 8 steps and the final point, so each given point is found at a multiple of 8.
    ASSERT_THAT(line, SizeIs(25));
    for (std::size_t i = 0; i < uneven.size(); ++i) EXPECT_EQ(line[i * 8], uneven[i]);
    // All points lie on one line, so an overshoot would show as an x that goes backwards.
    EXPECT_TRUE(std::ranges::is_sorted(line, {}, [](Vec2 point) { return point.x; }));
    EXPECT_THAT(Resampled(line, 3), ElementsAre(Vec2(0), IsNear(Vec2(15, 0), 1e-4f), IsNear(Vec2(30, 0), 1e-4f)));

    const std::vector<Vec2> ring = Resampled(CatmullRom(Circle(10, 8), 8, Ends::Closed), 20, Ends::Closed);
    for (std::size_t i = 0; i < 20; ++i) EXPECT_THAT(ring.at(i), IsNear(Circle(10, 20)[i], 0.12f));
}

}  // namespace
}  // namespace polvera::art
