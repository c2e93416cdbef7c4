/*
 * Builds wheels, spoilers and liveries and measures the resulting meshes and bitmaps against
 * tolerances. Rims and liveries come from the modification table, so a new row there is tested
 * without a change here, while the spoiler styles are listed in the tests. Most checks pick out
 * one part of a mesh through its index list, because the bounds of the whole mesh would hide which
 * piece is out of place.
 */
#include "art/car/car_body.h"
#include "art/car/car_livery.h"
#include "art/car/car_spoiler.h"
#include "art/car/car_wheel.h"
#include "engine/core/assets.h"
#include "support/engine_test.h"

// The things that modifications fit, from the rows of the modification table.
namespace polvera::art {
namespace {

using namespace testing;

std::vector<DataNode> Rows(std::string_view list) {
    return Assets::ReadData("tables/modifications.json")[list]["items"].Items();
}

class CarModsTest : public EngineTest {};

TEST_F(CarModsTest, EveryRimHasTheSameTyreAndALighterFarLevel) {
    std::set<std::size_t> designs;
    for (const DataNode& row : Rows("rims")) {
        // A row without rim data is tested with the default style.
        const RimStyle style = row.Has("rim") ? RimStyle::FromData(row["rim"]) : RimStyle{};
        SCOPED_TRACE(row["id"].As<int>());
        const Mesh near = CarWheel(style, 0), far = CarWheel(style, 1);
        for (const Mesh* level : {&near, &far}) {
            EXPECT_NEAR(level->GetBounds().Extents().y, kRimReference.radius, 0.002f);
            EXPECT_NEAR(level->GetBounds().Extents().z, kRimReference.radius, 0.002f);
            EXPECT_FALSE(level->parts.at(kRimMetal).empty());
        }
        // The far level must have less than half the triangles: for 1000 near, at most 499 far.
        EXPECT_LT(far.TriangleCount() * 2, near.TriangleCount());
        // The spokes stay inside the lip and behind the tyre's face.
        Bounds rim;
        // Only the metal is measured, as the tyre in the same mesh reaches further out and would
        // hide a spoke that sticks out.
        for (const std::uint32_t index : near.parts[kRimMetal]) rim.Include(near.vertices[index].position);
        EXPECT_LT(rim.max.x, kRimReference.width / 2 + 0.01f);
        EXPECT_LT(rim.Extents().y, kRimReference.rimRadius + 0.02f);
        // Rims are told apart by triangle count alone, so two different designs with equal counts
        // are counted once.
        designs.insert(near.TriangleCount());
    }
    EXPECT_GE(designs.size(), 10u) << "the rims should look different from one another";
}

TEST_F(CarModsTest, NoSpokeReachesPastTheLipHoweverFarItLeans) {
    // The lip's outermost edge, which the tyre's bead sits on.
    const float lip = kRimReference.rimRadius + 0.0125f;
    for (const float twist : {0.0f, 0.09f, 0.3f, 1.0f}) {
        for (const float width : {0.02f, 0.065f}) {
            for (const int level : {0, 1}) {
                SCOPED_TRACE(fmt::format("twist {} width {} level {}", twist, width, level));
                const Mesh wheel = CarWheel({.spokes = 5, .twist = twist, .spokeWidth = width}, level);
                // The axle runs along x, so the reach is the distance from it in the y-z plane. A
                // bounding box would miss a spoke that points diagonally: a vertex at (0.2, 0.2)
                // extends 0.2 on each axis but lies 0.283 from the axle.
                float reach = 0;
                for (const std::uint32_t index : wheel.parts.at(kRimMetal)) {
                    const Vec3 p = wheel.vertices[index].position;
                    reach = std::max(reach, Length(Vec2(p.y, p.z)));
                }
                EXPECT_LT(reach, lip);
            }
        }
    }
}

TEST_F(CarModsTest, SpoilersSitOnTheMountAndSpanAboutAMetre) {
    EXPECT_EQ(CarSpoiler(SpoilerStyle::None).TriangleCount(), 0u);
    for (const SpoilerStyle style : {SpoilerStyle::Lip, SpoilerStyle::Ducktail, SpoilerStyle::Wing,
                                     SpoilerStyle::GtWing, SpoilerStyle::SwanNeck}) {
        SCOPED_TRACE(int(style));
        const Bounds bounds = CarSpoiler(style).GetBounds();
        // This is half the span, so the whole is 0.96 to 1.16 metres; the next check makes the
        // other half match.
        EXPECT_THAT(bounds.max.x, AllOf(Ge(0.48f), Le(0.58f)));
        EXPECT_NEAR(bounds.min.x, -bounds.max.x, 1e-3f);
        EXPECT_GT(bounds.min.y, -0.03f) << "sunk into the body";
        EXPECT_LT(bounds.max.z, 0.1f) << "it reaches back from the mount";
    }
    for (const DataNode& row : Assets::ReadData("tables/cars.json")["cars"].Items()) {
        const CarDesign car = CarDesign::Load(row["name"].As<std::string>());
        // The profile gives half the body's width at the mount, hence the doubling: the spoiler
        // has to stay narrower than the car there.
        EXPECT_THAT(SpoilerSpan(car), AllOf(Gt(0.8f), Lt(2 * car.halfWidth.At(car.spoilerMount.z)))) << car.name;
    }
}

/// What of the mesh is of one part.
Bounds PartBounds(const Mesh& mesh, std::size_t part) {
    Bounds bounds;
    for (const std::uint32_t index : mesh.parts.at(part)) bounds.Include(mesh.vertices[index].position);
    return bounds;
}

TEST_F(CarModsTest, AWingStandsOnTheSurfaceAndIsHeldFromBelowOrAbove) {
    // The flag marks the style whose stands must also come within a centimetre of the wing's top
    // or rise above it.
    const std::pair<SpoilerStyle, bool> cases[] = {
        {SpoilerStyle::Wing, false}, {SpoilerStyle::GtWing, false}, {SpoilerStyle::SwanNeck, true}};
    for (const auto& [style, isHeldFromAbove] : cases) {
        SCOPED_TRACE(int(style));
        const Mesh spoiler = CarSpoiler(style);
        const Bounds wing = PartBounds(spoiler, kSpoilerCarbon), stands = PartBounds(spoiler, kSpoilerStands);
        EXPECT_LT(stands.min.y, 0.005f) << "the feet are on the surface";
        EXPECT_GT(wing.min.y, 0.1f) << "the wing is clear of it";
        // Comparing heights is enough to show an overlap from below: stands that end under the
        // wing's lowest point would leave it floating.
        EXPECT_GE(stands.max.y, wing.min.y) << "the stands reach the wing";
        if (isHeldFromAbove) {
            EXPECT_GT(stands.max.y, wing.max.y - 0.01f) << "and hook over it";
        }
        EXPECT_FALSE(spoiler.parts.at(kSpoilerPlates).empty()) << "end plates";
    }
}

TEST_F(CarModsTest, ALiveryCoversOnlyPartOfThePaintAndReadsTheSameFromBothSides) {
    const CarDesign car = CarDesign::Load("Kestrel");
    const Bounds bounds = CarBody(car).GetBounds();
    // An empty design gives no texture at all, not a transparent one.
    EXPECT_EQ(CarLivery({}, car, bounds).right, nullptr);
    for (const DataNode& row : Rows("liveries")) {
        if (!row.Has("livery")) continue;
        const LiveryDesign design = LiveryDesign::FromData(row["livery"]);
        SCOPED_TRACE(row["id"].As<int>());
        const LiveryDecals decals = CarLivery(design, car, bounds);
        ASSERT_TRUE(decals.right && decals.left);
        // The cast to a reference throws if the decal is another kind of texture, which fails the
        // test before any pixel is read.
        const Bitmap& right = dynamic_cast<BitmapTexture&>(*decals.right).Pixels();
        const Bitmap& left = dynamic_cast<BitmapTexture&>(*decals.left).Pixels();
        int covered = 0, mirrored = 0;
        for (int y = 0; y < right.height; ++y) {
            for (int x = 0; x < right.width; ++x) {
                covered += right.At(x, y).a > 128;
                // Column x on the right is compared with the same column counted from the other
                // end on the left: at a width of 1024, 0 goes with 1023. Two bare texels match as
                // well, so this count means little without the check on coverage.
                mirrored += (right.At(x, y).a > 128) == (left.At(right.width - 1 - x, y).a > 128);
            }
        }
        const int texels = right.width * right.height;
        // For 1024 by 512 texels, more than 2621 and fewer than 262144 have to be covered.
        EXPECT_THAT(covered, AllOf(Gt(texels / 200), Lt(texels / 2)));
        // Texts read forwards on both sides, so only most of it mirrors.
        EXPECT_GT(mirrored, texels * 97 / 100);
    }
}

}  // namespace
}  // namespace polvera::art
