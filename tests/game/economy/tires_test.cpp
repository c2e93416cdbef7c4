/*
 * Checks how the stock of tyres grows and shrinks: by the refill countdown, by time spent away
 * from the game, by purchases and adverts, and by races. The tests set the stock and the stored
 * end of the countdown directly, let the game start or run, and read back the live balance, the
 * save and the new countdown. Two limits are at work: refills stop at 10, while purchases can fill
 * the rack up to 30.
 */
#include "game/economy/tires/buy_tires.h"
#include "game/economy/tires/tire_change.h"
#include "game/economy/tires/tire_health.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "platform/channel.h"
#include "platform/clocks.h"
#include "support/game_test.h"

namespace polvera {
namespace {

int Stock() {
    return GameProgress::Instance->Balance(CurrencyInGame::Tire);
}

// Writes past the normal currency change, so neither limit applies and a test can start from 12 or
// 25 tyres. Saving at once lets the value survive a relaunch.
void SetStock(int tires) {
    GameProgress::Instance->allData.currencyAndValuesDict[CurrencyInGame::Tire] = tires;
    GameProgress::Instance->SaveAllData();
}

// Gives a default DateTime when no countdown has been stored.
DateTime StoredRefillEnd() {
    return UnbiasedTimerGetter::ReadTimestamp(GameConstants::CountdownTimesSaveName_Tires, DateTime());
}

class TireStockTest : public GameTest, public Tracked {
protected:
    void SetUp() override { BootToMenu(); }

    /// Closes the game with that stock, and opens it again with the refill countdown ended that long before the
    /// launch (or still running, for a negative time).
    void ReopenWith(int tires, double secondsPastEnd) {
        // The order matters. The stock is saved before the game starts again, and the countdown is
        // written before the menu scene comes up, so that the catch-up finds both. With 300 the
        // end lies 300 s before the clock's time, with -100 it lies 100 s ahead.
        SetStock(tires);
        Launch();
        UnbiasedTimer::WriteTimestamp(GameConstants::CountdownTimesSaveName_Tires,
                                      DateTime::Parse(clock)->AddSeconds(-secondsPastEnd));
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        RunFor(1);
    }

    static BuyTires& Shop() { return GetWithTag("MenuCanvas2D").Child("Tire Buy Panel").Get<BuyTires>(); }

