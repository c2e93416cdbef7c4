/*
 * Boots the game to its menu and buys from the store by invoking the items' own buttons, then
 * compares balances, labels, pop-ups and the saved data with what the product table promises. The
 * usual path is to look an item up with Item(), copy Balances(), press with Buy() and compare
 * Change() with an expected map. Later tests reuse the same fixture for the bundle promotion
 * pop-up, where the order of requests in the pop-up queue matters. The last test needs no game at
 * all and parses remote configuration records directly. Adverts are steered through the accepts
 * flag of the channel, and time through the fixture's clock.
 */
#include "engine/core/data_node.h"
#include "engine/core/enum_names.h"
#include "engine/core/fatal_error.h"
#include "game/economy/adverts/ads_manager.h"
#include "game/economy/store/in_app_item_bundle.h"
#include "game/economy/store/in_app_manager.h"
#include "game/economy/store/store_table.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_action_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/foundation/strings.h"
#include "game/ui/popups/bundle_promotion_pop_up.h"
#include "game/ui/popups/message_pop_ups.h"
#include "platform/channel.h"
#include "support/game_test.h"

namespace polvera {
namespace {

/// The store of the menu, bought from as the player buys, by pressing each item's button.
class StoreTest : public GameTest {
protected:
    // The gold tab is opened and given half a second before any item is looked up. The large gold
    // grant keeps a lack of gold from being the reason a purchase fails, so a test about poverty
    // has to lower the balance itself. The pop-up handler is added last and so records nothing
    // from the start-up.
    void SetUp() override {
        BootToMenu();
        GameManager::Instance->MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>().InApp_Gold_Action();
        RunFor(0.5);
        Progress().MoneyChange(100000, CurrencyInGame::Gold, CurrencySource::DEBUG);
        EventManager::OnShowPopUp.Add(&listener, [this](PopUpType type, const PopUpArguments& arguments) {
            // Info messages with closePopUp set are requests to close, not texts for the player,
            // so they stay out of the list.
            if (const auto* info = dynamic_cast<const PopUpInfoMessage*>(arguments.get()); info && !info->closePopUp) {
                messages.push_back(info->message);
            }
            if (type == PopUpType::RewardMessage) ++rewardMessages;
        });
    }

    static GameProgress& Progress() { return *GameProgress::Instance; }
    static InAppManager& Store() { return *InAppManager::Instance; }
    // Returns a copy, so that a map taken before a purchase stays as it was while the live
    // dictionary changes.
    static std::map<CurrencyInGame, int> Balances() { return Progress().allData.currencyAndValuesDict; }
    /// The item on show for the product of that name.
    static InAppItem_BASE& Item(std::string_view name) {
        for (const InAppProducts& row : Store().AllProducts()) {
            if (row._name == name)
                return *Store().CheckDiscountsAndGetInAppItem(row, Store().indexOfReturningId(name)).button;
        }
        // A misspelt name ends the test here, as there is no item that a reference could be bound
        // to.
        throw std::out_of_range(std::string(name));
    }
    /// Presses it until it has been bought: as many times as it needs adverts.
    static void Buy(InAppItem_BASE& item) {
        // An item with adsAllCount 3 is pressed three times. One sold for currency has no adverts
        // to count, and the maximum with 1 still gives it its single press.
        for (int press = 0; press < std::max(item.adsAllCount, 1); ++press) item.button->onClick.Invoke();
    }
    /// As the player opens the tab that shows it.
    static void OpenTabOf(InAppItemCategory category) {
        auto& menu = GameManager::Instance->MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>();
        switch (category) {
            case InAppItemCategory::Gold: return menu.InApp_Gold_Action();
            case InAppItemCategory::Cash: return menu.InApp_Money_Action();
            case InAppItemCategory::Mod_Cards: return menu.InApp_CardPacks_Action();
            // Takes the remaining categories, among them Mechanic. Tickets have a tab of their own
            // that this switch does not open.
            default: return menu.InApp_Misc_Action();
        }
    }
    // Holds the differences by currency and leaves out those that did not move: 1000 gold before
    // and 200 after gives {Gold: -800}. An expected map must therefore hold no zero entries. A
    // currency that is missing from the earlier map makes at() throw.
    static std::map<CurrencyInGame, int> Change(const std::map<CurrencyInGame, int>& before) {
        std::map<CurrencyInGame, int> change;
        for (const auto& [currency, value] : Balances()) {
            if (value != before.at(currency)) change[currency] = value - before.at(currency);
        }
        return change;
    }

