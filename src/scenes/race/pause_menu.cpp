/*
 * Builds the buttons shown during a race and the pause dialog, and wires their clicks.
 * AddPauseMenu runs the builders in turn and hands the finished dialog to the state machine.
 * Inside the dialog a single PauseButtons component is the meeting point: the menu buttons and the
 * leaving warning call its methods, and the side panels register themselves with it. It is
 * therefore added to the dialog before any of them is built.
 */
#include "scenes/race/pause_menu.h"

#include "game/foundation/state/state_machine_in_game.h"
#include "game/race/ui/race_buttons.h"
#include "game/ui/back_buttons.h"
#include "scenes/kit/kit.h"
#include "scenes/race/challenge_rows.h"
#include "scenes/race/online_panels.h"

namespace polvera {
namespace {

using namespace kit;

// Reference units of a 1920 by 1080 layout.
constexpr float kCornerInset = 48;
constexpr float kCornerTop = 36;
// The lap panel in race_display.cpp repeats this size and the two insets as plain numbers (48 +
// 128 + 20 across, 112 + 12 down), so a change here has to be made there too.
constexpr Vec2 kCornerButton{128, 112};
constexpr Vec2 kMenuButton{520, 112};

void AddRaceButtons(SceneObject& canvas) {
    SceneObject& holder = AddBox(canvas, "Race Buttons");
    auto& buttons = holder.Add<InGameButtons>();

    // With these constants the button covers 48 to 176 units from the left edge and 36 to 148 from
    // the top; the camera button mirrors it on the right.
    Button& pause = AddButton(holder, "Pause Button", TopLeft(kCornerButton, {kCornerInset, kCornerTop}),
                              {.icon = "pause", .look = Look::Glass});
    pause.onClick.Bind(&buttons, &InGameButtons::Pause);
    Button& camera = AddButton(holder, "Camera Button", TopRight(kCornerButton, {kCornerInset, kCornerTop}),
                               {.icon = "camera-switch", .look = Look::Glass});
    camera.onClick.Bind(&buttons, &InGameButtons::ChangeCamera);
}

Button& AddMenuButton(SceneObject& parent, std::string name, float fromTop, std::string key, std::string icon,
                      Look look) {
    Button& button = AddButton(parent, std::move(name), Top(kMenuButton, {0, fromTop}),
                               {.text = key, .icon = std::move(icon), .look = look});
    // The last use of the key, and so the only place where it may be moved from: the button's text
    // above reads it first.
    Localizing(TextOf(button), std::move(key));
    return button;
}

/// Beside the menu, for the rows of a career race's challenges.
void AddChallenges(SceneObject& window, PauseButtons& menu) {
    constexpr float kWidth = 560, kMargin = 32;
    // The negative offset puts the panel outside the window: it starts 600 to the left of the
    // window's edge and is 560 wide, which leaves a gap of 40.
    SceneObject& panel = AddPanel(window, "Challenges Panel", Left({kWidth, 600}, {-600, 0}));
    Localizing(AddTitle(panel, "Title", TopBand(80, {32, 20, 32, 0}), "CHALLENGES", Type::Heading), "CHALLENGES");
    // The rows are told their width, 560 - 2 * 32 = 496, which has to agree with the side margins
    // of the column that holds them.
    AddPauseChallangeRows(AddColumn(panel, "Rows", Fill({kMargin, 120, kMargin, kMargin}), {.gap = 12}),
                          kWidth - 2 * kMargin);
    menu.challangesPanel = &panel;
}

void AddWarning(SceneObject& root, PauseButtons& menu) {
    const Dialog warning = AddDialog(root, "Warning Panel", {900, 480}, "LEAVING_SO_SOON");
    Localizing(warning.title, "LEAVING_SO_SOON");
    AddIcon(warning.window, "Icon", Left({120, 120}, {60, 10}), "alert", Colors().warning);
    Localizing(AddLabel(warning.window, "Text", Fill({220, Dialog::kHeaderHeight + 10, 60, 160}), Type::Body),
               "LEAVE_CAREER_RACE");
    Button& cancel = AddButton(warning.window, "Cancel Button", BottomLeft({340, 96}, {60, 40}), {.text = "NO"});
    Localizing(TextOf(cancel), "NO");
    cancel.onClick.Bind(&menu, &PauseButtons::CancelWarning);
    Button& confirm = AddButton(warning.window, "Confirm Button", BottomRight({340, 96}, {60, 40}),
                                {.text = "YES", .look = Look::Primary});
    Localizing(TextOf(confirm), "YES");
    confirm.onClick.Bind(&menu, &PauseButtons::ConfirmWarning);
    menu.warningPanel = &warning.root;
}

SceneObject& AddPausePanel(SceneObject& canvas) {
    const Dialog dialog = AddDialog(canvas, "Pause Panel", {680, 740}, "PAUSED");
    Localizing(dialog.title, "PAUSED");
    auto& menu = dialog.root.Add<PauseButtons>();
    dialog.root.Add<BackButton_PauseMenu>().pauseButtons = menu;

    // Each row takes 140 units, 112 of button and 28 of gap. The fourth button starts 24 + 3 * 140
    // = 444 below the header and ends at 556; another row would end at 696.
    const float top = Dialog::kHeaderHeight + 24, step = kMenuButton.y + 28;
    AddMenuButton(dialog.window, "Resume Button", top, "RESUME", "play", Look::Primary)
        .onClick.Bind(&menu, &PauseButtons::ResumeGame);
    AddMenuButton(dialog.window, "Restart Button", top + step, "RESTART", "replay", Look::Secondary)
        .onClick.Bind(&menu, &PauseButtons::Restart);
    AddMenuButton(dialog.window, "Home Button", top + 2 * step, "HOME", "home", Look::Secondary)
        .onClick.Bind(&menu, &PauseButtons::Home);
    AddMenuButton(dialog.window, "Settings Button", top + 3 * step, "SETTINGS", "settings", Look::Secondary)
        .onClick.Bind(&menu, &PauseButtons::ShowSettings);

    AddChallenges(dialog.window, menu);
    AddOnlinePauseRows(dialog.window, menu);
    AddWarning(dialog.root, menu);
    return dialog.root;
}

}  // namespace

void AddPauseMenu(SceneObject& canvas2D) {
    auto& stateMachine = canvas2D.Add<StateMachine_InGame>();
    AddRaceButtons(canvas2D);
    stateMachine.pausePanel = AddPausePanel(canvas2D);
}

}  // namespace polvera