    /// The congratulations asked for from now on, by their amounts.
    void WatchCongratulations() {
        // A fresh list for each call, shared with the handler, which keeps its own hold on it.
        congratulations = std::make_shared<std::vector<int>>();
        EventManager::OnShowPopUp.Add(this, [list = congratulations](PopUpType type, const PopUpArguments& arguments) {
            if (type != PopUpType::RewardMessage) return;
            const auto* message = dynamic_cast<const PopUpRewardMessage*>(arguments.get());
            // A reward pop-up with other arguments enters as -1, so it spoils the comparison
            // instead of passing unseen.
            list->push_back(message ? std::stoi(message->infoString) : -1);
        });
    }
    std::shared_ptr<std::vector<int>> congratulations;
};

TEST_F(TireStockTest, TimeAwayBringsATyreForEachWholePeriodAndOneMoreUpToTheFreeCap) {
    struct Case {
        int stock;
        double secondsPastEnd;
        int expected;
        /// By the tyre that the ended countdown brings. The catch-up alone leaves it ended.
        bool restartsCountdown;
    };
    // 1000 s past the end is two whole periods of 420 s, and the ended countdown gives one more.
    for (const Case& c :
         {Case{3, 1000, 6, true}, Case{3, 300, 4, true}, Case{3, -100, 3, false}, Case{0, 420.0 * 40, 10, false},
          Case{9, 5000, 10, false}, Case{10, 5000, 10, false}, Case{12, 5000, 12, false}}) {
        SCOPED_TRACE(testing::Message() << c.stock << " tyres, " << c.secondsPastEnd << " s past the end");
        ReopenWith(c.stock, c.secondsPastEnd);
        EXPECT_EQ(Stock(), c.expected);
        // A restarted countdown has nearly 420 s left, and the 10 s of slack allow for the time
        // that the start took. The one still running ends about 100 s ahead and so counts as not
        // restarted.
        EXPECT_EQ(StoredRefillEnd() > Clocks::TrustedNow().AddSeconds(410), c.restartsCountdown);
    }
}

TEST_F(TireStockTest, TheCountdownBringsATyreWithinAFifthOfAPeriodAndARaceRestartsIt) {
    ReopenWith(7, -10);
    EXPECT_EQ(Stock(), 7);
    // The tyre need not arrive at the very second that the countdown ends. The wait adds a fifth
    // of 420 s, which is 84 s, to the ten that were left.
    RunFor(10 + 0.2 * GameConstants::tireResetTime);
    EXPECT_EQ(Stock(), 8);
    EXPECT_EQ(SaveManager::GetAllJson()->currencyAndValuesDict.at(CurrencyInGame::Tire), 8);

    EventManager::TireSpend(RaceType::CLASSIC);
    // No frame runs between the spending and this line, so the full period is still left.
    EXPECT_EQ((StoredRefillEnd() - Clocks::TrustedNow()).ticks / kTicksPerSecond, GameConstants::tireResetTime);
}

// From 25 only five of the ten fit below 30, and five is the number shown. With the rack full,
// neither a purchase nor earned tyres may congratulate, so the list keeps its single entry.
TEST_F(TireStockTest, OnlyTheTyresThatTheCapLetInAreCongratulatedOn) {
    WatchCongratulations();
    SetStock(25);
    TireChange::BuyTires(true, 10, "Menu");
    SetStock(30);
    TireChange::BuyTires(true, 1, "Menu");
    TireChange::EarnTires(2, true, CurrencySource::TireShop, "Store_2_Tires", false);
    EXPECT_EQ(Stock(), 30);
    EXPECT_THAT(*congratulations, testing::ElementsAre(5));

    // The amount is passed as a negative number: 30 becomes 28.
    TireChange::SpendTires(-2, CurrencySource::Track, {});
    EXPECT_EQ(SaveManager::GetAllJson()->currencyAndValuesDict.at(CurrencyInGame::Tire), 28);
}

TEST_F(TireStockTest, TheShopChargesOnlyWhenTheRackHasRoomAndItsAdvertOnlyWhenTheChannelAgrees) {
    GameProgress& progress = *GameProgress::Instance;
    progress.MoneyChange(250'000, CurrencyInGame::Money, CurrencySource::DEBUG);
    SetStock(25);
    Shop().BuyTires_Tier4();
    EXPECT_EQ(Stock(), 30);
    EXPECT_EQ(progress.Balance(CurrencyInGame::Money), 50'000);  // the full price, though five were let in
    // The rack is full after the previous purchase, so this one must be turned away before any
    // money is taken.
    Shop().BuyTires_Tier2();
    EXPECT_EQ(progress.Balance(CurrencyInGame::Money), 50'000);

    SetStock(4);
    Shop().BuyTires_Tier3();  // no gold
    EXPECT_EQ(Stock(), 4);

    // The same button is pressed with the advert refused and then granted, and only the second
    // press adds a tyre. The money is compared at the end, as this tier is paid for by watching.
    Channel::Get().accepts = false;
    Shop().BuyTires_Tier1();
    EXPECT_EQ(Stock(), 4);
    Channel::Get().accepts = true;
    Shop().BuyTires_Tier1();
    EXPECT_EQ(Stock(), 5);
    EXPECT_EQ(progress.Balance(CurrencyInGame::Money), 50'000);
}

TEST_F(TireStockTest, WithTheMechanicTheCounterGivesWayToItsMarkAndTheShopSaysSo) {
    // Set directly in the data, so the event has to be raised by hand to make the counter redraw.
    GameProgress::Instance->allData.isMechanic = 1;
    EventManager::UpdateTireSliders();
    SceneObject& menu = GetWithTag("MenuCanvas2D");
    EXPECT_EQ(menu.Child("Top Bar/Tires/Text").Get<Label>().text, "");
    EXPECT_TRUE(menu.Child("Top Bar/Tires/Mechanic").IsActive());
    menu.Get<StateMachine_MainMenu>().TireBuyPanel_Action(true);
    RunFrames(1);
    EXPECT_TRUE(Shop().mechanicPanel->IsActive());
}

}  // namespace
}  // namespace polvera
