/*
 * Draws the small pictures of the car modifications and checks their pixels: that each stands on a
 * clear ground, that two of a kind differ, and that a paint keeps its colour. Picture finds a
 * modification by table and id and has its sprite drawn, and Drawn reduces the bitmap to a mean
 * colour and a covered share for the tests to compare.
 */
#include "scenes/cars/mod_previews.h"

#include "engine/core/assets.h"
#include "game/garage/modification.h"
#include "scenes/cars/mod_resources.h"
#include "support/picture_test.h"

namespace polvera {
namespace {

using testing::Gt;

class ModPreviewTest : public PictureTest {
protected:
    void SetUp() override {
        RegisterModResources();
        TakePicture();  // so that there is a device to draw with
    }
    static std::shared_ptr<const Modification> Find(std::string_view list, int id) {
        // The file is read once for all calls, but the list is built anew each time. The shared
        // pointer that is returned keeps the entry alive after its list is gone.
        static const DataNode tables = Assets::ReadData("tables/modifications.json");
        const DataNode table = tables[list];
        for (const auto& each : Mod_List_SO::Read(table["kind"].As<Mods>(), table).list) {
            if (each->Id() == id) return each;
        }
        throw std::runtime_error("no such modification");
    }
    static Bitmap Picture(std::string_view list, int id) {
        return ModificationSprite(Find(list, id), 0)->source(96, 72);
    }
    /// The mean colour of what was drawn, and its share of the picture.
    static std::pair<Color, float> Drawn(const Bitmap& picture) {
        Color sum{0, 0, 0, 0};
        int count = 0;
        for (const Pixel& pixel : picture.pixels) {
            // Leaves out the clear ground and see-through edges, which would otherwise distort the
            // mean.
            if (pixel.a < 250) continue;
            const Color color = pixel.ToColor();
            sum = {sum.r + color.r, sum.g + color.g, sum.b + color.b, 0};
            ++count;
        }
        // With nothing drawn, this gives black and a share of 0 instead of dividing 0 by 0.
        const float n = float(std::max(count, 1));
        return {{sum.r / n, sum.g / n, sum.b / n, 1}, float(count) / float(picture.pixels.size())};
    }
};

TEST_F(ModPreviewTest, EachKindIsDrawnFromTheThingItselfOnAClearGround) {
    const std::pair<const char*, int> subjects[] = {{"paints", 2},      {"rims", 22},    {"liveries", 5060312},
                                                    {"calipers", 5},    {"tints", 3},    {"cambers", 10},
                                                    {"suspensions", 1}, {"spoilers", 20}};
    for (const auto& [list, id] : subjects) {
        SCOPED_TRACE(list);
        const Bitmap picture = Picture(list, id);
        EXPECT_EQ(picture.width, 96);
        const float share = Drawn(picture).second;
        // Of the 96 x 72 = 6912 pixels, at least 208 and at most 6704 must be covered.
        EXPECT_GT(share, 0.03f) << "nothing was drawn";
        EXPECT_LT(share, 0.97f) << "the ground is not clear";
    }
}

TEST_F(ModPreviewTest, TwoOfAKindShowTheirDifferenceOnTheSameCarOrWheel) {
    // None beside a wing on the tail, a clear tint beside a dark one, red calipers beside blue ones.
    const std::tuple<const char*, int, int> pairs[] = {{"spoilers", 1, 20}, {"tints", 2, 3}, {"calipers", 5, 3}};
    for (const auto& [list, first, second] : pairs) {
        SCOPED_TRACE(list);
        const Bitmap a = Picture(list, first), b = Picture(list, second);
        int differing = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            const Color x = a.pixels[i].ToColor(), y = b.pixels[i].ToColor();
            // The channel that changed most decides, and a change of up to 0.1 counts as equal.
            differing += std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)}) > 0.1f;
        }
        // 6912 / 100 gives 69, so at least 70 pixels must differ.
        EXPECT_GT(differing, int(a.pixels.size()) / 100);
        // Both show the same car or wheel round what differs.
        EXPECT_NEAR(Drawn(a).second, Drawn(b).second, 0.2f);
    }
}

TEST_F(ModPreviewTest, APaintsPictureHasItsColour) {
    const Color white = Drawn(Picture("paints", 3)).first, black = Drawn(Picture("paints", 7)).first;
    const Color lime = Drawn(Picture("paints", 24)).first;
    // The paints are measured against each other and not against fixed values, as light and shade
    // alter the colour that is drawn.
    EXPECT_GT(white.r + white.g + white.b, 2 * (black.r + black.g + black.b));
    EXPECT_GT(lime.g, lime.b + 0.2f);
}

}  // namespace
}  // namespace polvera
