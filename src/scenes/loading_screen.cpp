/*
 * Builds the loading screen on a canvas of its own: an opaque backdrop with key art and logo, then
 * the LoadingPanel component. Two helpers add the tip and the progress bar and store their parts
 * in the component's fields, so it must exist before they run.
 */
#include "scenes/loading_screen.h"

#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fitters.h"
#include "game/foundation/loading_panel.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

constexpr int kLoadingSortingOrder = 1000;
constexpr float kLoadingMargin = 64;

/// As high as the screen, which crops its sides.
void AddKeyArt(SceneObject& screen) {
    const SpritePtr art = Resources::Load<const Sprite>("Pictures/Key_Art");
    Image& image = kit::AddPicture(screen, "Key Art", kit::Between({0.5f, 0}, {0.5f, 1}), art);
    // The anchors fix only the height, so the fitter sets the width from the picture's shape. On a
    // canvas of 1920 by 1080, art of 2:1 becomes 2160 wide and loses 120 on each side.
    image.object.Add<AspectRatioFitter>(art->size.x / art->size.y);
}

void AddRaceTip(LoadingPanel& panel) {
    using namespace kit;
    // The icon's inset of 32, its width of 132, and 32 more before the text.
    constexpr float kTextLeft = 196;
    SceneObject& tip = AddPanel(panel.object, "Tip", BottomLeft({1160, 164}, {kLoadingMargin, 68}));
    panel.gameTypeTipPanel = tip;
    panel.gameTypeTip_Icon = AddPicture(tip, "Icon", Left({132, 132}, {32, 0}), nullptr);
    panel.gameTypeTip_HeaderText = AddLabel(tip, "Header", TopBand(56, {.left = kTextLeft, .top = 10, .right = 32}),
                                            Type::Heading, {}, {.color = Colors().gold});
    Label& info = AddLabel(tip, "Info", Fill({kTextLeft, 66, 32, 8}), Type::Body);
    info.style.verticalAlign = VerticalAlign::Top;
    panel.gameTypeTip_InfoText = info;
}

void AddLoadingProgress(LoadingPanel& panel) {
    using namespace kit;
    const Placement bar = BottomBand(24, {.left = kLoadingMargin, .right = kLoadingMargin, .bottom = 28});
    panel.loadingSlider = AddProgressBar(panel.object, "Progress", bar);
    // Ends 20 to the left of the spinner, which takes 64 to 120 from the right edge; both are
    // centred 96 above the bottom.
    Localizing(AddLabel(panel.object, "Loading", BottomRight({480, 64}, {kLoadingMargin + 76, 64}), Type::Heading, {},
                        {.align = Align::Right, .hasShadow = true}),
               "LOADING");
    AddSpinner(panel.object, "Spinner", BottomRight({56, 56}, {kLoadingMargin, 68}));
}

}  // namespace

LoadingPanel& AddLoadingPanel(SceneObject& parent) {
    SceneObject& screen = kit::AddBox(parent, "Loading Panel");
    screen.Add<Canvas>(CanvasMode::Overlay, kLoadingSortingOrder);
    // Full alpha, whatever the theme gives its panels, so that the scene behind doesn't show
    // through.
    screen.Add<Image>(nullptr, kit::Colors().panel.WithAlpha(1));
    AddKeyArt(screen);
    kit::AddPicture(screen, "Logo", kit::TopLeft({680, 238}, {kLoadingMargin - 16, 20}),
                    Resources::Load<const Sprite>("Pictures/Logo"));

    auto& panel = screen.Add<LoadingPanel>();
    AddRaceTip(panel);
    AddLoadingProgress(panel);
    return panel;
}

}  // namespace polvera