    Tracked listener;
    std::vector<std::string> messages;
    int rewardMessages = 0;
};

TEST_F(StoreTest, EveryItemGrantsWhatItsCardShowsForWhatItsButtonAsks) {
    for (const StoreProduct& product : StoreProducts()) {
        // Ticket packs change the balance only after the backend has answered, so the immediate
        // comparison below would not hold for them. Car bundles also hand over a car, tunes and
        // mods. Both have tests of their own.
        if (product.category == InAppItemCategory::Ticket || product.category == InAppItemCategory::CarBundle) continue;
        SCOPED_TRACE(product.name);
        // Opened anew for each product, because a delivered purchase can close the store.
        OpenTabOf(product.category);
        InAppItem_BASE& item = Item(product.name);
        const bool isAdvert = product.adverts > 0;
        // Depends on the order of the table: an earlier purchase in this same loop can make a
        // later item owned. Such an item must show that and ignore further presses, without taking
        // its price.
        if (item.IsOwned()) {
            // The fourth gold item has removed the adverts already.
            EXPECT_EQ(item.nameLabel->text, Localized("OWNED"));
            const auto before = Balances();
            Buy(item);
            EXPECT_EQ(Balances(), before);
            continue;
        }
        EXPECT_EQ(item.nameLabel->text,
                  isAdvert ? "0/" + std::to_string(product.adverts) : std::to_string(product.price.value));
        // Items that grant something other than an amount are not of this type and have no value
        // text to compare. The card shows the first entry of the contents alone.
        if (auto* currencies = dynamic_cast<InAppItem*>(&item)) {
            EXPECT_EQ(currencies->valueText->text, Strings::Score(product.contents.front().value));
        }
        const auto before = Balances();
        Buy(item);
        std::map<CurrencyInGame, int> expected;
        // Adding up, rather than assigning, lets a currency occur more than once, and lets the
        // price be taken from the same entry when a product pays out in the currency it costs.
        for (const ValueAndCurrency& entry : product.contents) expected[entry.currency] += entry.value;
        if (!isAdvert) expected[product.price.currency] -= product.price.value;
        // Change() reports no unmoved currencies, so entries that come to zero have to go before
        // the maps can be equal.
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(Change(before), expected);
        if (isAdvert) {
            EXPECT_EQ(item.nameLabel->text, "0/" + std::to_string(product.adverts)) << "a new series";
        }
    }
    EXPECT_EQ(Progress().allData.isMechanic, 1);
    EXPECT_FALSE(GameManager::Instance->MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>().inAppPanel->IsActive())
        << "a delivered purchase closes the store";
    OpenTabOf(InAppItemCategory::Mechanic);
    EXPECT_EQ(Item("Mechanic").nameLabel->text, Localized("OWNED")) << "and cannot be bought again";
    EXPECT_EQ(Progress().allData.isAdsRemoved, 1) << "by the fourth gold item";
    // Stops the test if there is no save, since the next line dereferences it.
    ASSERT_TRUE(SaveManager::GetAllJson());
    EXPECT_EQ(SaveManager::GetAllJson()->currencyAndValuesDict, Balances()) << "and is saved";
}

// The series of three is walked press by press, because Buy() would hide the steps between. The
// gold is compared after each one, which would expose an item that paid out in parts or too early.
TEST_F(StoreTest, AnAdvertSeriesCountsUpAndOnlyItsLastAdvertGrants) {
    InAppItem_BASE& item = Item("Gold_03");
    const int gold = Progress().Balance(CurrencyInGame::Gold);
    for (const char* label : {"1/3", "2/3"}) {
        item.button->onClick.Invoke();
        EXPECT_EQ(item.nameLabel->text, label);
        EXPECT_EQ(Progress().Balance(CurrencyInGame::Gold), gold);
    }
    // Declined at 2/3, where a wrongly counted advert would complete the series and pay out. The
    // count has to survive the refusal, so that one more accepted advert is enough.
    Channel::Get().accepts = false;
    item.button->onClick.Invoke();
    EXPECT_EQ(item.nameLabel->text, "2/3") << "a declined advert counts nothing";
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Gold), gold);
    Channel::Get().accepts = true;
    item.button->onClick.Invoke();
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Gold), gold + 72);
    EXPECT_EQ(item.nameLabel->text, "0/3");
}

