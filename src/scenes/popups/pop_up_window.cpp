/*
 * Provides the common frame of the popups. The PopUpWindow constructor lays out the dialog with a
 * stage, a message and a row for buttons, then turns the dialog's root into a hidden panel with
 * its own canvas. The other methods add content to the stage or buttons to the row, and return
 * what a popup has to keep.
 */
#include "scenes/popups/pop_up_window.h"

#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "scenes/popups/pop_ups.h"

namespace polvera {

using namespace kit;

namespace {

constexpr Vec2 kWindowSize{1240, 620};
constexpr float kInset = 48;
constexpr float kBodyTop = Dialog::kHeaderHeight + 24;
constexpr float kStageWidth = 400;
// 48 + 400 + 48 = 496, which leaves 1240 - 496 - 48 = 696 for the message and the buttons.
constexpr float kTextLeft = kInset + kStageWidth + kInset;
constexpr float kChoiceHeight = 108;

}  // namespace

void MakeFullPanel(SceneObject& panel) {
    panel.name = "Full Panel";
    panel.SetActive(false);
    // overrideSorting gives the nested canvas a sorting order of its own, in place of its
    // parent's.
    panel.Add<Canvas>(CanvasMode::Overlay, kPopUpSortingOrder).overrideSorting = true;
}

Button& AddCloseCross(SceneObject& parent, Vec2 inset) {
    // The touch area takes its size from the metrics and the icon is fixed at 60, so the two can
    // change independently.
    SceneObject& cross = AddTouchArea(parent, "Cancel Button", TopRight(Vec2(Metrics().touchTarget), inset));
    AddIcon(cross, "Icon", Center(Vec2(60)), "close", Colors().mutedText);
    return cross.Add<Button>();
}

void AddRadiance(SceneObject& parent, const Placement& place, Color color) {
    constexpr float kSecondsPerTurn = 30;
    SceneObject& radiance = AddBox(parent, "Radiance", place);
    AddPicture(radiance, "Glow", Fill(), GlowSprite(), color.WithAlpha(0.55f));
    // The rays are 30 percent of the way to white: a channel of 0.5 becomes 0.65. Only they turn;
    // the glow stays still.
    Image& rays = AddPicture(radiance, "Rays", Fill(), Resources::Load<const Sprite>("Pictures/Rays"),
                             Lerp(color, kWhite, 0.3f).WithAlpha(0.6f));
    AnimateForever(radiance, Spin(rays, kSecondsPerTurn));
}

// Members are initialised in the order of their declaration, so dialog has to stay declared before
// stage, message and choices, which are built in its window. The dialog needs no name here,
// because MakeFullPanel sets it.
PopUpWindow::PopUpWindow(SceneObject& popUp, Color light)
    : dialog(AddDialog(popUp, {}, kWindowSize, {})),
      stage(AddBox(dialog.window, "Stage", LeftBand(kStageWidth, {.left = kInset, .top = kBodyTop, .bottom = kInset}))),
      message(AddLabel(dialog.window, "Message", Fill({kTextLeft, kBodyTop, kInset, kInset + kChoiceHeight + 24}),
                       Type::Body, {}, {.size = 44})),
      light(light),
      choices(AddRow(dialog.window, "Choices",
                     BottomBand(kChoiceHeight, {.left = kTextLeft, .right = kInset, .bottom = kInset}))) {
    MakeFullPanel(dialog.root);
}

void PopUpWindow::AddEmblem(std::string_view icon) const {
    // Added from back to front in shrinking sizes, 480, 360, 256 and 160, so each layer leaves a
    // ring of the one behind it visible.
    AddPicture(stage, "Glow", Center(Vec2(480)), GlowSprite(), light.WithAlpha(0.4f));
    Image& dial = AddPicture(stage, "Dial", Center(Vec2(360)), DialSprite(), light);
    AddPicture(stage, "Disc", Center(Vec2(256)), DiscSprite(), Colors().well);
    Image& symbol = AddIcon(stage, "Icon", Center(Vec2(160)), icon);
    Animate(stage, PopIn(symbol, 0.12f).Turn(dial, {{0, 70}, {0.7f, 0, Ease::OutCubic}}));
}

std::pair<Image&, Label&> PopUpWindow::AddAmount(std::string_view picture, std::string captionKey) const {
    const Vec2 middle(0, 56);
    AddRadiance(stage, Center(Vec2(460), middle), light);
    Image& image = AddPicture(stage, "Picture", Center(Vec2(260), middle), Resources::Load<const Sprite>(picture));
    SceneObject& plate = AddPlate(stage, "Amount", Bottom({340, kChoiceHeight}), Look::Well).object;
    const bool hasCaption = !captionKey.empty();
    if (hasCaption) {
        const Placement above = TopBand(32, {.left = 30, .top = 10, .right = 24});
        Localizing(AddLabel(plate, "Caption", above, Type::Caption, {}, {.align = Align::Center}), captionKey);
    }
    // With a caption the number moves down and shrinks: of the plate's 108 it gets 108 - 38 - 6 =
    // 64 at size 54. Without one it gets 96 at size 76.
    Label& amount = AddLabel(plate, "Text", Fill({24, hasCaption ? 38.0f : 6.0f, 24, 6}), Type::Number, {},
                             {.align = Align::Center, .color = Colors().gold, .size = hasCaption ? 54.0f : 76.0f});
    Animate(stage, PopIn(image, 0.12f));
    return {image, amount};
}

Button& PopUpWindow::AddChoice(std::string name, std::string textKey, const ButtonOptions& options) const {
    // Works on a copy, and replaces any text the caller put in the options; the wording comes from
    // textKey or from the popup.
    ButtonOptions labelled = options;
    labelled.text = " ";  // beside an icon, an empty text would get no label
    Button& button = AddButton(choices, std::move(name), Sized(0, kChoiceHeight), labelled);
    // The weights set the shares of the row: a Secondary button beside a Primary one is meant to
    // divide it 2 to 3.
    button.object.Add<LayoutItem>(options.look == Look::Secondary ? 2.0f : 3.0f);
    if (!textKey.empty()) Localizing(TextOf(button), std::move(textKey));
    return button;
}

}  // namespace polvera
