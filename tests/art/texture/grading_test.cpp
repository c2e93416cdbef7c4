/*
 * Tests colour grading on single colours, on the lookup table made from a look, and on the looks
 * stored with the scenes. Luma and Chroma turn a graded colour into one number each, so that the
 * scene test can put limits on brightness and on saturation.
 */
#include "art/texture/grading.h"

#include "engine/core/assets.h"
#include "support/engine_test.h"

namespace polvera::art {
namespace {

// The weights add up to 1, so a grey's luma is its own value: 0.5 for a middle grey.
float Luma(Color color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

// A grey gives 0, and {0.8, 0.2, 0.1} gives 0.7.
float Chroma(Color color) {
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
}

// The order matters: the scene test picks the two saturated colours by their indices, 3 and 4.
constexpr Color kSamples[] = {{0, 0, 0}, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, {0.8f, 0.2f, 0.1f}, {0.1f, 0.4f, 0.9f}};

using ColourGrading = EngineTest;

TEST_F(ColourGrading, ANeutralLookChangesNoColourAndWarmthMovesGreyTowardsRed) {
    const GradingLook neutral;
    for (const Color color : kSamples) {
        const Color graded = neutral.Grade(color);
        for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a})
            EXPECT_NEAR(graded.*channel, color.*channel, 1e-6f) << color.r << " " << color.g << " " << color.b;
    }
    const Color warm = GradingLook{.warmth = 0.5f}.Grade({0.5f, 0.5f, 0.5f});
    const Color cool = GradingLook{.warmth = -0.5f}.Grade({0.5f, 0.5f, 0.5f});
    EXPECT_GT(warm.r, warm.b);
    EXPECT_LT(cool.r, cool.b);
    const auto table = GradingTable({.contrast = 1.2f});
    ASSERT_EQ(table->entries.size(), std::size_t(ColorTable::kSteps * ColorTable::kSteps * ColorTable::kSteps));
    // Entry 1 is compared with a red of 1/15, which holds only while red is the fastest index of
    // the table and 1/15 is its step.
    EXPECT_LT(table->entries[1].r, Pixel::From({1.0f / 15, 0, 0}).r) << "contrast darkens the shadows";
}

/// Every scene's look keeps its blacks and whites, its middle tones and its colours: a grade that washed a world out
/// or crushed it would show here.
TEST_F(ColourGrading, NoScenesLookWashesOutOrCrushesThePicture) {
    // The folder is listed at run time, so a new scene's file is tested without a change here.
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Folder() / "scene_properties")) {
        const std::string file = entry.path().filename().string();
        const DataNode grading = Assets::ReadData("scene_properties/" + file)["colorGrading"];
        for (const char* member : {"look", "blendLook"}) {
            // Both looks are optional; a scene without them is passed over.
            if (!grading.Has(member)) continue;
            const GradingLook look = GradingLook::Read(grading[member]);
            EXPECT_LT(Luma(look.Grade({0, 0, 0})), 0.08f) << file;
            EXPECT_GT(Luma(look.Grade({1, 1, 1})), 0.9f) << file;
            EXPECT_NEAR(Luma(look.Grade({0.5f, 0.5f, 0.5f})), 0.5f, 0.08f) << file;
            // A colour may lose up to 15% of its chroma: the first, at 0.7, must stay above 0.595.
            for (const Color color : {kSamples[3], kSamples[4]})
                EXPECT_GT(Chroma(look.Grade(color)), 0.85f * Chroma(color)) << file;
        }
    }
}

}  // namespace
}  // namespace polvera::art