TEST_F(StoreTest, WithoutEnoughGoldNothingIsTakenAndNothingGiven) {
    // Leaves exactly 400 gold whatever the balance was: from 100000 the change is -99600. The test
    // relies on Cash_05 costing more than that.
    Progress().MoneyChange(-Progress().Balance(CurrencyInGame::Gold) + 400, CurrencyInGame::Gold,
                           CurrencySource::DEBUG);
    const auto before = Balances();
    Item("Cash_05").button->onClick.Invoke();
    EXPECT_EQ(Balances(), before);
    // The balances alone would not show a congratulation for a purchase that never took place.
    EXPECT_EQ(rewardMessages, 0);
}

TEST_F(StoreTest, ABundleGivesItsCarTunesAndModsEachTimeButItsCurrenciesOnce) {
    InAppItemBundle& bundle = dynamic_cast<InAppItemBundle&>(Item("Bundle_4"));
    const BundleReward& contents = *bundle.inAppItems.bundleReward;
    EXPECT_EQ(bundle.carClassText->text, "B");
    EXPECT_EQ(bundle.totalCardCountText->text, "+ 50");
    // The second round buys a bundle whose car is already owned. It must go through again at the
    // full price and leave the car, tunes and mods as purchased.
    for (int purchase = 0; purchase < 2; ++purchase) {
        SCOPED_TRACE(purchase);
        const auto before = Balances();
        Buy(bundle);
        // The price is in the map from the start, so contents in gold would be set off against it.
        // In the second round nothing is added, and the expected change is the bare -800.
        std::map<CurrencyInGame, int> expected{{CurrencyInGame::Gold, -800}};
        for (const ValueAndCurrency& entry : contents.valuesAndCurrencies) {
            if (purchase == 0) expected[entry.currency] += entry.value;
        }
        EXPECT_EQ(Change(before), expected);
        // The car list is addressed by position, while selectedCarID below is compared with the
        // car's id. The two numbers are not interchangeable.
        const CarJson& car = Progress().allData.cars.at(bundle.boughtCarIndex);
        EXPECT_EQ(car.idAndStatusJson.status, LockStatus::Purchased);
        for (const auto& [type, tune] : car.tunes) EXPECT_EQ(tune.status, LockStatus::Purchased) << EnumName(type);
        for (const auto& [kind, id] : contents.mods) {
            const ModJson& mod = car.mods.at(kind);
            EXPECT_EQ(mod.selectedModId, id) << EnumName(kind);
            // The status list goes by position too, so the mod's id is first turned into its index
            // for this car and kind.
            EXPECT_EQ(mod.idAndStatusList.at(GameProgress::GetModIndex(bundle.boughtCarIndex, kind, id)).status,
                      LockStatus::Purchased);
        }
        EXPECT_EQ(Progress().allData.selectedCarID, contents.carID);
        // Holds after both rounds: the first purchase sets the flag and the second leaves it set.
        EXPECT_TRUE(SaveManager::LoadBoughtBundle("Bundle_4"));
    }
}

