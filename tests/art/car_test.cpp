/*
 * Loads car designs, builds meshes and shapes from them, and measures the results: bounds,
 * clearances, winding, symmetry and limb reach. The shared design gives each test its starting
 * point, and the tests that need a variant change a copy of it. Shape queries such as the lower
 * edge or the cabin's side serve as the yardstick for the vertices that the mesh makers return.
 * The last test works on the design's JSON text instead, and expects the parser to refuse it.
 */
#include <set>

#include "art/car/car_body.h"
#include "art/car/car_cockpit.h"
#include "art/car/car_shape.h"
#include "art/car/car_wheel.h"
#include "art/mesh/finish.h"
#include "engine/core/assets.h"
#include "engine/core/fatal_error.h"
#include "support/engine_test.h"

namespace polvera::art {
namespace {

using namespace testing;

// GoogleTest constructs the fixture afresh for each test, so the design is loaded again each time
// and no test can see another's changes.
class CarArtTest : public EngineTest {
protected:
    const CarDesign kestrel = CarDesign::Load("Kestrel");
};

// Hands over the corner positions of one part's triangles, in index order, so that the visitor can
// take the facing from the winding. The part's index count must be a multiple of three, and a part
// number out of range throws from at().
template <typename Visit>
void ForEachFace(const Mesh& mesh, std::size_t part, Visit visit) {
    const auto& indices = mesh.parts.at(part);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        visit(mesh.vertices[indices[i]].position, mesh.vertices[indices[i + 1]].position,
              mesh.vertices[indices[i + 2]].position);
    }
}

/// Every edge of the welded mesh is run along as often one way as the other.
bool IsClosedSkin(const Mesh& mesh) {
    // The key holds the smaller index first, so both directions of an edge share one entry, and
    // the sign tells them apart. Where two faces agree in winding, one runs 0 to 1 (+1) and its
    // neighbour 1 to 0 (-1), which leaves 0. An open border or a flipped face leaves something
    // else. One map serves all parts, so a seam between paint and another material counts as
    // joined.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> balance;
    for (const auto& part : Welded(mesh).parts) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            // Steps to the next corner within the same triangle: for i = 5 this is 5 - 2 + 0 = 3,
            // back to the first corner of the second face.
            const std::uint32_t from = part[i], to = part[i - i % 3 + (i + 1) % 3];
            balance[std::minmax(from, to)] += from < to ? 1 : -1;
        }
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST_F(CarArtTest, BodyIsWithinTheTriangleBudgetAndOfRealSize) {
    const Mesh body = CarBody(kestrel);
    EXPECT_THAT(body.TriangleCount(), AllOf(Ge(5000), Le(9000)));
    // Stops the test here on a mismatch, since the loop below indexes the parts by these
    // enumerators.
    ASSERT_EQ(body.parts.size(), kPartCount);
    for (const CarPart part : {kPaint, kGlass, kBrakeLamp, kHeadLamp, kTrim, kChrome, kInterior}) {
        EXPECT_FALSE(body.parts[part].empty()) << "part " << int(part);
    }
    // The driver, posed as the car drives, is made apart from the body.
    EXPECT_FALSE(CarCockpitRig(kestrel).torso.parts[kSuit].empty());
    // The axes are x for width, y for height and z for length, with the front at the larger z.
    const Vec3 size = CarShell(kestrel).GetBounds().Size();
    EXPECT_THAT(size, IsNear(Vec3(1.72f, 0.7f, 4.15f), 0.15f));
    EXPECT_NEAR(CarGlasshouse(kestrel).GetBounds().max.y, 1.29f, 0.015f);
}

TEST_F(CarArtTest, ShellIsClosedWithEveryPaintedFaceTurnedOutwards) {
    const Mesh shell = CarShell(kestrel);
    EXPECT_TRUE(IsClosedSkin(shell));
    const CarShape shape(kestrel);
    int inward = 0, faces = 0;
    ForEachFace(shell, kPaint, [&](Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 normal = Cross(b - a, c - a), middle = (a + b + c) / 3.0f;
        // The cross product's length is twice the face's area. A sliver with next to no area has
        // no usable direction, and its product of about 0 would be counted as inward below.
        if (Length(normal) < 1e-7f) return;
        // Seen from the car's spine, which stops short of the ends so that the end caps face away from it too.
        const Vec3 spine{0, 0.5f, Clamp(middle.z, shape.Rear() + 0.5f, shape.Front() - 0.5f)};
        ++faces;
        // With the rear at z = -2, a face of the end cap is compared with a spine point at z =
        // -1.5. The offset is then -0.5 and an outward normal of -z gives a positive product.
        // Without the clamp the offset along z would be 0 and the cap would count as inward.
        if (Dot(normal, middle - spine) <= 0) ++inward;
    });
    // Without this the next check would also pass on a shell that has no painted faces at all.
    EXPECT_GT(faces, 2000);
    EXPECT_EQ(inward, 0);
}

TEST_F(CarArtTest, PaintIsMirroredAcrossTheMiddle) {
    const Mesh body = CarBody(kestrel);
    std::set<std::array<int, 3>> places;
    // Rounds to a grid of 2 mm, so that the two halves may differ by float noise. An x of 0.8531
    // becomes 427 and -0.8531 becomes -427, because lround treats both signs alike. The set also
    // merges vertices that share a place but differ in normal.
    const auto key = [](Vec3 p) {
        return std::array{int(std::lround(p.x * 500)), int(std::lround(p.y * 500)), int(std::lround(p.z * 500))};
    };
    ForEachFace(body, kPaint, [&](Vec3 a, Vec3 b, Vec3 c) {
        for (const Vec3& p : {a, b, c}) places.insert(key(p));
    });
    int unmatched = 0;
    for (const auto& place : places) {
        // Points on the middle line have x = 0 and so are their own partners.
        if (!places.contains({-place[0], place[1], place[2]})) ++unmatched;
    }
    EXPECT_EQ(unmatched, 0) << "of " << places.size();
}

TEST_F(CarArtTest, WheelsClearTheBodyWithinThreeCentimetresOfRideHeight) {
    const Mesh body = CarBody(kestrel);
    const WheelDesign& wheels = kestrel.wheels;
    int near = 0;
    for (int wheel = 0; wheel < 4; ++wheel) {
        const Vec3 hub = kestrel.Hub(wheel);
        // Moves the wheel, not the body: a positive travel lifts the hub towards the arch.
        for (const float travel : {-0.03f, 0.0f, 0.03f}) {
            for (const Vertex& vertex : body.vertices) {
                const Vec3 p = vertex.position;
                // Leaves only the vertices in the slice that the tyre sweeps, with 1 cm to spare
                // on either side. Both x values are made absolute, so each wheel is held against
                // the left and the right side of the body.
                if (std::abs(std::abs(p.x) - std::abs(hub.x)) > wheels.width / 2 + 0.01f) continue;
                // Distance from the moved hub in the side view, where the tyre is a circle. A
                // vertex may be counted at several travels, which does no harm as the count must
                // be 0.
                const float away = glm::length(Vec2(p.y - hub.y - travel, p.z - hub.z));
                if (away < wheels.radius + 0.005f) ++near;
            }
        }
    }
    EXPECT_EQ(near, 0);
    // And the tyres fill the arches: the crown stands a few centimetres over the tread.
    const CarShape shape(kestrel);
    // With the ground at y = 0 the top of the tread is at twice the radius. A radius of 0.3 and a
    // gap of 0.04 would put the arch's lower edge at 0.64.
    EXPECT_NEAR(shape.LowerEdge(wheels.frontAxle) - 2 * wheels.radius, kestrel.arches.gap, 1e-4f);
}

TEST_F(CarArtTest, SideSkinFollowsItsHeightAndFlaresOnlyRoundTheArches) {
    // Over an arch the side is cut short; what is left must lie where the uncut side would, or the panels dent.
    CarDesign plain = kestrel;
    // The flare pushes the skin outwards near an arch, so it has to be off before the two sides
    // can be compared.
    plain.arches.flare = 0;
    CarDesign uncut = plain;
    // Copied from the plain design, so the length of the arches is the sole difference between the
    // two shapes.
    uncut.arches.halfLength = 0.01f;
    const CarShape cut(plain), whole(uncut);
    // Taken at z = 0 and used for the door check at the end; the loop works out its own top at
    // each z.
    const float top = kestrel.belt.At(0) - kestrel.shoulderRadius;
    for (const float z : {kestrel.wheels.frontAxle, kestrel.wheels.rearAxle + 0.3f}) {
        const float wholeTop = kestrel.belt.At(z) - kestrel.shoulderRadius;
        for (const float t : {0.2f, 0.5f, 0.8f, 1.0f}) {
            const Vec3 point = cut.SidePoint(z, t);
            // The parameter runs from the top of the side (0) to its lower edge (1), so the same t
            // means different heights on the two shapes. The height is therefore turned into the
            // uncut side's own t. With a top at 0.8, a cut edge at 0.6 and an uncut edge at 0.2, t
            // = 0.5 lies at 0.7, which is t = 1/6 on the uncut side.
            const Vec3 same = whole.SidePoint(z, InverseLerp(wholeTop, whole.LowerEdge(z), point.y));
            // Confirms that the conversion landed at the same height, without which comparing x
            // would mean nothing.
            EXPECT_NEAR(same.y, point.y, 1e-4f) << z << " " << t;
            EXPECT_NEAR(same.x, point.x, 1e-4f) << z << " " << t;
        }
    }
    // The flares stand out fully at the lip of each opening and leave the doors flat.
    const CarShape shape(kestrel);
    for (const float axle : {kestrel.wheels.frontAxle, kestrel.wheels.rearAxle}) {
        for (const float along : {-0.3f, 0.0f, 0.3f}) {
            const float z = axle + along;
            EXPECT_NEAR(shape.FlareAt(z, shape.LowerEdge(z)), kestrel.arches.flare, 1e-3f) << z;
        }
    }
    const float door = 0.5f * (kestrel.wheels.frontAxle + kestrel.wheels.rearAxle);
    // Compared exactly: halfway between the axles the flare must be 0 and not merely small, from
    // the shoulder down to the sill.
    for (const float y : {top, 0.5f, kestrel.bottom.At(door)}) EXPECT_EQ(shape.FlareAt(door, y), 0) << y;
}

TEST_F(CarArtTest, CockpitStaysUnderTheRoofAndInsideTheSides) {
    const Mesh cockpit = CarCockpit(kestrel);
    const CarShape shape(kestrel);
    const CabinDesign& cabin = kestrel.cabin;
    int outside = 0;
    for (const Vertex& vertex : cockpit.vertices) {
        const Vec3 p = vertex.position;
        if (std::abs(p.x) > shape.CabinFootX(p.z) - 0.01f) ++outside;
        // The roof limit applies just between the rear window's top and the windscreen's top. A
        // vertex that breaks both limits counts twice, which is harmless for a count that must be
        // 0.
        if (p.z > cabin.rearTop && p.z < cabin.windscreenTop && p.y > cabin.roof.At(p.z) - 0.05f) ++outside;
    }
    EXPECT_EQ(outside, 0);
}

TEST_F(CarArtTest, EveryCarsDriverSitsInsideItsCabinAndReachesTheWheelAndPedals) {
    for (const DataNode& row : Assets::ReadData("tables/cars.json")["cars"].Items()) {
        const auto name = row["name"].As<std::string>();
        // The table may list cars that have no design file, and those are passed over.
        if (!Assets::Exists("cars/" + name + ".json")) continue;
        SCOPED_TRACE(name);
        const CarDesign design = CarDesign::Load(name);
        const CarShape shape(design);
        const CockpitRig rig = CarCockpitRig(design);
        // The margin is kept from the sides and the roof but not from the floor, since feet and
        // pedals belong close to it.
        const auto inside = [&](Vec3 p, float margin) {
            return std::abs(p.x) < shape.CabinFootX(p.z) - margin && p.y < design.cabin.roof.At(p.z) - margin &&
                   p.y > design.cabin.floor;
        };
        for (const Vec3& joint : {rig.hips, rig.neck, rig.arms[0].root, rig.arms[1].root, rig.wheelCenter,
                                  rig.shiftKnob, rig.gas, rig.clutch, rig.footRests[0]}) {
            EXPECT_TRUE(inside(joint, 0.05f)) << joint.x << " " << joint.y << " " << joint.z;
        }
        EXPECT_TRUE(inside(rig.neck + Vec3(0, 0.3f, 0), 0)) << "the helmet clears the roof";
        // The topmost point of the rim plus 2 cm, found in the wheel's own frame and turned with
        // it, so a change of the column's rake moves this point too.
        EXPECT_TRUE(inside(rig.wheelCenter + rig.wheelRotation * Vec3(0, rig.rimRadius + 0.02f, 0), 0))
            << "the rim clears the windscreen";
        // An arm's length ahead of the eyes, for the cockpit view.
        EXPECT_GT(rig.wheelCenter.z - CarPointsOf(design).driverEyes.z, 0.5f);
        // Each limb is long enough for its goal with the joint still bent.
        for (int side = 0; side < 2; ++side) {
            // Side 0 is at -x and side 1 at +x, and the grips are the two ends of the rim's
            // horizontal diameter.
            const float sign = side == 0 ? -1.0f : 1.0f;
            const Vec3 grip = rig.wheelCenter + rig.wheelRotation * Vec3(sign * rig.rimRadius, 0, 0);
            const CockpitLimb& arm = rig.arms[side];
            // Two percent of slack keeps the elbow from locking: a grip 0.5 away needs more than
            // 0.51 of arm.
            EXPECT_GT(arm.upperLength + arm.lowerLength, Distance(arm.root, grip) * 1.02f);
            const CockpitLimb& leg = rig.legs[side];
            // Side 0 reaches for the foot rest and side 1 for the gas pedal.
            EXPECT_GT(leg.upperLength + leg.lowerLength, Distance(leg.root, side == 0 ? rig.footRests[0] : rig.gas));
        }
        EXPECT_GT(Distance(rig.arms[1].root, rig.shiftKnob), 0.2f);
    }
}

TEST_F(CarArtTest, WheelLevelsShareTheirRadiusAndTheFarOneIsLighter) {
    // Wheels are made at one size, and the car scales them to its own.
    const RimStyle style = RimStyle::FromDesign(kestrel.wheels);
    const Mesh near = CarWheel(style, 0), far = CarWheel(style, 1);
    // The scale is applied for each axis by itself, so radius and width can be fitted separately.
    const Vec3 scale = WheelScale(kestrel.wheels);
    for (const Mesh* wheel : {&near, &far}) {
        const Vec3 size = wheel->GetBounds().Size() * scale;
        EXPECT_NEAR(size.y / 2, kestrel.wheels.radius, 0.002f);
        EXPECT_NEAR(size.z / 2, kestrel.wheels.radius, 0.002f);
        EXPECT_NEAR(size.x, kestrel.wheels.width + 0.008f, 0.01f);
        EXPECT_FALSE(wheel->parts[kTyreRubber].empty());
    }
    // Strictly less than half: against 2000 triangles near, 999 far would pass and 1000 would not.
    EXPECT_LT(far.TriangleCount() * 2, near.TriangleCount());
    // The rim's face is towards +x; each caliper stands inboard of the disc, behind the spokes.
    EXPECT_GT(near.GetBounds().max.x * scale.x, BrakeCaliper(kestrel.wheels, 1).GetBounds().max.x + 0.05f);
    // The second argument is the side of the car, and the caliper's offset along x has the
    // opposite sign to it.
    EXPECT_LT(BrakeCaliper(kestrel.wheels, 1).GetBounds().Center().x, 0);
    EXPECT_GT(BrakeCaliper(kestrel.wheels, -1).GetBounds().Center().x, 0);
}

TEST_F(CarArtTest, HullHoldsTheShellAndTheRoof) {
    const std::vector<Vec3> points = CarHullPoints(kestrel);
    EXPECT_LT(points.size(), 600u);
    Bounds hull;
    for (const Vec3& point : points) hull.Include(point);
    // It reaches the bumpers at the ends, and the roof, but not the mirrors.
    const Bounds body = CarBody(kestrel).GetBounds(), shell = CarShell(kestrel).GetBounds();
    EXPECT_NEAR(hull.min.z, body.min.z, 0.02f);
    EXPECT_NEAR(hull.max.z, body.max.z, 0.02f);
    EXPECT_NEAR(hull.min.y, shell.min.y, 0.01f);
    // Width is held against the shell because the whole body's bounds would take in the mirrors.
    EXPECT_NEAR(hull.max.x, shell.max.x, 0.01f);
    EXPECT_NEAR(hull.max.y, CarGlasshouse(kestrel).GetBounds().max.y, 0.01f);
}

TEST_F(CarArtTest, BadDesignsAreRefusedNamingTheMember) {
    const std::string base = Assets::ReadText("cars/Kestrel.json");
    // Each row makes one edit to a valid design, and `problem` is a piece of the message that must
    // come back. The swapped halfWidth points make z fall from 0 to -1.2, and the last row adds a
    // member that the headlight does not know.
    const struct {
        std::string from, to, problem;
    } cases[] = {
        {R"("rimRadius": 0.19)", R"("rimRadius": 0.3)", "wheels.rimRadius: expected a sidewall"},
        {R"("spokes": 8)", R"("spokes": 2)", "wheels.spokes"},
        {R"("rearTop": -1.58)", R"("rearTop": 0.9)", "cabin: expected rearFoot < rearTop"},
        {R"([-1.2, 0.85], [0, 0.852])", R"([0, 0.852], [-1.2, 0.85])", "halfWidth: expected z to rise"},
        {R"("radius": 0.015})", R"("radius": 0.015, "colour": 1})", "headlight"},
    };
    for (const auto& each : cases) {
        std::string text = base;
        const std::size_t at = text.find(each.from);
        // The search text must match the design file to the letter, spaces included. After
        // retuning one of these values in the file, the row has to follow, or the test stops here.
        ASSERT_NE(at, std::string::npos) << each.from;
        text.replace(at, each.from.size(), each.to);
        // Parsing and conversion both run inside the lambda, so that the matcher can catch what
        // either of them throws.
        EXPECT_THAT([&] { DataNode::Parse(text, "Kestrel.json").As<CarDesign>(); },
                    ThrowsMessage<FatalError>(HasSubstr(each.problem)));
    }
}

}  // namespace
}  // namespace polvera::art
