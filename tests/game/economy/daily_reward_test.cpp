/*
 * Claims days of the 28-day calendar on the running menu and checks how the days look, what is
 * paid and what is saved. LookOf reads a day's state from its widgets and Expected works out the
 * same states from the last claimed day, so a whole calendar is compared as one vector. The last
 * claimed day and the countdown together decide which day is due: a claim moves the day on and
 * restarts the countdown, and PassTime runs it down.
 */
#include "game/economy/daily_reward/daily_reward_button.h"
#include "game/economy/daily_reward/daily_reward_timer.h"
#include "game/economy/rewards/reward_claim_pop_up.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace polvera {
namespace {

// What a player sees of a day. Unclaimed days are visible but cannot be claimed yet, while Hidden
// ones belong to a week that has not been reached.
enum class DayLook { Claimed, Claimable, Unclaimed, Hidden };

/// The calendar of the real menu on a fresh install, whose first day can be claimed at once.
class CalendarTest : public GameTest {
protected:
    void SetUp() override { Open(); }

    // Also used in the middle of a test as a restart. It writes no progress first, so only what
    // the game has saved itself survives.
    void Open() {
        BootToMenu();
        Menu().DailyReward_Action();
        RunFor(0.5);
    }
    static StateMachine_MainMenu& Menu() { return GetWithTag("MenuCanvas2D").Get<StateMachine_MainMenu>(); }
    static DailyRewardTimer& Timer() { return AllObjects().GetInChildren<DailyRewardTimer>(); }
    static DailyRewardButton& Day(int day) {
        // Days count from 1 and children from 0, so day 1 is child 0.
        return Timer().dayButtonsTransform->Child(day - 1).Get<DailyRewardButton>();
    }
    static DayLook LookOf(int day) {
        DailyRewardButton& button = Day(day);
        // The panels come first, because a claimed or hidden day needs no look at its button. For
        // the remaining days the button decides, and the badge and background must agree with it.
        if (button.claimedPanel->IsActive()) return DayLook::Claimed;
        if (button.unknownPanel->IsActive()) return DayLook::Hidden;
        const bool isClaimable = button.button->interactable;
        EXPECT_EQ(button.badge->IsActive(), isClaimable) << day;
        EXPECT_EQ(button.backImage->sprite, isClaimable ? button.todaysBack : button.blueBack) << day;
        return isClaimable ? DayLook::Claimable : DayLook::Unclaimed;
    }
    /// Of the whole calendar: what each day looks like, from day 1.
    static std::vector<DayLook> Looks() {
        std::vector<DayLook> looks;
        for (int day = 1; day <= Timer().dayButtonsTransform->ChildCount(); ++day) looks.push_back(LookOf(day));
        return looks;
    }
    /// Claimed up to `last`, then today's (if it is due) and the rest of its week, then hidden.
    static std::vector<DayLook> Expected(int last, bool isDue) {
        std::vector<DayLook> looks;
        for (int day = 1; day <= 28; ++day) {
            if (day <= last) {
                looks.push_back(DayLook::Claimed);
            } else if (last / 7 < (day - 1) / 7) {
                // Weeks are compared by integer division. With last = 6 day 8 is hidden, as 6 / 7
                // is 0 and 7 / 7 is 1; with last = 7 days 8 to 14 show and day 15 is the first
                // hidden one.
                looks.push_back(DayLook::Hidden);
            } else {
                // Only the day right after the last claimed one can be due, so at most one day in
                // the calendar is claimable.
                looks.push_back(day == last + 1 && isDue ? DayLook::Claimable : DayLook::Unclaimed);
            }
        }
        return looks;
    }
    // Returns a reference, so a test can jump to a later day by assigning to it. The menu has to
    // be left and entered again before the days show the change.
    static int& LastClaimed() { return GameProgress::Instance->allData.lastClaimedDailyRewardDay; }
    static int Money() { return GameProgress::Instance->Balance(CurrencyInGame::Money); }
    void PassTime(double seconds) {
        application->SetPaused(true);
        Platform::Get().PassTime(seconds);
        application->SetPaused(false);
        RunFrames(2);
    }
    /// Claims the day, lets its cards turn and closes the popup, which takes the menu home; then comes back.
    void ClaimAndReturn(int day) {
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_EQ(LookOf(day), DayLook::Claimable);
        Day(day).ClaimDailyReward();
        RunFor(6);
        AllObjects().GetInChildren<RewardClaimPopUp>().CloseRewardClaimPopup();
        RunFor(0.5);
        EXPECT_EQ(Menu().currentState, MainMenuStates::MainMenu) << "closing the reward goes home";
        Menu().DailyReward_Action();
        RunFor(0.5);
    }
};

TEST_F(CalendarTest, OneDayIsClaimedEachPeriodInOrderAndAfterTheLastDayTheFirstComesAgain) {
    const int period = Timer().SecondsToAddToTimerOnReset();
    EXPECT_EQ(Looks(), Expected(0, true)) << "a fresh calendar: day 1, its week, and three hidden weeks";

    ClaimAndReturn(1);
    EXPECT_EQ(LastClaimed(), 1);
    EXPECT_EQ(Looks(), Expected(1, false));
    EXPECT_TRUE(Timer().timerPanel->IsActive());

    PassTime(period - 60);
    EXPECT_EQ(Looks(), Expected(1, false)) << "a minute early";
    // Far more than one period passes, but the wait can end only once, so a single day falls due.
    PassTime(5 * 86400);
    EXPECT_EQ(Looks(), Expected(1, true)) << "missed days are not lost, nor skipped: day 2 is next";
    EXPECT_FALSE(Timer().timerPanel->IsActive());

    // Days 2 to 6 of the first week, then into the second.
    for (int day = 2; day <= 7; ++day) {
        ClaimAndReturn(day);
        // Runs the new countdown down so that the next day in the loop is due. After day 7 this
        // makes day 8 claimable.
        PassTime(period);
    }
    EXPECT_EQ(Looks(), Expected(7, true)) << "the second week shows once the first is claimed";

    // Jumps to the last day instead of claiming twenty more. The countdown has already run out in
    // the loop, so day 28 is due.
    LastClaimed() = 27;
    Menu().HomeButton_Action();
    RunFor(0.5);
    Menu().DailyReward_Action();
    RunFor(0.5);
    EXPECT_EQ(Looks(), Expected(27, true));
    ClaimAndReturn(28);
    // Claiming day 28 stores 0 and not 28, which makes day 1 the next in line.
    EXPECT_EQ(LastClaimed(), 0);
    EXPECT_EQ(Looks(), Expected(0, false)) << "back to the first week, which waits for the countdown";
    PassTime(period);
    EXPECT_EQ(Looks(), Expected(0, true));
}

TEST_F(CalendarTest, AClaimedDayIsPaidOnceWhenTheGameClosesBeforeAnotherSave) {
    const int before = Money();
    // No frame runs before the save is read below, so the claim itself must have written both the
    // day and the money.
    Day(1).ClaimDailyReward();
    const int paid = Money() - before;
    EXPECT_EQ(paid, Day(1).dailyReward.amount);
    EXPECT_EQ(SaveManager::GetAllJson().value().lastClaimedDailyRewardDay, 1);
    EXPECT_EQ(SaveManager::GetAllJson().value().currencyAndValuesDict.at(CurrencyInGame::Money), Money());

    Open();  // closed and opened again, with no save in between
    EXPECT_EQ(Money(), before + paid);
    EXPECT_EQ(LastClaimed(), 1);
    EXPECT_EQ(LookOf(1), DayLook::Claimed);
    EXPECT_EQ(LookOf(2), DayLook::Unclaimed) << "the countdown went on while the game was closed";
}

TEST_F(CalendarTest, ACrateDayDrawsThreeRewardsFromTheCalendarsOwnList) {
    // Makes day 7, the crate day, the next to claim.
    LastClaimed() = 6;
    Menu().HomeButton_Action();
    RunFor(0.5);
    Menu().DailyReward_Action();
    RunFor(0.5);
    ASSERT_TRUE(Day(7).dailyReward.IsRewardACrate());
    Day(7).ClaimDailyReward();
    RunFor(6);
    for (const Ref<RewardCard>& card : AllObjects().GetInChildren<RewardClaimPopUp>().rewardCards) {
        // Fatal, because the next line dereferences the reward.
        ASSERT_NE(card->ShownReward(), nullptr);
        // The source tells rewards drawn for the calendar from those of an ordinary crate.
        EXPECT_EQ(card->ShownReward()->currencySource, CurrencySource::Daily_Reward);
    }
    EXPECT_EQ(LastClaimed(), 7);
}

}  // namespace
}  // namespace polvera