// Delivery is made to fail in two ways, once for a bundle bought with currency and once for an
// item paid with adverts. In both cases the balances must end where they began, which means no
// part of a failed purchase may stick.
TEST_F(StoreTest, APurchaseThatCannotBeDeliveredIsShownAndCostsNothing) {
    InAppItemBundle& bundle = dynamic_cast<InAppItemBundle&>(Item("Bundle_2"));
    // The broken rim goes into a copy, and the item is pointed at that copy. The reward is held by
    // shared pointer, so an edit in place would reach whoever else holds it.
    auto broken = std::make_shared<BundleReward>(*bundle.inAppItems.bundleReward);
    broken->mods[Mods::Rim] = 9999;  // a rim that the car does not have
    bundle.inAppItems.bundleReward = broken;
    // A full copy of the player's data, since the car's status is compared as well as the
    // balances.
    const AllData before = Progress().allData;
    Buy(bundle);
    EXPECT_EQ(Progress().allData.currencyAndValuesDict, before.currencyAndValuesDict);
    EXPECT_EQ(Progress().allData.cars.at(bundle.boughtCarIndex).idAndStatusJson.status,
              before.cars.at(bundle.boughtCarIndex).idAndStatusJson.status);
    EXPECT_FALSE(SaveManager::LoadBoughtBundle("Bundle_2"));
    // Comparing the whole list also proves that the player is told once and sees no other info
    // message.
    EXPECT_EQ(messages, std::vector<std::string>{Localized("PURCHASE_NOT_DELIVERED")});
    // The save is checked apart from the live data, as a rollback in memory alone would bring the
    // failed purchase back at the next launch.
    EXPECT_EQ(SaveManager::GetAllJson()->currencyAndValuesDict, before.currencyAndValuesDict);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("could not deliver Bundle_2")));

    // Paid with adverts, it keeps the series' count, so that the next advert tries again.
    auto& gold = dynamic_cast<InAppItem&>(Item("Gold_02"));
    // A currency that cannot be granted makes the delivery fail at the last of the two adverts.
    // Buy() presses twice: the first press counts to 1/2, and the second fails and leaves the
    // label there, neither finished nor back at 0/2.
    gold.valueAndCurrencies = {{5, CurrencyInGame(99)}};
    Buy(gold);
    EXPECT_EQ(gold.nameLabel->text, "1/2");
    EXPECT_EQ(Progress().allData.currencyAndValuesDict, before.currencyAndValuesDict);
}

// The pack is not booked locally. The new balance comes from the backend, so the test looks once
// right after the presses, where it must still be the old one, and once after the answer has had
// time to arrive.
TEST_F(StoreTest, ATicketPackIsAddedOnTheBackendAndTheBalanceFollowsItsNextRead) {
    RunFor(0.5);  // the login and the first read of the balance
    ASSERT_EQ(Progress().Balance(CurrencyInGame::Ticket), 5) << "a new player's tickets";
    GameManager::Instance->MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>().InApp_Ticket_Action();
    Buy(Item("Ticket_02"));
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Ticket), 5) << "nothing changes before the backend has answered";
    RunFor(0.5);
    // A failed request would have told the player, so an empty list means that the call went
    // through.
    EXPECT_TRUE(messages.empty());
    // The pack of four on top of the five that the player started with.
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Ticket), 9);
    EXPECT_EQ(SaveManager::GetAllJson()->currencyAndValuesDict.at(CurrencyInGame::Ticket), 9);
    EXPECT_EQ(Item("Ticket_02").nameLabel->text, "0/3") << "the series starts over";
}

TEST_F(StoreTest, AnOfferShowsItsVariantUntilItsHoursHavePassedOnTheTrustedClock) {
    // The saving as a share of the old price: 150 of 500 is 30%. The next case, 666 of 999, is
    // 66.7% and shows that the rate is rounded to the nearest whole number rather than cut off.
    EXPECT_EQ(InAppManager::DiscountRate(500, 350), "-30%");
    EXPECT_EQ(InAppManager::DiscountRate(999, 333), "-67%");
    // Without a saving there is no text, and an old price of zero gives none either instead of a
    // division by it.
    EXPECT_EQ(InAppManager::DiscountRate(300, 300), "");
    EXPECT_EQ(InAppManager::DiscountRate(0, 10), "");

    InAppItemBundle& offer = dynamic_cast<InAppItemBundle&>(Item("Bundle_3"));
    EXPECT_EQ(offer.costPrize, 350);
    EXPECT_EQ(offer.discountRateText->text, "-30%");
    EXPECT_EQ(offer.oldPrice->text, "500");
    EXPECT_TRUE(offer.promotionFrame->IsActiveSelf());
    EXPECT_EQ(offer.inAppItems.name, "Bundle_3") << "the offer is the same bundle, with the same bought flag";

    // The game is next started after a reboot, when the trusted clock takes the device's time once.
    for (const auto& [time, price] : {std::pair{"2027-01-18T11:30:00", 350}, {"2027-01-18T12:30:00", 500}}) {
        // The clock has to be set before Launch(), as a later change would not be picked up by the
        // running game. The two times lie an hour apart with the end of the offer between them, so
        // the first launch still finds 350 and the second the regular 500.
        clock = time;
        Launch();
        ASSERT_TRUE(RunUntilScene("MainMenu"));
        // Item() is called again because each launch builds a new menu.
        EXPECT_EQ(Item("Bundle_3").costPrize, price) << time;
    }
}

