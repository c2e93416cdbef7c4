/*
 * Checks the garage's modification page from tap to save: a tapped paint or rim goes on the car
 * and into a basket that is priced in cards, then bought, emptied or left behind. The fixture
 * opens the real page for the first car and records pop-ups and purchase events, which tell a
 * refusal from a purchase. Tap feeds the basket; afterwards the tests compare its rows, the
 * balances, the saved choice and the look of the car. The references to menu, page and basket
 * belong to one menu load, so OpenPage must run again after a restart.
 */
#include "game/foundation/data/game_progress.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/car_selector.h"
#include "game/garage/mod_buttons.h"
#include "game/garage/mod_receipt_manager.h"
#include "game/garage/modification.h"
#include "game/garage/modification_changer.h"
#include "game/garage/modification_selector.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

/// The menu's own modification page for the first car, Kestrel, whose paints and rims come in list order with the
/// prices 0, 1, 2, 3 ... and 0, 2, 3, 3 ... cards.
class ModBasket : public FlowTest {
protected:
    using State = MainMenuStates;

    void SetUp() override {
        FlowTest::SetUp();
        menu = Game().MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>();
        // The arguments are kept along with the type, so that a test can read the shortage or run
        // the confirmAction itself.
        EventManager::OnShowPopUp.Add(
            this, [this](PopUpType type, const PopUpArguments& arguments) { asked.emplace_back(type, arguments); });
        EventManager::OnItemPurchased.Add(this, [this] { ++purchasedEvents; });
        // Car 0 is owned and selected before the page opens, because Saved, Listed and the checks
        // of the car's look all take it to be the one in the garage.
        Progress().allData.cars.at(0).idAndStatusJson.status = LockStatus::Purchased;
        Progress().allData.selectedCarID = 0;
        OpenPage();
    }

    // Takes the player's way through the garage and waits two frames after each step, so that a
    // panel is up before its components are fetched. All three references are renewed, which makes
    // it fit to be called again after a restart.
    void OpenPage() {
        menu = Game().MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>();
        menu->GarageButton_Action();
        RunFrames(2);
        menu->carSelector->GoToModification();
        RunFrames(2);
        page = menu->PanelOf(State::Mods).GetPanelGameObject().Get<ModificationSelector>();
        // Found by its path of object names, so renaming or moving one of these objects in the
        // scene breaks the lookup.
        basket = page->object.Child("Right Receipt Panel/Scroll View/Viewport/Content").Get<ModReceiptManager>();
    }

    static GameProgress& Progress() { return *GameProgress::Instance; }
    // Returns a reference, so the same helper sets a balance before a test and reads it
    // afterwards.
    static int& Cards(CurrencyInGame card) { return Progress().allData.currencyAndValuesDict[card]; }
    static const ModJson& Saved(Mods mod) { return Progress().allData.cars.at(0).mods.at(mod); }
    static const Modification& Listed(Mods mod, std::size_t index) {
        return *Database::Instance->allCars.at(0).GetModificationListForSelectedMod(mod).at(index);
    }
    // Reads the body material of the car now on show and not the saved choice, so a paint that is
    // only being tried on appears here too.
    static Color PaintOnCar() {
        const ModPartsOnCar& parts = *GameManager::Instance->modPartsOnCar;
        return parts.BodyMaterial(parts.bodyColorIndex).Get<Color>(Material::kColor);
    }
    // A modification without a colour makes this cast throw std::bad_cast.
    static Color ColorOf(const Modification& paint) { return dynamic_cast<const I_Mod_Color&>(paint).GetColor(); }

