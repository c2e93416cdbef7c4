/*
 * Opens the crate room of the running game and checks what buying a crate does to the balances,
 * the save, the countdown and the home badge. Each test starts in the room, finds a CrateTimer by
 * its reward type and calls BuyCrateAction, which takes a free, a priced or an advert path. The
 * outcome is read from the live dictionary and from the one in the save, and the two must be equal
 * after an opening. Claim closes the reward popup between purchases, and calling Open a second
 * time stands for a restart.
 */
#include "game/economy/adverts/ads_manager.h"
#include "game/economy/crates/crate_timer.h"
#include "game/economy/rewards/reward_claim_pop_up.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/foundation/strings.h"
#include "game/ui/popups/shortage_pop_ups.h"
#include "platform/channel.h"
#include "platform/clocks.h"
#include "support/game_test.h"

namespace polvera {
namespace {

using Balances = std::map<CurrencyInGame, int>;

/// The crate room of the real menu, on a fresh install whose calendar has just been claimed.
class CrateRoomTest : public GameTest {
protected:
    void SetUp() override { Open(); }

    void Open() {
        Launch();
        // 1e5 seconds is almost 28 hours ahead. The stamp goes in before the menu scene loads, so
        // the menu finds the calendar's countdown running and the calendar does not open by itself
        // over the crate room.
        UnbiasedTimer::WriteTimestamp(Strings::dailyRewardCountdownSaveName, Clocks::TrustedNow().AddSeconds(1e5));
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        GetWithTag("MenuCanvas2D").Get<StateMachine_MainMenu>().SpecialDelivery_Action();
        RunFor(0.5);
    }
    static CrateTimer& Timer(RewardTypes crate) {
        for (CrateTimer* timer : AllObjects().FindAllInChildren<CrateTimer>()) {
            // A crate that is not found ends in an exception, so callers can use the returned
            // reference without a null check.
            if (timer->crateHolder.rewardType == crate) return *timer;
        }
        throw std::logic_error("no such crate");
    }
    // Live and Saved both return by value. A snapshot kept in a test therefore does not move with
    // later payments.
    static Balances Live() { return GameProgress::Instance->allData.currencyAndValuesDict; }
    static Balances Saved() { return SaveManager::GetAllJson().value().currencyAndValuesDict; }
    /// Of everything a crate can give.
    static int Prizes(const Balances& balances) {
        // Adds up amounts across currencies, so a test can see that something was given without
        // knowing which currency was drawn. With Money 100, Gold 5 and Tire 4 the result is 105.
        int total = 0;
        for (const auto& [currency, amount] : balances) {
            if (currency != CurrencyInGame::Tire && currency != CurrencyInGame::Ticket) total += amount;
        }
        return total;
    }
    static bool PopUpIsShown() { return AllObjects().GetInChildren<RewardClaimPopUp>().childTransform->IsActive(); }
    static DateTime StoredEnd(RewardTypes crate) {
        // The countdown is stored under the enumerator's name. When no stamp exists the default
        // DateTime comes back, which differs from the end that the tests expect.
        return UnbiasedTimerGetter::ReadTimestamp(EnumName(crate), DateTime());
    }
    void Claim() {
        // Gives the popup's cards time to turn before it is closed. The frame afterwards lets the
        // closing take effect.
        RunFor(6);
        AllObjects().GetInChildren<RewardClaimPopUp>().CloseRewardClaimPopup();
        RunFrames(1);
    }
};

TEST_F(CrateRoomTest, AFreeCrateIsSavedWithItsRewardsAndStaysTakenAfterARestart) {
    CrateTimer& amateur = Timer(RewardTypes::Amateur_Crate);
    ASSERT_TRUE(amateur.isGiftFree) << "the first amateur crate comes free";
    const int before = Prizes(Live());
    amateur.BuyCrateAction();
    EXPECT_TRUE(PopUpIsShown());
    EXPECT_GT(Prizes(Live()), before);
    // Compares the whole dictionaries, so Tire and Ticket, which Prizes leaves out, must match
    // too.
    EXPECT_EQ(Saved(), Live()) << "the rewards are saved at once, not at the next save";
    EXPECT_EQ(StoredEnd(RewardTypes::Amateur_Crate),
              Clocks::TrustedNow().AddSeconds(amateur.SecondsToAddToTimerOnReset()));
    const Balances afterOpening = Live();
    Claim();

    Open();  // the game closed and opened again, with no save in between
    EXPECT_EQ(Live(), afterOpening);
    // The timers of the new launch need frames to work out their state. They are looked up again
    // because `amateur` refers to an object of the earlier launch.
    RunFrames(2);
    EXPECT_FALSE(Timer(RewardTypes::Amateur_Crate).isGiftFree);
    EXPECT_EQ(Timer(RewardTypes::Amateur_Crate).priceText->text, "0/2");
}

TEST_F(CrateRoomTest, APricedCrateOpensOnlyWhenPaidAndLeavesItsCountdown) {
    CrateTimer& pro = Timer(RewardTypes::Pro_Crate);
    ASSERT_FALSE(pro.isGiftFree) << "the first pro crate waits one period";
    ASSERT_GT(pro.price, 0);
    // Kept to show at the end that a paid opening, unlike a free one, does not restart the wait
    // for the next free crate.
    const DateTime end = pro.unbiasedTimerEndTimestamp;
    const Balances before = Live();

    pro.BuyCrateAction();
    EXPECT_FALSE(PopUpIsShown());
    EXPECT_EQ(Live(), before) << "short of gold";
    EXPECT_TRUE(AllObjects().GetInChildren<PopUp_InsufficientMoney>().childTransform->IsActive());
    AllObjects().GetInChildren<PopUp_InsufficientMoney>().ClosePopUp();

    // Grants the full price and 5 more, so the second attempt can pay whatever the balance was
    // before.
    GameProgress::Instance->MoneyChange(pro.price + 5, pro.currency, CurrencySource::DEBUG);
    pro.BuyCrateAction();
    EXPECT_TRUE(PopUpIsShown());
    // The total covers both attempts, so equality with one price also shows that the refused
    // attempt charged nothing.
    EXPECT_EQ(SaveManager::GetTotalCurrencyChangeAmount(pro.currency, GameConstants::SpentPostfix), pro.price);
    EXPECT_GT(Prizes(Live()), Prizes(before) + 5 - pro.price) << "and three rewards given";
    EXPECT_EQ(Saved(), Live());
    EXPECT_EQ(pro.unbiasedTimerEndTimestamp, end);
}

TEST_F(CrateRoomTest, TheAdvertCrateOpensAtTheSecondWatchedAdvertAndNotWhenTheChannelDeclines) {
    CrateTimer& amateur = Timer(RewardTypes::Amateur_Crate);
    // The free opening has to be used up first, as BuyCrateAction would otherwise give the crate
    // away instead of asking for an advert.
    amateur.BuyCrateAction();  // the free one
    Claim();
    RunFor(0.5);
    ASSERT_FALSE(amateur.isGiftFree);
    const DateTime end = amateur.unbiasedTimerEndTimestamp;

    Channel::Get().accepts = false;
    const Balances before = Live();
    amateur.BuyCrateAction();
    // The request still goes out to the channel. Only its refusal keeps the count at 0.
    EXPECT_EQ(Channel::Get().Sent().back(), (ChannelMessage{ChannelMessage::Kind::RewardedAdvert, amateur.adsId}));
    EXPECT_EQ(AdsMgr::GetValue(CrateTimer::kAdvertCountKey), 0);
    EXPECT_EQ(amateur.priceText->text, "0/2");

    Channel::Get().accepts = true;
    amateur.BuyCrateAction();
    EXPECT_EQ(amateur.priceText->text, "1/2");
    EXPECT_FALSE(PopUpIsShown());
    EXPECT_EQ(Live(), before) << "the first advert opens nothing";

    // The second advert takes the count from 1 to 2, which opens the crate and sets the count back
    // to 0 for the next pair.
    amateur.BuyCrateAction();
    EXPECT_EQ(amateur.priceText->text, "0/2");
    EXPECT_EQ(AdsMgr::GetValue(CrateTimer::kAdvertCountKey), 0);
    EXPECT_TRUE(PopUpIsShown());
    EXPECT_GT(Prizes(Live()), Prizes(before));
    EXPECT_EQ(Saved(), Live()) << "booked and saved when the advert has been watched";
    EXPECT_EQ(amateur.unbiasedTimerEndTimestamp, end);
}

TEST_F(CrateRoomTest, DuringTheTutorialEveryCrateIsFreeAndTheAmateurOneHoldsTheTutorialsCards) {
    GameManager::Instance->isTutorialOn = true;
    // The timers pick up the tutorial flag in a frame, so without this one the pro crate would
    // still show its price.
    RunFrames(1);
    CrateTimer& pro = Timer(RewardTypes::Pro_Crate);
    ASSERT_TRUE(pro.isGiftFree) << "a priced crate shows as free";
    const int gold = Live().at(CurrencyInGame::Gold);
    pro.BuyCrateAction();
    EXPECT_EQ(SaveManager::GetTotalCurrencyChangeAmount(CurrencyInGame::Gold, GameConstants::SpentPostfix), 0);
    // The crate may itself hold gold, so the balance can rise but must not fall.
    EXPECT_GE(Live().at(CurrencyInGame::Gold), gold) << "nothing is paid";
    EXPECT_EQ(StoredEnd(RewardTypes::Pro_Crate), Clocks::TrustedNow().AddSeconds(pro.SecondsToAddToTimerOnReset()));
    Claim();

    // Read after the pro crate has been claimed, so that cards from that crate do not enter the
    // difference.
    const int paintCards = Live().at(CurrencyInGame::Paint_Card);
    Timer(RewardTypes::Amateur_Crate).BuyCrateAction();
    EXPECT_EQ(Live().at(CurrencyInGame::Paint_Card) - paintCards, 9) << "three draws of the tutorial's 3 paint cards";
    Claim();
    RunFrames(1);
    EXPECT_TRUE(Timer(RewardTypes::Amateur_Crate).isGiftFree) << "and it stays free while the tutorial runs";
}

TEST_F(CrateRoomTest, TheHomeButtonShowsAFreeCrateUntilBothAreCounting) {
    // Looks the badge up at each call, by its path below the main menu panel. That panel is the
    // home screen, hence the HomeButton_Action before each check.
    const auto badge = [] {
        return GetWithTag("MenuCanvas2D").Child("Main Menu Panel").FindChild("Left Panel/Crates Button/Crate Badge");
    };
    auto& menu = GetWithTag("MenuCanvas2D").Get<StateMachine_MainMenu>();
    menu.HomeButton_Action();
    RunFor(0.5);
    EXPECT_TRUE(badge()->IsActive()) << "the amateur crate is free";
    menu.SpecialDelivery_Action();
    RunFor(0.5);
    Timer(RewardTypes::Amateur_Crate).BuyCrateAction();
    Claim();
    menu.HomeButton_Action();
    RunFor(0.5);
    // The pro crate has been counting since the install, so opening the amateur one leaves no free
    // crate to point at.
    EXPECT_FALSE(badge()->IsActive());
}

}  // namespace
}  // namespace polvera
