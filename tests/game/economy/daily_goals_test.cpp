/*
 * Plays the daily goals and the reward for online wins on the running menu. Goals are reported
 * through EventRewardManager, which counts them, unlocks them at their target and announces them
 * in a banner; the panel then lets each reward be claimed once. Online wins feed a separate count
 * that pays gold at fixed steps, shown by a slider in the play menu. Counts and statuses are read
 * back through Daily_Goal_List_SO, the live data and the save. Another BootToMenu stands for a
 * restart, and PassTime for time spent in the background.
 */
#include "engine/scene/scenes.h"
#include "game/economy/daily_goals/consecutive_multiplayer_win_reward_ui.h"
#include "game/economy/daily_goals/daily_goals_panel_ui_manager.h"
#include "game/economy/daily_goals/daily_goals_pop_up.h"
#include "game/economy/daily_goals/daily_goals_timer.h"
#include "game/economy/daily_goals/event_reward_manager.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "platform/clocks.h"
#include "platform/platform.h"
#include "platform/stores.h"
#include "support/game_test.h"

namespace polvera {
namespace {

using List = Daily_Goal_List_SO;

/// The value that a goal asks for.
DailyGoalValue ValueOf(const DailyGoal_SO& goal) {
    // Each kind keeps its value in a member of its own, and only the one named by dailyGoalTypes
    // counts. A new kind needs a case here, or its goal would be reported with the default value
    // below and would not match.
    switch (goal.dailyGoalTypes) {
        case DailyGoalType::Tune: return goal.tuningGoal.tuneType;
        case DailyGoalType::RaceType: return goal.raceTypeGoal.raceType;
        case DailyGoalType::Multiplayer: return goal.multiPlayerGoal.raceType;
        case DailyGoalType::Modification: return goal.modificationGoal.modType;
        case DailyGoalType::Crate: return goal.crateGoal.crateType;
        case DailyGoalType::SwitchCar: return goal.switchCarGoal.carClass;
    }
    return {};
}

/// The game on its menu, with today's goals and the win count.
class DailyGoalsTest : public GameTest {
protected:
    void SetUp() override { BootToMenu(); }

