/*
 * Builds the home screen from three groups of buttons, a column on the left, a row along the
 * bottom and two large buttons at the lower right, then slides the groups in over the shades and
 * the logo. A click leaves this code at once: the handlers call the menu's state machine, apart
 * from quit, which calls its popup. Handlers use a method pointer where the call takes no argument
 * and a lambda where one has to be supplied. Both kinds refer to the menu or the popup itself, so
 * these must be alive whenever a button is clicked.
 */
#include "scenes/menu/home_panel.h"

#include "engine/core/resources.h"
#include "game/economy/daily_track/daily_track_timer.h"
#include "game/ui/popups/message_pop_ups.h"
#include "scenes/economy/crates/crate_room.h"
#include "scenes/economy/crates/daily_reward_screen.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;
using Menu = StateMachine_MainMenu;

/// One of the things to come back for each day. The texts are keys.
struct HomeEntry {
    // Plain pointers are enough because the callers pass string literals, which last for the whole
    // run. `name` becomes the object's name, `title` and `caption` go through localization, and
    // `picture` is a resource path.
    const char *name, *title, *caption, *picture;
    // Used twice: at 40 percent opacity for the glow behind the picture, and lightened towards
    // white for the caption.
    Color color;
};

// The button goes on the row itself, so the whole panel takes the click and not just the texts.
// The picture ends at 22 + 88 = 110, which leaves 18 units before the texts at 128; a wider
// picture needs a larger kTextsLeft.
Button& AddHomeEntry(SceneObject& list, const HomeEntry& entry) {
    constexpr float kHeight = 108, kTextsLeft = 128;
    SceneObject& row = AddPanel(list, entry.name, Sized(0, kHeight), Look::Panel);
    // At 108 + 24 = 132 units the glow is larger than the row is high, so it spills past the
    // edges. It is added before the picture in order to lie behind it.
    AddPicture(row, "Glow", Left(Vec2(kHeight + 24), {0, 0}), GlowSprite(), entry.color.WithAlpha(0.4f));
    AddPicture(row, "Picture", Left({88, 88}, {22, 0}), Resources::Load<const Sprite>(entry.picture));
    Localizing(AddLabel(row, "Text", TopBand(46, {kTextsLeft, 16, 20}), Type::Button, {}, {.size = 36}), entry.title);
    Localizing(AddLabel(row, "Caption", BottomBand(30, {kTextsLeft, 0, 20, 18}), Type::Caption, {},
                        {.color = Lerp(entry.color, kWhite, 0.35f), .size = 22}),
               entry.caption);
    return row.Add<Button>();
}

SceneObject& AddHomeEntries(SceneObject& home, Menu& menu) {
    constexpr Color kCyan = Color::Hex(0x35C8FF), kViolet = Color::Hex(0xB46CFF);
    SceneObject& list = AddColumn(home, "Left Panel", LeftBand(410, {40, 170, 0, 190}), {.gap = 12, .align = 0.5f});
    Button& track = AddHomeEntry(
        list, {"Daily Track Button", "DAILY_TRACK", "DAILY_TRACK_HINT", "Pictures/Race_CLASSIC", Colors().accent});
    track.onClick.Bind(&menu, &Menu::TracksButton_Action);
    // The box starts hidden and empty. The timer component on the same row receives it as its
    // panel, so the box has to exist before that assignment.
    SceneObject& timerPanel = AddBox(track.object, "Timer Panel");
    timerPanel.SetActive(false);
    track.object.Add<DailyTrackTimer>().timerPanel = timerPanel;
    AddHomeEntry(list, {"Daily Goals Button", "DAILY_GOALS", "DAILY_GOALS_HINT", "Pictures/Star_Lit", kCyan})
        .onClick.Bind(&menu, &Menu::DailyGoals_Panel_Action);
    Button& dailyReward = AddHomeEntry(
        list, {"Daily Reward Button", "DAILY_REWARD", "DAILY_REWARD_HINT", "Pictures/Gold_Pile", Colors().gold});
    dailyReward.onClick.Bind(&menu, &Menu::DailyReward_Action);
    AddDailyRewardBadge(dailyReward);
    Button& crates = AddHomeEntry(list, {"Crates Button", "CRATES", "CRATES_HINT", "Pictures/Pro_Crate", kViolet});
    crates.onClick.Bind(&menu, &Menu::SpecialDelivery_Action);
    AddCrateBadge(crates);
    AddHomeEntry(list,
                 {"Free Rewards Button", "FREE_REWARDS", "FREE_REWARDS_HINT", "Pictures/Money_Pile", Colors().success})
        .onClick.Bind(&menu, [&menu] { menu.FreeRewardsPanel_Action(true); });
    return list;
}