    /// Opens the kind's panel and taps its button for the modification at that place of the list.
    void Tap(Mods mod, std::size_t index) {
        // The kind's panel has to be open for a moment first, because its buttons are filled and
        // the saved choice is turned on during these frames.
        page->ModificationSelectedModPage(mod);
        RunFrames(2);
        auto& list = page->modStatePanelsDict.at(mod)->Get<ModButtonList>();
        auto& button = dynamic_cast<ModButton&>(*list.buttonList.at(index));
        // The first showing turns on the saved choice; a tap turns this one on.
        if (button.toggle->IsOn()) button.toggle->SetOn(false);
        button.toggle->SetOn(true);
        RunFrames(1);
    }
    // The sign tells whether the cards suffice: a paint of 2 cards gives 2 when the player holds
    // 5, and -2 when only 1 is there.
    int Row(Mods mod) const { return basket->modAndReceiptItem_Dict.at(mod)->itemPrice(); }
    // A row that is not in use stays in the dictionary and is only switched off, so the
    // dictionary's size says nothing about the basket. Each active row adds 1.
    int ShownRows() const {
        int shown = 0;
        for (const auto& [mod, row] : basket->modAndReceiptItem_Dict) shown += row->object.IsActiveSelf();
        return shown;
    }

    Ref<StateMachine_MainMenu> menu;
    Ref<ModificationSelector> page;
    Ref<ModReceiptManager> basket;
    std::vector<std::pair<PopUpType, PopUpArguments>> asked;
    int purchasedEvents = 0;
};

TEST_F(ModBasket, PricesTheBasketByTheCardsAndBuysOnlyWhenAllAreThere) {
    struct Case {
        int paintCards, rimCards;
        int paintRow, rimRow, shortfall;
    };
    // A paint of 2 cards and a rim of 3.
    const Case cases[] = {{5, 5, 2, 3, 0}, {5, 1, 2, -3, -2}, {1, 1, -2, -3, -3}};
    // The shortfall adds up what is missing for each kind, and a surplus of one does not make up
    // for another. With 5 paint and 1 rim cards, 3 paint cards are left over, yet the result is 1
    // - 3 = -2. With 1 of each it is (1 - 2) + (1 - 3) = -3.
    for (const Case& row : cases) {
        SCOPED_TRACE(fmt::format("{} paint and {} rim cards", row.paintCards, row.rimCards));
        // The passes share one basket, so the rows of the last one have to go. The balances are
        // set before the taps, because the rows are priced against them.
        basket->EmptyBasket();
        Cards(CurrencyInGame::Paint_Card) = row.paintCards;
        Cards(CurrencyInGame::Rim_Card) = row.rimCards;
        Tap(Mods::Color, 2);
        Tap(Mods::Rim, 2);
        EXPECT_EQ(Row(Mods::Color), row.paintRow);
        EXPECT_EQ(Row(Mods::Rim), row.rimRow);
        EXPECT_EQ(ShownRows(), 2);
        // The total is the full price, 2 + 3, whatever the player holds.
        EXPECT_EQ(basket->totalMoneyPriceText->text, "5");
        EXPECT_EQ(basket->GetTotalBasketPriceWith_UNNNNNN_AvailableCards(), row.shortfall);
        EXPECT_FALSE(basket->IsBasketEmpty());
        if (row.shortfall == 0) continue;

        asked.clear();
        basket->TryPurchase();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].first, PopUpType::InsufficientMoney);
        const auto& shortage = dynamic_cast<const PopUpInsufficientArguments&>(*asked[0].second);
        EXPECT_EQ(shortage.neededMoney, row.shortfall);
        EXPECT_EQ(shortage.currency, CurrencyInGame::Paint_Card);
        // Nothing is bought, not even what could be paid.
        EXPECT_EQ(Cards(CurrencyInGame::Paint_Card), row.paintCards);
        EXPECT_EQ(Cards(CurrencyInGame::Rim_Card), row.rimCards);
        EXPECT_EQ(Listed(Mods::Color, 2).GetLockStatus(), LockStatus::Unlocked);
        EXPECT_EQ(Listed(Mods::Rim, 2).GetLockStatus(), LockStatus::Unlocked);
        EXPECT_EQ(ShownRows(), 2);
    }
}