class BundlePopUpTest : public StoreTest {
protected:
    static PopUp_BundlePromotion& PopUp() { return AllObjects().GetInChildren<PopUp_BundlePromotion>(); }
    // An empty bundle name leaves bundleReward unset, which is how a test asks for the pop-up's
    // default. The index is 2 for each offer, whichever bundle is named.
    static std::shared_ptr<PopUpBundlePromotionMessage> Offer(std::string bundle, std::string header = {}) {
        auto offer = std::make_shared<PopUpBundlePromotionMessage>();
        if (!bundle.empty()) offer->bundleReward = CarBundleReward_SO::Named(bundle).bundleReward;
        offer->header = std::move(header);
        offer->discountedItemIndex = 2;
        return offer;
    }
    static StateActionManager& Queue() { return *StateActionManager::Instance; }
    static PopUp_InfoMessage& Info() { return AllObjects().GetInChildren<PopUp_InfoMessage>(); }
};

TEST_F(BundlePopUpTest, ItShowsTheBundleOrTheDefaultWithItsClassInColourAndAKnownHeader) {
    EventManager::ShowPopUp(PopUpType::BundlePromotion, Offer("Bundle_4", "SPECIAL_OFFER"));
    EXPECT_TRUE(PopUp().childTransform->IsActive());
    EXPECT_EQ(PopUp().headerText->text, Localized("SPECIAL_OFFER"));
    EXPECT_THAT(PopUp().callToActionText->text, testing::HasSubstr(">B</color>"));
    // The text carries the marker @XX where the class belongs, so a marker left over would mean
    // that nothing was put in.
    EXPECT_THAT(PopUp().callToActionText->text, testing::Not(testing::HasSubstr("@XX")));
    // The label's parent is checked, since the whole badge is hidden when the offer names no
    // discount.
    EXPECT_FALSE(PopUp().discountText->object.Parent()->IsActiveSelf());

    // Neither a bundle nor a header that has a translation: the pop-up must fall back to its
    // default reward and to the general heading, and not show the raw key.
    auto offer = Offer({}, "NO_SUCH_KEY");
    offer->discountAmount = "-30%";
    offer->specialDays = SpecialDays::Christmas;
    EventManager::ShowPopUp(PopUpType::BundlePromotion, offer);
    EXPECT_EQ(PopUp().carImage->sprite, PopUp().defaultReward->CarSprite());
    EXPECT_EQ(PopUp().headerText->text, Localized("LIMITED_TIME_OFFER"));
    EXPECT_EQ(PopUp().discountText->text, "-30%");
    EXPECT_TRUE(PopUp().specialDaysAndParent.at(SpecialDays::Christmas)->IsActiveSelf());
    EXPECT_TRUE(PopUp().promoFrame->IsActiveSelf());
    // The same pop-up object is reused, so decoration from the Christmas offer would stay visible
    // if showing a plain one did not switch it off.
    EventManager::ShowPopUp(PopUpType::BundlePromotion, Offer("Bundle_1"));
    EXPECT_FALSE(PopUp().specialDaysAndParent.at(SpecialDays::Christmas)->IsActiveSelf());

    // Changed in a copy, so that the pop-up's default reward keeps its key.
    BundleReward unknownKey = *PopUp().defaultReward;
    unknownKey.callToActionMessageKey = "NO_SUCH_KEY";
    EXPECT_EQ(PopUp_BundlePromotion::CallToAction(unknownKey), "");
}