    static EventRewardManager& Manager() { return *EventRewardManager::Instance; }
    static const std::vector<DailyGoal_SO>& Goals() { return Manager().daily_Goal_List_SO->dailyGoals; }
    static int Balance(CurrencyInGame currency) { return GameProgress::Instance->Balance(currency); }
    static void Report(const DailyGoal_SO& goal, int times = 1) {
        // Sends the goal's own value, so every report matches, and makes one call per count
        // because a report adds 1.
        for (int i = 0; i < times; ++i) Manager().DailyGoalAction(goal.dailyGoalTypes, ValueOf(goal));
    }
    static void CompleteAll() {
        // Goals that are already complete or claimed may be reported again, since extra reports
        // change nothing. Tests can thus call this after finishing some goals themselves.
        for (const DailyGoal_SO& goal : Goals()) Report(goal, goal.GetDailyGoal().count);
    }
    /// The texts of the goal banner that shows, if one does.
    static std::optional<std::string> Banner() {
        SceneObject* popUp = FindObject("Daily Goals PopUp(Clone)");
        // No banner gives nullopt, which is unequal to any text, so a comparison fails cleanly
        // instead of dereferencing null.
        if (!popUp) return std::nullopt;
        return popUp->GetInChildren<DailyGoalsPopUp>().subHeader->text;
    }
    DailyGoalsPanel_UI_Manager& OpenPanel() {
        FindComponent<StateMachine_MainMenu>()->DailyGoals_Panel_Action();
        // Lets the panel open before it is used. The returned reference belongs to the current
        // menu, so a test fetches a new one after booting again.
        RunFor(1);
        return *FindComponent<DailyGoalsPanel_UI_Manager>();
    }
    void PassTime(double seconds) {
        // The clock jumps while the game is paused, so the timers meet the whole gap at once on
        // resuming, as after a stay in the background. The half second afterwards gives them
        // frames to react.
        application->SetPaused(true);
        Platform::Get().PassTime(seconds);
        application->SetPaused(false);
        RunFor(0.5);
    }
};

TEST_F(DailyGoalsTest, AGoalMatchesOnlyItsOwnValueOfItsOwnType) {
    TuningGoal control;
    control.tuneType = TuneType::Control;
    MultiPlayerGoal online;
    online.raceType = RaceType::RACE;
    SwitchCarGoal classC;
    classC.carClass = CarClass::C;
    CrateGoal pro;
    pro.crateType = CrateType::Pro;
    struct Case {
        // A reference, because a copy would cut the derived goal down to its base and lose its
        // value. The goals are locals declared above the array and so outlive it.
        const DailyGoalBase& goal;
        DailyGoalValue reported;
        bool matches;
    };
    const Case cases[] = {
        {control, TuneType::Control, true}, {control, TuneType::Race, false},
        {control, RaceType::SLALOM, false},  // the same number, another type
        {online, RaceType::RACE, true},     {online, RaceType::CLASSIC, false},
        {classC, CarClass::C, true},        {classC, TuneType::Race, false},
        {pro, CrateType::Pro, true},        {pro, CrateType::DailyTrack, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal.GetDailyGoalCustomName());
        EXPECT_EQ(c.goal.CheckForRequirement(c.reported), c.matches);
    }
    EXPECT_EQ(control.GetDailyGoalCustomName(), "Control");
    EXPECT_EQ(classC.GetDailyGoalCustomName(), "class C");

    // Only modificationGoal is filled in, since the type selects the member from which the name is
    // taken.
    DailyGoal_SO neon{.dailyGoalTypes = DailyGoalType::Modification};
    neon.modificationGoal.modType = Mods::Neon;
    // The name goes between the bold tags. Neon has none, so the tags stay and enclose nothing.
    EXPECT_EQ(neon.GetLocalizedNameWithCostumNameApplied(), "Buy a new <b></b>") << "a kind without a name";
    neon.modificationGoal.modType = Mods::Rim;
    EXPECT_EQ(neon.GetLocalizedNameWithCostumNameApplied(), "Buy a new <b>rim</b>");
}

TEST_F(DailyGoalsTest, EachGoalCountsToItsTargetAndNoFurtherAndTheLastCompletesTheList) {
    ASSERT_EQ(Goals().size(), 6u);
    std::set<DailyGoalType> kinds;
    for (int i = 0; i < int(Goals().size()); ++i) {
        const DailyGoal_SO& goal = Goals()[std::size_t(i)];
        kinds.insert(goal.dailyGoalTypes);
        SCOPED_TRACE(goal.GetLocalizedNameWithCostumNameApplied());
        const int target = goal.GetDailyGoal().count;
        // A target of 0 would skip the counting loop below and leave the goal untested.
        ASSERT_GE(target, 1);
        // Another value of the kind, or a value of another kind, counts nothing.
        Manager().DailyGoalAction(goal.dailyGoalTypes, std::holds_alternative<TuneType>(ValueOf(goal))
                                                           ? DailyGoalValue(CarClass::A)
                                                           : DailyGoalValue(TuneType::Pro_Drift));
        // The value just sent had another type for every goal: a tuning goal was sent a car class,
        // and the others a tuning type.
        EXPECT_EQ(List::GetCurrentCount(i), 0);
        for (int count = 1; count <= target; ++count) {
            // Checked before each report. With a target of 3 the goal is seen locked at counts 0,
            // 1 and 2, and unlocked only after the third report.
            EXPECT_EQ(List::GetDailyGoalStatusWithIndex(i), LockStatus::Locked);
            Report(goal);
            EXPECT_EQ(List::GetCurrentCount(i), count);
        }
        EXPECT_EQ(List::GetDailyGoalStatusWithIndex(i), LockStatus::Unlocked);
        Report(goal);
        EXPECT_EQ(List::GetCurrentCount(i), target) << "a completed goal counts no more";
        // Goals are finished in list order, so the list has to stay locked after each of the first
        // five and unlock with index 5, the sixth.
        EXPECT_EQ(List::GetStatusOfDailyGoalList(), i == 5 ? LockStatus::Unlocked : LockStatus::Locked);
    }
    EXPECT_EQ(kinds.size(), 6u) << "one goal of each kind";
    EXPECT_EQ(Manager().completedGoalCount, 6);
}

TEST_F(DailyGoalsTest, DuringTheTutorialNothingCounts) {
    GameManager::Instance->isTutorialOn = true;
    CompleteAll();
    // Switched off before the counts are read, which shows that the reports were dropped and not
    // merely held back until the tutorial ended.
    GameManager::Instance->isTutorialOn = false;
    for (int i = 0; i < int(Goals().size()); ++i) EXPECT_EQ(List::GetCurrentCount(i), 0);
}

TEST_F(DailyGoalsTest, CompletionsAtOnceAreShownOneByOneTheNewestWaitingFirst) {
    std::vector<int> quick;  // goals done in one report
    for (int i = 0; i < int(Goals().size()); ++i) {
        // A goal with a target of 1 is completed by a single report, so three of them can finish
        // without a frame in between.
        if (Goals()[std::size_t(i)].GetDailyGoal().count == 1) quick.push_back(i);
    }
    ASSERT_GE(quick.size(), 3u);
    for (int k = 0; k < 3; ++k) Report(Goals()[std::size_t(quick[std::size_t(k)])]);
    RunFrames(1);
    const auto shows = [&](int k) {
        const DailyGoal_SO& goal = Goals()[std::size_t(quick[std::size_t(k)])];
        // Compares only the beginning, as the banner's text may go on after the goal's name. With
        // no banner the word "none" is compared and does not match.
        return Banner().value_or("none").starts_with(goal.GetLocalizedNameWithCostumNameApplied());
    };
    EXPECT_TRUE(shows(0));
    // The first completion is on screen at once while the other two wait. Of those the later one
    // comes first, so the order seen is 0, 2, 1.
    for (const int next : {2, 1}) {
        FindComponent<DailyGoalsPopUp>()->SkipAnimation();
        RunFrames(2);
        EXPECT_TRUE(shows(next)) << Banner().value_or("none");
    }
    RunFor(3.5);  // the last goes by itself
    EXPECT_FALSE(Banner());

    // The same goal is never announced twice before the next scene.
    Manager().AnnounceCompletedGoal(quick[0]);
    // Goal quick[0] has had its banner, so announcing it again must leave the screen empty even
    // after a frame.
    RunFrames(1);
    EXPECT_FALSE(Banner());
}

TEST_F(DailyGoalsTest, TheLastGoalIsFollowedByTheWholeList) {
    // Stops one short of the end, so the list is still incomplete when the banners are cleared.
    for (std::size_t i = 0; i + 1 < Goals().size(); ++i) Report(Goals()[i], Goals()[i].GetDailyGoal().count);
    for (int i = 0; i < 5; ++i) {
        // Removes the banners of the first five goals, shown or waiting, so that the banner of the
        // sixth is the next to appear.
        if (SceneObject* banner = FindObject("Daily Goals PopUp(Clone)")) banner->DestroyNow();
        Manager().announcer.ClearTempArrays();
    }
    Report(Goals().back(), Goals().back().GetDailyGoal().count);
    RunFrames(1);
    // Ends the banner of the last goal itself. The one that follows is about the whole list.
    FindComponent<DailyGoalsPopUp>()->SkipAnimation();
    RunFrames(2);
    EXPECT_EQ(Banner(), "Daily goals - 6/6");
}

TEST_F(DailyGoalsTest, ThePanelShowsProgressAndAClaimPaysOnceEvenAcrossARestart) {
    DailyGoalsPanel_UI_Manager& panel = OpenPanel();
    EXPECT_EQ(panel.leftGoalCount->text, "6 goals to go");
    EXPECT_EQ(panel.objectiveCounts[0]->text, "0/" + std::to_string(Goals()[0].GetDailyGoal().count));
    EXPECT_FALSE(panel.bigRewardButton_button->interactable);

    // No frame runs between this report and the checks below, so the panel must be redrawn within
    // the report.
    Report(Goals()[0], Goals()[0].GetDailyGoal().count);
    EXPECT_EQ(panel.leftGoalCount->text, "5 goals to go") << "redrawn at the completion";
    EXPECT_TRUE(panel.smallRewardButtons[0]->interactable);
    const DailyReward& reward = Goals()[0].GetDailyGoal().dailyReward;
    const CurrencyInGame currency = reward.GetCurrency();
    const int before = Balance(currency);
    // Three claims with one payment: the first pays, the second finds the goal claimed, and goal 1
    // is still locked.
    panel.ClaimSmallDailyGoal(0);
    panel.ClaimSmallDailyGoal(0);
    panel.ClaimSmallDailyGoal(1);  // not reached
    EXPECT_EQ(Balance(currency), before + reward.amount);
    EXPECT_FALSE(panel.smallRewardButtons[0]->interactable);
    EXPECT_EQ(panel.rewardAmount[0]->text, "Claimed");

    // This reports goal 0 again although it is claimed. It has to stay claimed, which the check
    // after the restart confirms.
    CompleteAll();
    const auto& prize = Manager().daily_Goal_List_SO->dailyGoalCompletedReward;
    // The checks below compare a currency balance, which works only if the prize is a plain amount
    // and not a crate.
    ASSERT_FALSE(prize.IsRewardACrate()) << "today's prize is booked by the panel";
    const int prizeBefore = Balance(prize.GetCurrency());
    EXPECT_EQ(panel.leftGoalCount->text, "The big prize is yours");
    EXPECT_TRUE(panel.bigRewardButton_button->interactable);
    panel.ClaimBigReward_Action();
    // The second call finds the list claimed, so the prize is added once.
    panel.ClaimBigReward_Action();
    EXPECT_EQ(Balance(prize.GetCurrency()), prizeBefore + prize.amount);

    // Closed at once: what was paid and the marks that it was are kept together.
    const int money = Balance(CurrencyInGame::Money), gold = Balance(CurrencyInGame::Gold);
    // Nothing is saved explicitly before this restart, so the payments and the claimed marks must
    // have been written by the claims themselves.
    BootToMenu();
    EXPECT_EQ(List::GetDailyGoalStatusWithIndex(0), LockStatus::Claimed);
    EXPECT_EQ(List::GetStatusOfDailyGoalList(), LockStatus::Claimed);
    DailyGoalsPanel_UI_Manager& again = OpenPanel();
    again.ClaimSmallDailyGoal(0);
    again.ClaimBigReward_Action();
    // Money and gold are compared together, so a second payment in either would show.
    EXPECT_EQ(std::pair(Balance(CurrencyInGame::Money), Balance(CurrencyInGame::Gold)), std::pair(money, gold));
}

TEST_F(DailyGoalsTest, MidnightBringsTheNextListOnceHoweverLongTheGameWasAway) {
    AllData& data = GameProgress::Instance->allData;
    const int today = data.currentDayOfDailyGoal;
    Report(Goals()[0], Goals()[0].GetDailyGoal().count);
    // Marks a list other than the one just played, so the loop below proves that the change of day
    // resets all the lists and not only the current one.
    data.dailyGoalLists[3].status = LockStatus::Claimed;
    OpenPanel();
    EXPECT_EQ(data.currentDayOfDailyGoal, today) << "noon: twelve hours to go";

    // Three whole days from about noon pass three midnights, yet the index moves by a single step.
    PassTime(3 * 86400.0);
    EXPECT_EQ(data.currentDayOfDailyGoal, (today + 1) % kDailyGoalDays) << "one day, not three";
    for (const DailyGoalListJson& list : data.dailyGoalLists) {
        EXPECT_EQ(list.status, LockStatus::Locked);
        for (const DailyGoalsJson& goal : list.dailyGoalsJsons) EXPECT_EQ(goal.currentCount, 0);
    }
    EXPECT_EQ(Manager().daily_Goal_List_SO->dayIndex, data.currentDayOfDailyGoal);
    // The countdown runs to the next midnight of the trusted clock.
    EXPECT_EQ(UnbiasedTimer::ReadTimestamp(GameConstants::dailyGoalsSaveName, {}).Date(),
              UnbiasedTimer::StartOfDayTheNextDay(Clocks::TrustedNow()));
    // Whole days were passed, so the clock again reads just after noon and a little under twelve
    // hours remain until midnight.
    EXPECT_THAT(FindComponent<DailyGoalsTimer>()->counterText->text, testing::StartsWith("11:59:"));
    EXPECT_EQ(SaveManager::GetAllJson()->currentDayOfDailyGoal, data.currentDayOfDailyGoal) << "saved";

    // Stops about a minute short of midnight, where the list must not change yet. The next 60
    // seconds cross it.
    PassTime(12 * 3600.0 - 60);
    EXPECT_EQ(data.currentDayOfDailyGoal, (today + 1) % kDailyGoalDays);
    PassTime(60);
    EXPECT_EQ(data.currentDayOfDailyGoal, (today + 2) % kDailyGoalDays);

    // Starts from the last valid index instead of passing a month of days. One restart then has to
    // wrap to 0 and not run past the end of the lists.
    data.currentDayOfDailyGoal = kDailyGoalDays - 1;
    FindComponent<DailyGoalsTimer>()->RestartTimer();
    EXPECT_EQ(data.currentDayOfDailyGoal, 0) << "the thirtieth list is followed by the first";
}

TEST_F(DailyGoalsTest, AGoalCompletedInARaceIsAnnouncedOverTheRaceWithoutTheMenusPanel) {
    OpenPanel();
    // Makes sure that the manager holds the panel now. Otherwise finding it empty during the race
    // would prove nothing.
    ASSERT_TRUE(Manager().uI_Manager);
    GameManager::Instance->selectedTrack_SO = &Database::Instance->allTracks.front();
    GameManager::Instance->LoadLevel(0);
    // The banner is attached to this panel, so the test waits for it to exist before completing a
    // goal.
    ASSERT_TRUE(RunUntil([] { return FindObject("Canvas 2D/Main Panel") != nullptr; }, 30));
    RunFor(1);
    EXPECT_FALSE(Manager().uI_Manager) << "the menu has gone";
    // The report must work without the menu's panel: it still counts, unlocks the goal and shows
    // the banner.
    Report(Goals()[1], Goals()[1].GetDailyGoal().count);
    RunFrames(1);
    SceneObject* banner = FindObject("Daily Goals PopUp(Clone)");
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->Parent(), FindObject("Canvas 2D/Main Panel"));
    EXPECT_EQ(List::GetDailyGoalStatusWithIndex(1), LockStatus::Unlocked);
}

/// Win count → gold in assets/tables/multiplayer_win_rewards.json: 2 → 5, 4 → 10, 6 → 15, 8 → 20, 10 → 40.
TEST_F(DailyGoalsTest, OnlineWinsPayGoldAtTheTablesCountsOnceAndStartOverAfterTheTenth) {
    const std::map<int, int> table{{2, 5}, {4, 10}, {6, 15}, {8, 20}, {10, 40}};
    EventRewardManager& manager = Manager();
    ASSERT_EQ(manager.GetWinCountNumber(), (std::vector<int>{2, 4, 6, 8, 10}));
    int gold = Balance(CurrencyInGame::Gold);
    // Runs one win past the last paying count to see the count begin anew.
    for (int win = 1; win <= 11; ++win) {
        SCOPED_TRACE(win);
        manager.MultiplayerWin();
        // The eleventh win is the first of the next round, so the count goes from 10 to 1 and not
        // to 0.
        EXPECT_EQ(manager.CurrentWinAmount(), win == 11 ? 1 : win);
        manager.CheckIfThereIsRewardForConsecutiveMultiplayerWin();  // as when the menu loads
        const auto pays = table.find(manager.CurrentWinAmount());
        EXPECT_EQ(manager.IsConsecutiveMultiplayerWinRewardReady(), pays != table.end());
        // Each win asks the slider to move once. The first call marks it as seen, so the second
        // must answer false.
        EXPECT_TRUE(manager.ShouldChangeConsecutiveMultiplayerWinRewardSlider());
        EXPECT_FALSE(manager.ShouldChangeConsecutiveMultiplayerWinRewardSlider()) << "seen";
        // Called twice after every win, including those that pay nothing, so a double or an early
        // payment would show in the balance.
        manager.GiveConsecutiveMultiplayerWinReward();
        manager.GiveConsecutiveMultiplayerWinReward();
        // The expected balance grows by 5, 10, 15, 20 and 40, which makes 90 over the ten wins.
        // The eleventh adds nothing.
        if (pays != table.end()) gold += pays->second;
        EXPECT_EQ(Balance(CurrencyInGame::Gold), gold);
    }
    EXPECT_EQ(SaveManager::GetEventRewardData()->multiplayerRewardNumber, 1);
}

TEST_F(DailyGoalsTest, TheSliderPaysAWinOnceEvenWhenTheGameClosedWhileItMoved) {
    const int gold = Balance(CurrencyInGame::Gold);
    Manager().MultiplayerWin();
    Manager().MultiplayerWin();
    BootToMenu();
    SceneObject& button =
        FindComponent<StateMachine_MainMenu>()->object.Child("Play Panel/Buttons Panel/Multiplayer Button");
    EXPECT_TRUE(button.Child("Available Image").IsActiveSelf()) << "the marker says a reward waits";

    // Shown, and closed before the step has ended: the reward is still to come.
    FindComponent<StateMachine_MainMenu>()->Play_Panel_Action();
    // Half a second is too short for the slider to finish its step, and the gold is paid only at
    // the end of it.
    RunFor(0.5);
    EXPECT_EQ(Balance(CurrencyInGame::Gold), gold);
    BootToMenu();
    FindComponent<StateMachine_MainMenu>()->Play_Panel_Action();
    // The same half second is enough this time, because the slider was already shown and need not
    // move again.
    RunFor(0.5);
    EXPECT_EQ(Balance(CurrencyInGame::Gold), gold + 5) << "shown again, the point stands lit and pays";

    // A new win: the slider steps from the first point to the second, lights it and pays.
    Manager().MultiplayerWin();
    // Brings the count to 4, the second paying step.
    Manager().MultiplayerWin();
    BootToMenu();
    FindComponent<StateMachine_MainMenu>()->Play_Panel_Action();
    RunFor(6);
    const auto& slider = *FindComponent<ConsecutiveMultiplayerWinReward_UI>();
    EXPECT_NEAR(slider.slider->Value(), 3, 0.01f);
    EXPECT_TRUE(slider.object.Child("Win Slider/Points/4/Win").IsActive());
    EXPECT_FALSE(slider.object.Child("Available Image").IsActiveSelf());
    // 5 from the first step and 10 from the second.
    EXPECT_EQ(Balance(CurrencyInGame::Gold), gold + 15);
    BootToMenu();
    FindComponent<StateMachine_MainMenu>()->Play_Panel_Action();
    RunFor(6);
    EXPECT_EQ(Balance(CurrencyInGame::Gold), gold + 15) << "paid once";
}

}  // namespace
}  // namespace polvera