TEST_F(ModBasket, BuyingTakesExactlyTheCardsAndTheChoiceSurvivesARestart) {
    // The paint costs 3 of 5 cards and leaves 2. The rim costs 3 of 3 and leaves 0, so spending
    // the very last card is covered as well.
    Cards(CurrencyInGame::Paint_Card) = 5;
    Cards(CurrencyInGame::Rim_Card) = 3;
    Cards(CurrencyInGame::Spoiler_Card) = 9;
    Tap(Mods::Color, 3);
    Tap(Mods::Rim, 2);
    // An owned spoiler costs nothing and takes no row.
    Tap(Mods::Spoiler, 0);
    EXPECT_EQ(ShownRows(), 2);
    // Counted from here, so that earlier events do not matter. The purchase is expected to raise
    // one event for each row in the dictionary, including the kinds that were not in the basket.
    purchasedEvents = 0;
    basket->TryPurchase();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Cards(CurrencyInGame::Paint_Card), 2);
    EXPECT_EQ(Cards(CurrencyInGame::Rim_Card), 0);
    EXPECT_EQ(Cards(CurrencyInGame::Spoiler_Card), 9);
    EXPECT_EQ(purchasedEvents, int(basket->modAndReceiptItem_Dict.size()));
    EXPECT_EQ(ShownRows(), 0);
    EXPECT_TRUE(basket->IsBasketEmpty());
    EXPECT_FALSE(basket->buyButtonsPanel->IsActiveSelf());

    BootToMenu();
    EXPECT_EQ(Cards(CurrencyInGame::Paint_Card), 2);
    EXPECT_EQ(Cards(CurrencyInGame::Rim_Card), 0);
    for (const Mods mod : {Mods::Color, Mods::Rim}) {
        const Modification& bought = Listed(mod, mod == Mods::Color ? 3 : 2);
        EXPECT_EQ(Saved(mod).selectedModId, bought.Id()) << EnumName(mod);
        EXPECT_EQ(bought.GetLockStatus(), LockStatus::Purchased) << EnumName(mod);
    }
    // The garage's car wears them after the restart.
    OpenPage();
    EXPECT_EQ(PaintOnCar(), ColorOf(Listed(Mods::Color, 3)));
}

TEST_F(ModBasket, RemovingARowPutsTheSavedModificationBackOnTheCar) {
    Cards(CurrencyInGame::Paint_Card) = 9;
    const Color saved = PaintOnCar();
    Tap(Mods::Color, 4);
    EXPECT_EQ(PaintOnCar(), ColorOf(Listed(Mods::Color, 4)));
    // Without this difference, the check after the removal would pass even if the tried paint had
    // stayed on the car.
    EXPECT_NE(PaintOnCar(), saved);
    basket->modAndReceiptItem_Dict.at(Mods::Color)->RemoveItemFromBasketAndRefreshList();
    EXPECT_EQ(PaintOnCar(), saved);
    EXPECT_EQ(ShownRows(), 0);
    EXPECT_TRUE(basket->IsBasketEmpty());
    EXPECT_EQ(Cards(CurrencyInGame::Paint_Card), 9);
}

