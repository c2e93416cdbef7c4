/*
 * Collects the picture names used in the constants table and draws each one at a small size. A
 * picture must exist, cover a fair share of its area and differ in its pixels from those drawn
 * before it. Names that merely resemble real ones must yield nothing.
 */
#include "art/pictures/pictures.h"

#include <set>

#include "engine/core/assets.h"
#include "support/engine_test.h"

namespace polvera::art {
namespace {

using Pictures = EngineTest;

// Cuts out the text between the opening and the next quote, so `"Pictures/Rays"` gives `Rays`. The
// search goes on from behind the opening, so it cannot find the same place twice.
std::vector<std::string> PicturesNamedIn(const std::string& text) {
    constexpr std::string_view kOpening = "\"Pictures/";
    std::vector<std::string> names;
    for (std::size_t at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, at)) {
        at += kOpening.size();
        names.push_back(text.substr(at, text.find('"', at) - at));
    }
    return names;
}

TEST_F(Pictures, EveryNamedOneIsItsOwnDrawingAndNoOtherExists) {
    const std::vector<std::string> inTables = PicturesNamedIn(Assets::ReadText("tables/constants.json"));
    ASSERT_FALSE(inTables.empty());
    // The set drops repeated names; a picture drawn twice would otherwise be reported as looking
    // like another.
    std::set<std::string> names(inTables.begin(), inTables.end());
    names.insert({"Rays", "Logo", "Key_Art"});

    std::vector<std::vector<Pixel>> seen;
    for (const std::string& name : names) {
        const SpritePtr sprite = MakePicture(name);
        // Ends the test here, as the next line uses the sprite.
        ASSERT_TRUE(sprite) << name;
        const std::vector<Pixel> pixels = sprite->source(48, 48).pixels;
        // More than 460 of the 2304 pixels must be visibly opaque, so a nearly blank drawing
        // fails.
        EXPECT_GT(std::ranges::count_if(pixels, [](Pixel pixel) { return pixel.a > 32; }), 48 * 48 / 5) << name;
        EXPECT_EQ(std::ranges::count(seen, pixels), 0) << name << " looks the same as another";
        seen.push_back(pixels);
    }

    for (const char* name : {"", "Silver", "Race_", "Gradient_RALLY", "_Card", "Engine_Card"}) {
        EXPECT_FALSE(MakePicture(name)) << name;
    }
}

}  // namespace
}  // namespace polvera::art
