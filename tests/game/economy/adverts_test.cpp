/*
 * Plays the free rewards panel and the out-of-tyres popup in the menu, pressing their advert
 * buttons and checking what is granted, what is saved and when a button goes out of use. The
 * fixture opens the panel after booting and looks cards up by name. Progress in memory and the
 * saved data are checked separately, because a reward that is only in memory would be lost at a
 * restart. Daily limits depend on saved counts and on the trusted clock, which the tests set or
 * move forward themselves.
 */
#include "engine/ui/button.h"
#include "game/economy/adverts/free_rewarded_timers.h"
#include "game/economy/adverts/rewarded_ads.h"
#include "game/economy/free_rewards/rate_us_reward.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "game/ui/popups/shortage_pop_ups.h"
#include "platform/clocks.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace polvera {
namespace {

class AdvertButtonTest : public GameTest, public Tracked {
protected:
    void SetUp() override {
        BootToMenu();
        OpenFreeRewards();
    }

    void OpenFreeRewards() {
        GetWithTag("MenuCanvas2D").Get<StateMachine_MainMenu>().FreeRewardsPanel_Action(true);
        RunFor(1);
    }
    static SceneObject& Card(std::string_view name) {
        return GetWithTag("MenuCanvas2D").Child("Free Rewards Panel/Rewards").Child(name);
    }
    static Button& ButtonOf(std::string_view card, std::string_view button) {
        return Card(card).Child(button).Get<Button>();
    }
    /// As a finger would: nothing while it is out of use.
    static void Press(Button& button) {
        // Invoking onClick goes past the button's own check, so it is made here.
        if (button.IsInteractable()) button.onClick.Invoke();
    }

