/*
 * Builds the daily-reward calendar and the badge for the button that opens it. Each day becomes a
 * tile whose DailyRewardButton receives all the backgrounds, panels and labels it may need, and
 * which takes the click to claim. One DailyRewardTimer on the screen holds the countdown, the grid
 * and the calendar's settings. The order is fixed: the tiles first, then the timer that looks for
 * them, then the back key that refers to the timer.
 */
#include "scenes/economy/crates/daily_reward_screen.h"

#include "engine/core/resources.h"
#include "game/economy/daily_reward/daily_reward_button.h"
#include "game/economy/daily_reward/daily_reward_timer.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/ui/back_buttons.h"
#include "scenes/garage/screen_parts.h"

namespace polvera {
namespace {

using namespace kit;

constexpr Vec2 kDaySize{232, 150};
constexpr float kDayGap = 12;
constexpr int kDaysARow = 7;

// The name must match a picture under "Pictures/"; the three backgrounds of a day are loaded
// through here.
SpritePtr DayPicture(std::string_view name) {
    return Resources::Load<const Sprite>("Pictures/" + std::string(name));
}

/// Only one of its three looks shows: the reward still to come, the check of a claimed day, or the question mark of a
/// day in a later week.
void AddDay(SceneObject& grid, const DailyReward& reward) {
    SceneObject& tile = AddBox(grid, "Day " + std::to_string(reward.day), Sized(kDaySize.x, kDaySize.y));
    auto& day = tile.Add<DailyRewardButton>();
    day.dailyReward = reward;
    day.blackBack = DayPicture("Day_Claimed");
    day.todaysBack = DayPicture("Day_Today");
    day.blueBack = DayPicture("Day_Ahead");
    // The tile starts with the background of a day ahead. The component keeps this image beside
    // the three sprites, so a change of state needs only a change of sprite.
    day.backImage = tile.Add<Image>(day.blueBack);
    Button& button = tile.Add<Button>();
    button.greysOut = false;  // every day but today's is unpressable, and says so by its look
    button.onClick.Bind(&day, &DailyRewardButton::ClaimDailyReward);
    day.button = button;

    Localizing(AddLabel(tile, "Day Caption", TopLeft({120, 30}, {16, 10}), Type::Caption, {}, {.size = 20}), "DAY");
    day.dayText_UI =
        AddLabel(tile, "Day Text", TopRight({80, 44}, {14, 4}), Type::Number, {}, {.align = Align::Right, .size = 38});

    // This panel and the two below lie over each other in the tile, and all are left active here.
    // The day's component gets each of them to choose from.
    SceneObject& unclaimed = AddBox(tile, "Unclaimed Panel");
    day.rewardImage_UI = AddPicture(unclaimed, "Reward Image", Center({86, 86}, {-40, -12}), nullptr);
    // Reward pictures may differ in shape, so they are fitted into the 86 by 86 box without being
    // stretched.
    day.rewardImage_UI->preserveAspect = true;
    day.amountText_UI = AddLabel(unclaimed, "Amount Text", Right({118, 56}, {12, -12}), Type::Number, {},
                                 {.align = Align::Right, .color = Colors().gold, .size = 40});
    day.unclaimedPanel = unclaimed;

    SceneObject& claimed = AddBox(tile, "Claimed Panel");
    AddIcon(claimed, "Check", Center({76, 76}, {0, -10}), "check-circle", Colors().success);
    day.claimedPanel = claimed;

    SceneObject& unknown = AddBox(tile, "Unknown Panel");
    AddIcon(unknown, "Question", Center({76, 76}, {0, -10}), "help", Colors().mutedText);
    day.unknownPanel = unknown;

    // A child of the tile and not of one of the three panels, so it does not depend on which of
    // them shows. It hangs 12 below the tile's edge.
    Plate& badge = AddBadge(tile, "Badge", Bottom({150, 40}, {0, -12}), {}, Colors().gold);
    Localizing(TextOf(badge), "CLAIM");
    AnimateForever(badge.object, Pulse(badge));
    badge.object.SetActive(false);
    day.badge = badge.object;
}

/// "NEXT REWARD IN" beside the countdown, at the right under the counters.
SceneObject& AddCalendarCountdown(SceneObject& screen, DailyRewardTimer& timer) {
    SceneObject& panel = AddPanel(screen, "Timer Panel", TopRight({500, 92}, {40, 128}), Look::Glass);
    AddIcon(panel, "Icon", Left({56, 56}, {22, 0}), "timer-sand", Colors().mutedText);
    Localizing(AddLabel(panel, "Caption", LeftBand(200, {92, 0, 0, 0}), Type::Caption, {}, {.size = 24}),
               "NEXT_REWARD_IN");
    timer.counterText = AddLabel(panel, "Counter", RightBand(190, {0, 0, 26, 0}), Type::Number, "0:00:00",
                                 {.align = Align::Right, .size = 48});
    timer.timerPanel = panel;
    // Returned so that the screen's entrance can slide the panel in.
    return panel;
}

}  // namespace

void AddDailyRewardScreen(StateMachine_MainMenu& menu) {
    SceneObject& screen = AddMenuScreen(menu, "Daily Reward Panel", "DAILY_REWARD");
    const DailyRewardCalendar calendar = DailyRewardCalendar::Load();
    Localizing(AddLabel(screen, "Info", TopLeft({1200, 40}, {52, 150}), Type::Caption, {}, {.size = 26}),
               "DAILY_REWARD_INFO");

    // Rounds up so that a part week still gets a row: 28 days give 34 / 7 = 4 rows, 30 give 36 / 7
    // = 5, and an empty calendar gives 0.
    const int rows = (int(calendar.days.size()) + kDaysARow - 1) / kDaysARow;
    // Seven tiles with six gaps make 7 * 244 - 12 = 1696 across, and four rows make 4 * 162 - 12 =
    // 636 down. AddGrid is given no column count, so this width has to stay in step with
    // kDaysARow.
    const Vec2 gridSize(kDaysARow * (kDaySize.x + kDayGap) - kDayGap, float(rows) * (kDaySize.y + kDayGap) - kDayGap);
    SceneObject& grid = AddGrid(screen, "Days", Center(gridSize, {0, -58}), kDaySize, {.gap = kDayGap});
    for (const DailyReward& day : calendar.days) AddDay(grid, day);

    // Added after its days, which it finds when it is created.
    auto& timer = screen.Add<DailyRewardTimer>();
    // These fields are set once Add has returned, so code that runs while the timer is being
    // created cannot count on them.
    timer._secondsToAddToTimerOnReset = calendar.period;
    timer.instantFirstReward = calendar.instantFirstReward;
    timer.dayButtonsTransform = grid;
    timer.dayButtonContainer = grid;
    SceneObject& countdown = AddCalendarCountdown(screen, timer);

    auto& backKey = screen.Add<BackButton_DailyReward>();
    backKey.stateMachine_MainMenu = menu;
    // The back key needs the timer as well as the menu, which is why it is added after it.
    backKey.dailyRewardTimer = timer;
    Button& back = AddBackButton(screen, backKey);
    // The entrance is staggered: the grid starts first, the countdown 0.05 later and the back
    // button 0.1 later.
    Animate(screen, SlideIn(grid, Edge::Bottom)
                        .With(SlideIn(countdown, Edge::Right, 0.05f))
                        .With(SlideIn(back.object, Edge::Left, 0.1f)));
    menu.statePanelsDict[MainMenuStates::DailyReward] = I_Panel(screen);
}

void AddDailyRewardBadge(Button& dailyRewardButton) {
    auto& marker = dailyRewardButton.object.Add<DailyRewardMainMenuButton>();
    Plate& badge =
        AddBadge(dailyRewardButton.object, "Daily Reward Badge", Right({140, 46}, {-152, 0}), {}, Colors().gold);
    Localizing(TextOf(badge), "DAILY_REWARD_READY");
    AnimateForever(badge.object, Pulse(badge));
    badge.object.SetActive(false);
    // One object fills both fields, so a change made through either is seen through the other.
    marker.badge = badge.object;
    marker.availableImage = badge.object;
}

}  // namespace polvera