/// An icon above a word.
Button& AddHomeShortcut(SceneObject& row, std::string name, std::string key, std::string_view icon,
                        Color color = kWhite) {
    SceneObject& shortcut = AddPanel(row, std::move(name), Sized(196, 0), Look::Glass);
    AddIcon(shortcut, "Icon", Top({56, 56}, {3, 12}), icon, color);
    Localizing(AddLabel(shortcut, "Text", BottomBand(30, {18, 0, 28, 12}), Type::Button, {},
                        {.align = Align::Center, .size = 24}),
               std::move(key));
    return shortcut.Add<Button>();
}

// Leaves the quit popup to ask for confirmation instead of ending the game from the button.
SceneObject& AddHomeShortcuts(SceneObject& home, Menu& menu, PopUp_ConfirmQuitGame& quit) {
    // The negative gap makes neighbouring panels overlap by 10 units. Five shortcuts of 196 take 5
    // * 196 - 4 * 10 = 940 of the 960 units, so a sixth needs a wider row.
    SceneObject& row = AddRow(home, "Shortcuts", BottomLeft({960, 112}, {36, 40}), {.gap = -10});
    AddHomeShortcut(row, "Store Button", "STORE", "cart", Colors().gold).onClick.Bind(&menu, [&menu] {
        menu.InApp_CarBundles_Action(Menu::kNoFocus);
    });
    AddHomeShortcut(row, "Leaderboard Button", "LEADERBOARD", "trophy").onClick.Bind(&menu, [&menu] {
        menu.Leaderboard_Action(true);
    });
    AddHomeShortcut(row, "Pilot Button", "PILOT", "account").onClick.Bind(&menu, [&menu] { menu.Pilot_Action(true); });
    AddHomeShortcut(row, "Settings Button", "SETTINGS", "settings").onClick.Bind(&menu, [&menu] {
        menu.ShowSettingsPanel(true);
    });
    AddHomeShortcut(row, "Quit Button", "QUIT", "power").onClick.Bind(&quit, &PopUp_ConfirmQuitGame::ShowPopUp);
    return row;
}

SceneObject& AddHomeMainButtons(SceneObject& home, Menu& menu) {
    // The two buttons take 350 + 456 = 806 units of a box 800 wide, so their edges overlap by 6.
    // Changing either width or the box changes that overlap.
    SceneObject& box = AddBox(home, "Main Buttons", BottomRight({800, 152}, {40, 40}));
    Button& garage = AddButton(box, "Garage Button", BottomLeft({350, 112}), {"Garage", "wrench"});
    Localizing(TextOf(garage), "GARAGE");
    garage.onClick.Bind(&menu, &Menu::GarageButton_Action);

    Button& play =
        AddButton(box, "Play Button", RightBand(456), {"Play", "flag-checkered", Look::Primary, Type::Title});
    // Localizing hands back the label it was given, which lets the size be raised in the same
    // statement.
    Localizing(TextOf(play), "PLAY").style.size = 84;
    play.onClick.Bind(&menu, &Menu::Play_Panel_Action);
    return box;
}

}  // namespace

SceneObject& AddHomePanel(StateMachine_MainMenu& menu, PopUp_ConfirmQuitGame& quit) {
    SceneObject& home = AddBox(menu.object, "Main Menu Panel");
    AddShade(home, "Left Shade", LeftBand(620), Edge::Left);
    AddShade(home, "Top Shade", TopBand(200), Edge::Top);
    AddShade(home, "Bottom Shade", BottomBand(240), Edge::Bottom);
    Image& logo =
        AddPicture(home, "Logo", TopLeft({420, 140}, {36, 22}), Resources::Load<const Sprite>("Pictures/Logo"));
    SceneObject& entries = AddHomeEntries(home, menu);
    SceneObject& shortcuts = AddHomeShortcuts(home, menu, quit);
    SceneObject& mainButtons = AddHomeMainButtons(home, menu);
    // Each group comes in from the edge it stands at, and the whole group moves as one object. The
    // shades are left out and stay in place.
    Animate(home, FadeIn(logo)
                      .With(SlideIn(entries, Edge::Left))
                      .With(SlideIn(shortcuts, Edge::Bottom, 0.05f))
                      .With(SlideIn(mainButtons, Edge::Right, 0.1f)));
    return home;
}

}  // namespace polvera
