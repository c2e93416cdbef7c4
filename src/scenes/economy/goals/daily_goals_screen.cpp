/*
 * Builds the daily-goals screen, the banner that announces a goal and the badge on the button that
 * leads to the screen. On the screen, six rows and the big prize fill in the fields of one
 * DailyGoalsPanel_UI_Manager, and the claim buttons call back into it. The countdown's label is
 * made with the prize but belongs to a DailyGoalsTimer on the menu's object. The banner is not
 * built with the screen: it is registered as a template, whose build function makes it on demand.
 */
#include "scenes/economy/goals/daily_goals_screen.h"

#include "art/picture/lettering.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fitters.h"
#include "game/economy/daily_goals/daily_goals_panel_ui_manager.h"
#include "game/economy/daily_goals/daily_goals_pop_up.h"
#include "game/economy/daily_goals/daily_goals_timer.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/strings.h"
#include "game/ui/back_buttons.h"
#include "scenes/garage/screen_parts.h"
#include "scenes/kit/kit.h"

namespace polvera {
namespace {

using namespace kit;

constexpr int kRows = 6;
constexpr float kRowHeight = 112, kRowGap = 12;
constexpr float kListTop = 160, kListWidth = 1180;
// The goal's text, bar and count are inset by this width as well, so widening the reward narrows
// them.
constexpr float kRewardWidth = 230;
// Over every screen and the race's result, under the popups, whose buttons it must not cover.
constexpr int kBannerSortingOrder = 45;

struct GoalIcon {
    DailyGoalType kind;
    const char* icon;
};
// Kinds that are missing from this table get no entry in goalTypeIcons, so a new DailyGoalType
// needs a line here.
constexpr GoalIcon kGoalIcons[] = {
    {DailyGoalType::Tune, "tune-vertical"},           {DailyGoalType::RaceType, "flag-checkered"},
    {DailyGoalType::Multiplayer, "account-multiple"}, {DailyGoalType::Modification, "spray"},
    {DailyGoalType::Crate, "package-variant-closed"}, {DailyGoalType::SwitchCar, "car"}};

// Six rows and five gaps: 6 * 112 + 5 * 12 = 732. The big prize takes the same height, so the two
// columns end level.
float ListHeight() {
    return kRows * kRowHeight + (kRows - 1) * kRowGap;
}

// The panel's lists run in parallel, and entry i of each belongs to row i. Every call must
// therefore add exactly one entry to each list, and the calls must come in the order of index.
void AddGoalRow(DailyGoalsPanel_UI_Manager& panel, SceneObject& list, int index) {
    SceneObject& row = AddBox(list, "Objective " + std::to_string(index + 1), Sized(0, kRowHeight));
    Plate& background = AddPlate(row, "Background", Fill(), Look::Card);
    background.blocksPointer = true;
    panel.objective_Bg.push_back(background);
    panel.objectiveIcons.push_back(
        AddPicture(row, "Icon", Left({64, 64}, {28, 0}), nullptr, Colors().accent.WithAlpha(0.95f)));
    // The right inset of 230 + 150 = 380 leaves room for the count, which lies between 260 and 370
    // from the right edge, and for the reward, which ends at 244.
    panel.objectives.push_back(
        AddLabel(row, "Objective", TopBand(48, {116, 12, kRewardWidth + 150}), Type::Button, {}, {.size = 30}));
    panel.objectiveSliders.push_back(AddProgressBar(row, "Slider", BottomBand(28, {116, 0, kRewardWidth + 150, 18})));
    panel.objectiveCounts.push_back(AddLabel(row, "Count", BottomRight({110, 44}, {kRewardWidth + 30, 10}),
                                             Type::Number, {}, {.align = Align::Right, .size = 34}));

    SceneObject& claim = AddBox(row, "Small Reward", Right({kRewardWidth, 84}, {14, 0}));
    // Added before the plate and larger than it, 290 by 150 against 230 by 84, so the glow shows
    // as a rim around the reward.
    panel.glareMasks.push_back(
        AddPicture(claim, "Glare", Center({kRewardWidth + 60, 150}), GlowSprite(), Colors().gold.WithAlpha(0.55f))
            .object);
    AnimateForever(*panel.glareMasks.back(), Pulse(*panel.glareMasks.back()));
    Plate& plate = AddPlate(claim, "Background", Fill(), Look::Flat);
    plate.blocksPointer = true;
    panel.smallReward_Bg.push_back(plate);
    auto& button = claim.Add<Button>();
    // The index is copied because the caller's loop variable changes and ends. It counts from 0,
    // although the rows' object names count from 1.
    button.onClick.Bind(&panel, [&panel, index] { panel.ClaimSmallDailyGoal(index); });
    panel.smallRewardButtons.push_back(button);
    Image& icon = AddPicture(claim, "Icon", Left({54, 54}, {22, 0}), nullptr);
    // The same icon is kept twice, as an object and as an image, so both lists need their entry.
    panel.smallRewardIcons.push_back(icon.object);
    panel.smallRewardImages.push_back(icon);
    panel.rewardAmount.push_back(AddLabel(claim, "Amount", Fill({78, 6, 18, 6}), Type::Button, {},
                                          {.align = Align::Center, .color = kWhite, .size = 32}));
}

/// Answers the label of the countdown to new goals.
Label& AddBigPrize(DailyGoalsPanel_UI_Manager& panel, SceneObject& screen) {
    // The parts are placed from both ends of a height that comes from the rows. The texts end at
    // 474 + 36 = 510 from the top and the claim button starts at 732 - 96 - 110 = 526, so fewer or
    // lower rows would soon make them overlap.
    SceneObject& prize = AddPanel(screen, "Big Prize", TopRight({600, ListHeight()}, {40, kListTop}));
    Localizing(AddLabel(prize, "Header", TopBand(44, {36, 28, 36}), Type::Caption, {}, {.align = Align::Center}),
               "BIG_PRIZE");
    AddPicture(prize, "Glow", Top({420, 340}, {0, 40}), GlowSprite(), Colors().gold.WithAlpha(0.45f));
    panel.bigRewardIcon = AddPicture(prize, "Picture", Top({250, 250}, {0, 86}), nullptr);
    AnimateForever(panel.bigRewardIcon->object, Pulse(panel.bigRewardIcon->object));

    // The icon and the amount stand together in the middle; a crate's name stands there alone.
    SceneObject& amount = AddRow(prize, "Amount", Top({520, 70}, {0, 346}), {.gap = 14, .align = 0.5f});
    panel.middleRewardIcon = AddPicture(amount, "Icon", Sized(60, 60), nullptr);
    panel.bigRewardAmount = AddLabel(amount, "Text", Sized(100, 70), Type::Number, {},
                                     {.align = Align::Center, .color = Colors().gold, .size = 60});
    // Fits the label's width to its text, so the starting width of 100 does not matter and the row
    // can centre the icon and the amount as a pair.
    panel.bigRewardAmount->object.Add<LabelFitter>(Fit::Width).label = panel.bigRewardAmount;
    panel.wantedGoalCount =
        AddLabel(prize, "Wanted", TopBand(44, {36, 428, 36}), Type::Button, {}, {.align = Align::Center, .size = 30});
    panel.leftGoalCount = AddLabel(prize, "Left", TopBand(36, {36, 474, 36}), Type::Caption, {},
                                   {.align = Align::Center, .color = Colors().accent});

    // Stands 96 above the bottom, because the countdown below it reaches 24 + 56 = 80.
    Button& claim = AddButton(prize, "Big Reward Button", BottomBand(110, {40, 0, 40, 96}),
                              {"Claim", "gift", Look::Gold, Type::Heading});
    panel.bigRewardButton = claim.object;
    claim.onClick.Bind(&panel, &DailyGoalsPanel_UI_Manager::ClaimBigReward_Action);

    SceneObject& countdown = AddBox(prize, "Countdown", BottomBand(56, {30, 0, 30, 24}));
    AddIcon(countdown, "Icon", Left({40, 40}, {40, 0}), "timer", Colors().mutedText);
    Localizing(AddLabel(countdown, "Caption", Fill({92, 8, 200, 8}), Type::Caption), "NEW_GOALS_IN");
    return AddLabel(countdown, "Timer", RightBand(190, {0, 0, 40, 0}), Type::Number, {},
                    {.align = Align::Right, .size = 34});
}

void BuildDailyGoalsPopUp(SceneObject& root) {
    RectTransform::Of(root).Place(Fill());
    // The banner brings its own overlay canvas with its own sorting order, so it does not rely on
    // the canvas of whichever screen is open.
    root.Add<Canvas>(CanvasMode::Overlay, kBannerSortingOrder).overrideSorting = true;
    SceneObject& banner = AddBox(root, "Daily Goals Banner", Top({980, 190}, {0, 130}));
    auto& popUp = banner.Add<DailyGoalsPopUp>();
    AddPicture(banner, "Glow", Left({260, 260}, {-40, 0}), GlowSprite(), Colors().gold.WithAlpha(0.5f));
    Plate& window = AddPlate(banner, "Window", Fill(), Look::Window);
    window.blocksPointer = true;
    AddPlate(banner, "Edge", LeftBand(10), Look::Flat, Colors().gold);
    AddIcon(banner, "Icon", Left({110, 110}, {40, 0}), "check-circle", Colors().gold);
    popUp.header =
        AddLabel(banner, "Header", TopBand(64, {180, 28, 40}), Type::Heading, {}, {.color = Colors().gold, .size = 50});
    popUp.subHeader = AddLabel(banner, "Sub Header", BottomBand(70, {180, 0, 40, 26}), Type::Body);
    // The button covers the whole banner, so a click on it skips the animation.
    banner.Add<Button>().onClick.Bind(&popUp, &DailyGoalsPopUp::SkipAnimation);
    Animate(banner, PopIn(banner));
}

}  // namespace

void AddDailyGoalsScreen(StateMachine_MainMenu& menu) {
    SceneObject& screen = AddMenuScreen(menu, "Daily Goals Panel", "DAILY_GOALS");
    SceneObject& list =
        AddColumn(screen, "Objectives", TopLeft({kListWidth, ListHeight()}, {40, kListTop}), {.gap = kRowGap});
    auto& panel = screen.Add<DailyGoalsPanel_UI_Manager>();
    // Filled before the rows are made. The rows' own icon images start without a sprite.
    for (const auto& [kind, icon] : kGoalIcons) panel.goalTypeIcons[kind] = art::Icon(icon);
    for (int i = 0; i < kRows; ++i) AddGoalRow(panel, list, i);
    // The countdown runs on the menu itself, so that the day turns over as soon as the menu shows, before the
    // player does anything that the new day's goals should count.
    menu.object.Add<DailyGoalsTimer>().counterText = AddBigPrize(panel, screen);

    auto& back = screen.Add<BackButton_DailyGoals>();
    back.stateMachine_MainMenu = menu;
    AddBackButton(screen, back);
    menu.statePanelsDict[MainMenuStates::DailyGoals] = I_Panel(screen);
    // AddBigPrize returns the countdown's label, so the prize is looked up by its object name.
    // Renaming "Big Prize" there means renaming it here.
    Animate(screen, SlideIn(list, Edge::Left).With(SlideIn(screen.Child("Big Prize"), Edge::Right, 0.08f)));
}

// Nothing is built by this call: the template only carries a pointer to BuildDailyGoalsPopUp. It
// has to be registered before the popup is first asked for by this name.
void RegisterDailyGoalsPopUpTemplate() {
    Resources::Register<const ObjectTemplate>(Strings::resource_DailyGoalPopup, [] {
        return std::make_shared<const ObjectTemplate>(
            ObjectTemplate{.name = "Daily Goals PopUp", .build = BuildDailyGoalsPopUp});
    });
}

void AddDailyGoalsBadge(Button& entry) {
    auto& button = entry.object.Add<DailyGoalButton>();
    // The negative fill lets the glow reach 10 beyond the button's edges.
    button.glareMask =
        AddPicture(entry.object, "Glare", Fill(-10, -10), GlowSprite(), Colors().accent.WithAlpha(0.3f)).object;
    AnimateForever(*button.glareMask, Pulse(*button.glareMask));
    // Neither the glow nor this badge is hidden here; DailyGoalButton is handed both objects.
    button.availableImage = AddBadge(entry.object, "Available Image", TopRight({56, 56}, {-8, -8}), "!").object;
}

}  // namespace polvera
