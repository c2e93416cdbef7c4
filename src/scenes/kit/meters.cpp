/*
 * Builds the bars, dials, badges and chips that show an amount, out of the ornaments of the kit.
 * The bar and the dial are a track with a "Fill" child, which AddGauge joins with a Slider on the
 * track; the caller sets the amount through that. Badges and chips are plates with a label and
 * have no slider.
 */
#include "scenes/kit/meters.h"

#include "scenes/kit/sprites.h"
#include "scenes/kit/theme.h"

namespace polvera::kit {
namespace {

Slider& AddGauge(Image& track, Image& fill, float value) {
    Slider& slider = track.object.Add<Slider>(0.0f, 1.0f, value);
    slider.fill = fill.rect;
    return slider;
}

// Weighs the linear channels by how bright the eye finds them, without the alpha. Pure green gives
// 0.72 and counts as bright; pure red gives 0.21 and does not.
bool IsBright(Color color) {
    return Dot(Vec3(color.Linear()), Vec3(0.21f, 0.72f, 0.07f)) > 0.3f;
}

}  // namespace

Slider& AddProgressBar(SceneObject& parent, std::string name, const Placement& place, float value,
                       std::optional<Color> color) {
    Plate& track = AddPlate(parent, std::move(name), place, Look::Well);
    return AddGauge(track, AddPlate(track.object, "Fill", Fill(), Look::Flat, color.value_or(Colors().accent)), value);
}

Slider& AddRadialMeter(SceneObject& parent, std::string name, const Placement& place, float value,
                       std::optional<Color> color) {
    Image& track = AddPicture(parent, std::move(name), place, DialSprite(), Colors().highlight);
    Image& fill = AddPicture(track.object, "Fill", Fill(), DialSprite(), color.value_or(Colors().accent));
    fill.fillMethod = FillMethod::Clockwise;
    return AddGauge(track, fill, value);
}

Plate& AddBadge(SceneObject& parent, std::string name, const Placement& place, std::string text,
                std::optional<Color> color) {
    Plate& badge = AddPlate(parent, std::move(name), place, Look::Flat, color.value_or(Colors().accent));
    // The ink is chosen once, from the colour that the plate has now; a later change of the
    // plate's colour leaves the text as it is.
    AddLabel(badge.object, "Text", Fill(8, 0), Type::Button, std::move(text),
             {.align = Align::Center,
              .color = IsBright(badge.color) ? Colors().darkText : Colors().text,
              .size = Theme::Get().typeSizes.caption});
    return badge;
}

Plate& AddChip(SceneObject& parent, std::string name, const Placement& place, SpritePtr icon, Color iconTint,
               std::string text) {
    constexpr float kIconSize = 48, kSideMargin = 26;
    Plate& chip = AddPlate(parent, std::move(name), place, Look::Glass);
    AddPicture(chip.object, "Icon", Left(Vec2(kIconSize), {kSideMargin, 0}), std::move(icon), iconTint);
    // The text starts 8 after the icon, at 26 + 48 + 8 = 82, and ends 30 before the right edge, so
    // a chip 220 wide leaves it 108.
    AddLabel(chip.object, "Text", Fill({.left = kSideMargin + kIconSize + 8, .right = kSideMargin + 4}), Type::Number,
             std::move(text), {.align = Align::Right, .size = Theme::Get().typeSizes.button});
    return chip;
}

}  // namespace polvera::kit
