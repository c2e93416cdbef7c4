/*
 * Supplies the tool-tip bubble as a template in the resource store, and the information button
 * that goes with it. The two meet in ToolTipSystem: its path names the template, and each button
 * carries its own instance with the text key and the click handler. The template must be
 * registered before that path is loaded.
 */
#include "scenes/popups/tool_tip_pop_up.h"

#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout_group.h"
#include "game/ui/tool_tip_system.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

// Reference units. The height follows the text.
constexpr float kWidth = 560;
constexpr Padding kPadding = Padding::Sides(32, 24);
// Above every screen and overlay of the menu, the settings among them.
constexpr int kSortingOrder = 60;

void BuildToolTip(SceneObject& bubble) {
    // The 120 is only a starting height, since the fitter below resizes the bubble to its text.
    // The width stays fixed.
    RectTransform::Of(bubble).Place(Center({kWidth, 120}));
    bubble.Add<Canvas>(CanvasMode::Overlay, kSortingOrder).overrideSorting = true;
    bubble.Add<LayoutItem>().isIgnored = true;  // its place is the button's, whatever lays out the button
    AddPlate(bubble, "Back", Fill(), Look::Window);
    AddPlate(bubble, "Edge", LeftBand(8), Look::Flat, Colors().accent);
    Label& text =
        AddLabel(bubble, "Text", Fill({kPadding.left, kPadding.top, kPadding.right, kPadding.bottom}), Type::Body);
    // The fitter takes the same padding as the label's insets; if the two differed, the fitted
    // height would not match the room the text has.
    bubble.Add<LabelFitter>(Fit::Height, kPadding).label = text;
}

}  // namespace

void RegisterToolTipTemplate() {
    Resources::Register<const ObjectTemplate>(ToolTipSystem::kTemplatePath, [] {
        return std::make_shared<const ObjectTemplate>(ObjectTemplate{.name = "ToolTip_PopUp", .build = BuildToolTip});
    });
}

ToolTipSystem& AddInfoButton(SceneObject& parent, const Placement& place, std::string key) {
    // The touch area fills the whole given place while the disc and icon stay near 60 units, so a
    // finger gets a larger target than the eye sees.
    SceneObject& area = AddTouchArea(parent, "Info Button", place);
    AddPicture(area, "Disc", Center(Vec2(60)), GlowSprite(), Colors().accent.WithAlpha(0.35f));
    AddIcon(area, "Icon", Center(Vec2(52)), "information-outline", Colors().text);
    auto& tip = area.Add<ToolTipSystem>();
    tip.text = std::move(key);
    area.Add<Button>().onClick.Bind(&tip, &ToolTipSystem::OnClickInfo);
    return tip;
}

}  // namespace polvera