TEST_F(BundlePopUpTest, DecliningHandsTheQueueOnOnceHoweverOftenItWasAskedFor) {
    Queue().OnMainMenuLoaded();
    // Requests made later are served first. The offer, asked for last, opens before both messages,
    // and "first" comes up before "second".
    for (const char* message : {"second", "first"}) {
        EventManager::ShowPopUp(PopUpType::InfoMessage, std::make_shared<PopUpInfoMessage>(message, ""));
    }
    EventManager::ShowPopUp(PopUpType::BundlePromotion, Offer("Bundle_2"));
    // The queue opens its entry after a delay, so time has to pass before the pop-up can be
    // active.
    RunFor(1.5);
    ASSERT_TRUE(PopUp().childTransform->IsActive());
    // If this repeated request led to a second handover, declining would skip "first" and land on
    // "second".
    EventManager::ShowPopUp(PopUpType::BundlePromotion, Offer("Bundle_3"), true);  // asked for again on screen
    PopUp().cancelButton->onClick.Invoke();
    EXPECT_FALSE(PopUp().childTransform->IsActive());
    EXPECT_EQ(Info().messageText->text, "first") << "the next in the queue, and only that one";
    // One message is still waiting behind the one on screen.
    EXPECT_TRUE(Queue().IsListActive());
}

// Accepting leads away from the menu's main screen, so the message still waiting must not open
// over the store. Declining, in contrast, moves the queue on by one.
TEST_F(BundlePopUpTest, TakingTheOfferOpensItsBundleAndDropsTheRestOfTheQueue) {
    Queue().OnMainMenuLoaded();
    EventManager::ShowPopUp(PopUpType::InfoMessage, std::make_shared<PopUpInfoMessage>("waiting", ""));
    EventManager::ShowPopUp(PopUpType::BundlePromotion, Offer("Bundle_3"));
    RunFor(1.5);
    PopUp().confirmButton->onClick.Invoke();
    EXPECT_FALSE(Queue().IsListActive());
    EXPECT_FALSE(Info().childTransform->IsActive());
    auto& menu = GameManager::Instance->MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>();
    EXPECT_EQ(menu.CurrentOverlayPanelState(), MainMenuStates::InAppCarBundles);
    // The same index that Offer() puts into discountedItemIndex.
    EXPECT_EQ(PopUp().bundleIndex, 2);
}

TEST(RemoteConfigTest, ARecordReadsItsShortNamesAndAnUnknownPromotionTypeShowsEverytime) {
    // Gold_02 leaves out two of the fields, which is allowed, and its promotion type 9 is one that
    // has no meaning of its own.
    const DataNode data = DataNode::Parse(R"({"inApp": {"Gold_01": {"ot": 5, "dt": 2, "pt": 3}, "Gold_02": {"pt": 9}},
        "vsync": {"v": 1, "f": 60}, "multiplayer": {"a": true, "v": ["1.2"], "m": 2}})",
                                          "config");
    RemoteConfig config;
    config.Apply(data);
    const Config_InApp_Value offer = *config.InAppOffer("Gold_01");
    EXPECT_EQ(std::tuple(offer.offerTime, offer.discountTier, offer.GetPromotionType()),
              std::tuple(5, 2, BundlePromotionTypes::ShowWithSeasonAndTrackIndex));
    EXPECT_EQ(config.InAppOffer("Gold_02")->GetPromotionType(), BundlePromotionTypes::ShowEverytime);
    // A product without a record gives an empty optional, so a caller has to check before
    // dereferencing.
    EXPECT_FALSE(config.InAppOffer("Gold_03"));
    EXPECT_EQ(config.vsync->fps, 60);
    EXPECT_EQ(config.multiplayer->eligibleVersions, std::vector<std::string>{"1.2"});
    EXPECT_FALSE(config.car) << "a record that nothing names is absent";
    // A field name that the record does not know is an error, not something to skip. A typing
    // mistake in the configuration thus shows itself at once.
    EXPECT_THROW(config.Apply(DataNode::Parse(R"({"inApp": {"Gold_01": {"offer": 5}}})", "config")), FatalError);
}

}  // namespace
}  // namespace polvera