    int CountRequests(PopUpType type) const {
        return int(std::ranges::count(requests->begin(), requests->end(), type));
    }
    void WatchRequests() {
        // The listener holds the shared list and not the fixture's member, so the list lives as
        // long as the listener does. Popups asked for before this call are not counted.
        EventManager::OnShowPopUp.Add(
            this, [list = requests](PopUpType type, const PopUpArguments&) { list->push_back(type); });
    }
    std::shared_ptr<std::vector<PopUpType>> requests = std::make_shared<std::vector<PopUpType>>();
};

TEST_F(AdvertButtonTest, FreeMoneyIsSavedWithItsGrant) {
    Press(ButtonOf("Free Money", "Watch Video Button"));
    EXPECT_EQ(GameProgress::Instance->Balance(CurrencyInGame::Money), 1000);
    // Read from the save with no frame in between, so the grant itself must have written it.
    EXPECT_EQ(SaveManager::GetAllJson()->currencyAndValuesDict.at(CurrencyInGame::Money), 1000);
}

TEST_F(AdvertButtonTest, AGiftIsOpenedOnceAndStaysTakenAfterARestart) {
    const auto Total = [](const AllData& data) {
        int sum = 0;
        // Tyres are left out, so a change in their number cannot pass for a reward from the crate.
        for (const auto& [currency, value] : data.currencyAndValuesDict)
            sum += currency == CurrencyInGame::Tire ? 0 : value;
        return sum;
    };
    const int before = Total(*SaveManager::GetAllJson());
    WatchRequests();
    Button& rate = ButtonOf("Rate Us", "Rate Us Button");
    Press(rate);
    Button& claim =
        GetWithTag("MenuCanvas2D").Child("Free Rewards Panel/Claim PopUp/Window/Claim Button").Get<Button>();
    EXPECT_FALSE(claim.object.IsActive());  // for a second
    RunFor(1.2);
    ASSERT_TRUE(claim.object.IsActive());
    claim.onClick.Invoke();
    // A second claim in the same frame, past Press and its check, must not open the crate again.
    claim.onClick.Invoke();
    EXPECT_EQ(CountRequests(PopUpType::RewardClaim), 1);
    EXPECT_EQ(Links::Opened().size(), 1u);
    EXPECT_TRUE(RateUsReward::IsTaken(FreeRewardType::RateUs));
    EXPECT_FALSE(RateUsReward::IsTaken(FreeRewardType::LikeUs));
    // The crate's rewards are booked as its popup opens, and saved with the mark.
    EXPECT_GT(Total(*SaveManager::GetAllJson()), before);

    // Starts the game again on the same saved data. The button references above belong to the
    // former run, so the panel is opened and searched anew.
    Launch();
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    OpenFreeRewards();
    Button& again = ButtonOf("Rate Us", "Rate Us Button");
    EXPECT_FALSE(again.interactable);
    EXPECT_EQ(again.object.Child("Text").Get<Label>().text, "Claimed");
    EXPECT_TRUE(ButtonOf("Like Us", "Like Us Button").interactable);
}

TEST_F(AdvertButtonTest, TheFreeTicketNeedsTheBackendAFreeTicketLeftTodayAndFewerThanFive) {
    struct Case {
        int balance;  // as the backend tells it; -1 when it cannot be reached
        int takenToday;
        bool usable, showsCountdown;
    };
    Button& ticket = ButtonOf("Free Ticket", "Watch Video Button");
    SceneObject& countdown = Card("Free Ticket").Child("Countdown");
    EXPECT_FALSE(ticket.interactable);  // offline from the start
    // Three taken uses up the day and shows the countdown; five tickets is full, with nothing to
    // count down to. The last case, 4 tickets and 2 taken, is just under both limits and must stay
    // last, because the press after the loop relies on it.
    for (const Case& c : {Case{3, 1, true, false}, Case{3, 3, false, true}, Case{5, 0, false, false},
                          Case{-1, 0, false, false}, Case{4, 2, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.balance << " tickets, " << c.takenToday << " taken today");
        // Stored before the event, since the card is checked straight after it with no frame run.
        SaveManager::SaveNumberOfRewardedWatchedTodayForTicket(c.takenToday);
        EventManager::TicketAmountUpdated(c.balance);
        EXPECT_EQ(ticket.interactable, c.usable);
        EXPECT_EQ(countdown.IsActive(), c.showsCountdown);
    }
    // The third of the day: out of use until midnight.
    Press(ticket);
    EXPECT_EQ(SaveManager::GetNumberOfRewardedWatchedTodayForTicket(), 3);
    EXPECT_FALSE(ticket.interactable);
    EXPECT_TRUE(countdown.IsActive());
}

TEST_F(AdvertButtonTest, TheFreeTicketsComeBackAtMidnightOfTheTrustedClock) {
    // Three is the whole day's allowance, so no free ticket is left.
    SaveManager::SaveNumberOfRewardedWatchedTodayForTicket(3);
    EXPECT_FALSE(FreeRewardedTicketTimer::IsFreeTicketAvailable());
    const DateTime today = Clocks::TrustedNow().Date();
    Platform::Get().PassTime(6 * 3600);  // 18:00, the same day
    RunFrames(2);
    EXPECT_EQ(SaveManager::GetNumberOfRewardedWatchedTodayForTicket(), 3);
    // From 18:00 this leads to 00:01, one minute into the next day.
    Platform::Get().PassTime(6 * 3600 + 60);
    RunFrames(2);
    EXPECT_TRUE(FreeRewardedTicketTimer::IsFreeTicketAvailable());
    // The saved end is still the midnight just passed. A missing entry would give the default date
    // and fail the check.
    const DateTime end = UnbiasedTimerGetter::ReadTimestamp(GameConstants::CountdownTimesSaveName_Ticket, DateTime());
    EXPECT_EQ(end.Date(), today + TimeSpan{kTicksPerDay});
}

TEST_F(AdvertButtonTest, TheOutOfTyresPopupGivesOneTyreAndThenTwoForEachFurtherAdvert) {
    GameProgress::Instance->allData.currencyAndValuesDict[CurrencyInGame::Tire] = 0;
    EventManager::ShowPopUp(PopUpType::InsufficientTire);
    RunFor(1);
    // Inactive objects are searched too, so the popup is found whether or not it is showing.
    auto& popUp = GetWithTag("MenuCanvas2D").GetInChildren<PopUp_InsufficientTire>(Inactive::Include);
    Button& watch = *popUp.confirmButton;
    auto& advert = watch.object.Get<RewardedAdsForTire>();
    Press(watch);
    Press(watch);
    // From none, the first advert gives 1 and the second gives 2, so 3 also proves that the button
    // stayed usable after the first.
    EXPECT_EQ(GameProgress::Instance->Balance(CurrencyInGame::Tire), 3);
    EXPECT_EQ(advert.rewardedTag, AdsTag::Tire_2);
    EXPECT_EQ(SaveManager::GetNumberOfRewardedWatchedTodayForTire(), 2);
    EXPECT_EQ(SaveManager::GetAllJson()->currencyAndValuesDict.at(CurrencyInGame::Tire), 3);
}

}  // namespace
}  // namespace polvera