TEST_F(ModBasket, TheBackKeyStepsBackAndAsksBeforeLeavingUnpaidModificationsBehind) {
    Cards(CurrencyInGame::Paint_Card) = 9;
    const Color saved = PaintOnCar();
    Tap(Mods::Color, 4);
    EXPECT_EQ(menu->currentState, State::DetailMod);
    // The first press only closes the paint's panel and the basket stays filled. The second
    // therefore asks, and the state must not change until the question is answered.
    EventManager::BackButtonClicked();
    RunFrames(1);
    EXPECT_EQ(menu->currentState, State::SelectMods);
    EXPECT_TRUE(page->modSelectPanel->IsActive());
    EXPECT_FALSE(page->modStatePanelsDict.at(Mods::Color)->IsActive());

    EventManager::BackButtonClicked();
    RunFrames(1);
    EXPECT_EQ(menu->currentState, State::SelectMods);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, PopUpType::ConfirmExit);
    // Answers yes in the player's place. Leaving has to take the tried paint off the car, while
    // the saved choice and the cards stay as they were.
    asked[0].second->confirmAction();
    RunFrames(1);
    EXPECT_EQ(menu->currentState, State::Car_Select);
    EXPECT_EQ(PaintOnCar(), saved);
    EXPECT_EQ(Saved(Mods::Color).selectedModId, Listed(Mods::Color, 0).Id());
    EXPECT_EQ(Cards(CurrencyInGame::Paint_Card), 9);

    // The next visit starts with an empty basket, and an empty basket leaves at once.
    menu->carSelector->GoToModification();
    RunFrames(2);
    EXPECT_EQ(ShownRows(), 0);
    EventManager::BackButtonClicked();
    RunFrames(1);
    EXPECT_EQ(menu->currentState, State::Car_Select);
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(ModBasket, AListKeepsTheLastChoiceForTheSameCarAndShowsTheSavedOneForAnother) {
    // Gives the places of the buttons that are both shown and turned on. Hidden buttons may still
    // sit in the list and must not count.
    const auto onButtons = [this](Mods mod) {
        std::vector<std::size_t> on;
        const auto& list = page->modStatePanelsDict.at(mod)->Get<ModButtonList>();
        for (std::size_t i = 0; i < list.buttonList.size(); ++i) {
            const auto& button = dynamic_cast<const ModButton&>(*list.buttonList[i]);
            if (button.object.IsActiveSelf() && button.toggle->IsOn()) on.push_back(i);
        }
        return on;
    };
    const auto shownButtons = [this](Mods mod) {
        int shown = 0;
        for (const auto& button : page->modStatePanelsDict.at(mod)->Get<ModButtonList>().buttonList) {
            shown += button->object.IsActiveSelf();
        }
        return shown;
    };
    Tap(Mods::Color, 3);
    EventManager::BackButtonClicked();
    RunFrames(1);
    page->ModificationSelectedModPage(Mods::Color);
    RunFrames(2);
    EXPECT_EQ(onButtons(Mods::Color), std::vector<std::size_t>{3});
    // Grown from one button to one a paint.
    EXPECT_EQ(shownButtons(Mods::Color),
              int(Database::Instance->allCars.at(0).GetModificationListForSelectedMod(Mods::Color).size()));

    // Leaves with the unpaid paint still in the basket and without the question, so that the other
    // car can be chosen.
    basket->ConfirmAndExitWithoutBuyingMods();
    // The second car owns and wears its third paint.
    CarJson& second = Progress().allData.cars.at(1);
    // Place 2 differs from the 3 tapped on the first car, so a choice carried over from one car to
    // the other would be noticed. The paint is made both owned and selected, as it would be after
    // a purchase.
    second.idAndStatusJson.status = LockStatus::Purchased;
    second.mods.at(Mods::Color).idAndStatusList.at(2).status = LockStatus::Purchased;
    second.mods.at(Mods::Color).selectedModId = second.mods.at(Mods::Color).idAndStatusList.at(2).id;
    menu->carSelector->NextCar();
    RunFrames(2);
    menu->carSelector->GoToModification();
    RunFrames(2);
    page->ModificationSelectedModPage(Mods::Color);
    RunFrames(2);
    EXPECT_EQ(onButtons(Mods::Color), std::vector<std::size_t>{2});
    EXPECT_TRUE(basket->IsBasketEmpty());
}

TEST_F(ModBasket, HoldingThePreviewChangesWhatIsNotInTheBasketAndLettingGoPutsTheSavedLookBack) {
    Cards(CurrencyInGame::Rim_Card) = 9;
    // The tap puts a rim in the basket, and the step back returns to the page with the preview
    // button while that rim stays on the car.
    Tap(Mods::Rim, 3);
    EventManager::BackButtonClicked();
    RunFrames(2);
    const Color paint = PaintOnCar();
    const auto rimMesh = [] {
        return GameManager::Instance->modPartsOnCar->lodGroupAndWheelModels_List.at(0).models.at(0)->mesh;
    };
    const auto triedRim = rimMesh();

    auto& changer = page->modificationPreviewButton->Get<ModificationChanger>();
    // Set directly, in place of a finger on the button. The second that follows gives the preview
    // time to change the paint, which is not in the basket, whereas the tried rim must keep its
    // mesh.
    changer.ispressing = true;
    RunFor(1);
    EXPECT_TRUE(changer.hold->IsActive());
    EXPECT_NE(PaintOnCar(), paint);
    EXPECT_EQ(rimMesh(), triedRim);
    changer.ispressing = false;
    RunFrames(2);
    EXPECT_FALSE(changer.hold->IsActive());
    EXPECT_EQ(PaintOnCar(), paint);
    EXPECT_EQ(rimMesh(), triedRim);
}

}  // namespace
}  // namespace polvera
