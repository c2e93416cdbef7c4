/*
 * Drives the garage screen of the main menu: stepping through the cars, showing the controls that
 * fit each car's status, buying, starting a race and going back. The tests change the player's
 * data directly, let the selector redraw and then look at its buttons, panels and the spawned car.
 * Cars are addressed by their index in the roster, which differs from their id, and several calls
 * take one or the other. Pop-ups are recorded by type, so a refusal can be told from a success.
 */
#include "engine/ui/button.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/buy_car_button.h"
#include "game/garage/car_selector.h"
#include "game/garage/car_specs.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

/// The menu's own garage screen, on the real roster: Kestrel and Brickyard (E), ..., Ronin (B, index 6).
class CarBrowser : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        menu = Game().MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>();
        garage = menu->carSelector;
        // Records each request from here on, so a test can compare the whole list and notice a
        // pop-up too many.
        EventManager::OnShowPopUp.Add(this, [this](PopUpType type, const PopUpArguments& arguments) {
            asked.push_back(type);
            if (auto* shortage = dynamic_cast<const PopUpInsufficientArguments*>(arguments.get())) {
                shortfall = shortage->neededMoney;
            }
        });
        // The player's data is fixed before the garage opens, because opening it shows the
        // selected car: all are locked, and then the first alone is owned.
        for (CarJson& car : Progress().allData.cars) car.idAndStatusJson.status = LockStatus::Locked;
        Own(0);
        Progress().allData.selectedCarID = 0;
        menu->GarageButton_Action();
    }

    static GameProgress& Progress() { return *GameProgress::Instance; }
    static void Own(int index) {
        Progress().allData.cars.at(std::size_t(index)).idAndStatusJson.status = LockStatus::Purchased;
    }
    // Bypasses the usual currency change and does not redraw anything.
    static void SetBalance(CurrencyInGame currency, int amount) {
        Progress().allData.currencyAndValuesDict[currency] = amount;
    }
    void Show(int index) {
        while (garage->currentCarIndex != index) garage->NextCar();
    }
    // In the order of the buttons: the card price first, then the money price.
    std::vector<bool> PriceButtonsShown() const {
        std::vector<bool> shown;
        for (const auto& button : garage->buyCarButtons) shown.push_back(button->object.IsActiveSelf());
        return shown;
    }

    Ref<StateMachine_MainMenu> menu;
    Ref<CarSelector> garage;
    std::vector<PopUpType> asked;
    int shortfall = 0;
};

TEST_F(CarBrowser, StepsRoundTheRosterAndJumpsToAClass) {
    const int last = int(Database::Instance->allCars.size()) - 1;
    // From the first car, one step back must land on the last, and one step forward must close the
    // circle.
    garage->PreviousCar();
    EXPECT_EQ(garage->currentCarIndex, last);
    garage->NextCar();
    EXPECT_EQ(garage->currentCarIndex, 0);
    EXPECT_EQ(Game().currentCarId, 0);

    garage->GoToFirstCarOfClass(CarClass::B);
    EXPECT_EQ(garage->currentCarIndex, 6);
    // Index 6 carries the id 13, so this would fail if the index were stored where the id belongs.
    EXPECT_EQ(Game().currentCarId, 13);
    // The highlights and the removal of the previous cars need a frame to take effect.
    RunFrames(2);
    for (const auto& button : garage->carClassButtons) {
        EXPECT_EQ(button->colorImage->object.IsActiveSelf(), button->carClass == CarClass::B);
    }
    EXPECT_EQ(garage->_car->name, "Ronin(Clone)");
    // Several cars were shown on the way here, and just the current one may be left in the scene.
    EXPECT_EQ(FindComponents<VehicleController>().size(), 1);
}

TEST_F(CarBrowser, LetsUnusedResourcesGoAtTheFourthDifferentCar) {
    // Opening the garage has already shown a car, which would shift the counts.
    garage->changedCarList.clear();
    // Each pair is the car to show and the size of the list afterwards. Showing car 1 a second
    // time does not count, so the list stays at 2. Car 4 is the fourth different one and empties
    // it, and the next car starts it again at 1.
    const std::pair<int, std::size_t> shows[] = {{1, 1}, {2, 2}, {1, 2}, {3, 3}, {4, 0}, {0, 1}};
    for (const auto& [index, kept] : shows) {
        garage->InstantiateCarWithId(GameProgress::GetCarID(index));
        EXPECT_EQ(garage->changedCarList.size(), kept) << "after car " << index;
    }
}

TEST_F(CarBrowser, ShowsTheControlsOfTheShownCarsStatus) {
    struct Case {
        int index;
        bool owned;
        std::vector<bool> priceButtons;  // card, then money
        bool orText;
    };
    const Case cases[] = {{0, true, {false, false}, false},
                          {0, false, {true, false}, false},  // the first car costs one card alone
                          {1, false, {true, true}, true}};
    for (const Case& each : cases) {
        Progress().allData.cars.at(std::size_t(each.index)).idAndStatusJson.status =
            each.owned ? LockStatus::Purchased : LockStatus::Locked;
        // Does nothing when the car is already on show, as in the second case, so the changed
        // status becomes visible only through the explicit redraw that follows.
        Show(each.index);
        garage->HandleCarAndScreen();
        EXPECT_EQ(PriceButtonsShown(), each.priceButtons) << each.index;
        // The word between the two prices makes sense only when both are offered.
        EXPECT_EQ(garage->orText->IsActiveSelf(), each.orText);
        EXPECT_EQ(garage->lockImage->IsActiveSelf(), !each.owned);
        EXPECT_EQ(garage->carLevelPanel->IsActiveSelf(), each.owned);
        EXPECT_EQ(garage->selectGameTypeButtons->IsActiveSelf(), each.owned);  // no track is chosen
        EXPECT_FALSE(garage->startRaceButton->object.IsActiveSelf());
    }
}

TEST_F(CarBrowser, BuysACarOnlyWithEnoughOfItsCurrency) {
    Show(1);
    garage->HandleCarAndScreen();
    BuyCarButton& money = *garage->buyCarButtons[1];
    EXPECT_EQ(money.price->text, "9,000");

    // One short of the price, the closest amount that must still be refused.
    SetBalance(CurrencyInGame::Money, 8999);
    money.TryBuy();
    EXPECT_EQ(asked, std::vector{PopUpType::InsufficientMoney});
    // The shortage is reported as a negative number: 8999 - 9000 = -1.
    EXPECT_EQ(shortfall, -1);
    EXPECT_EQ(garage->GetCarStatus(), LockStatus::Locked);
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Money), 8999);

    SetBalance(CurrencyInGame::Money, 9500);
    money.TryBuy();
    // Still the one request from the failed attempt, so the successful purchase asked for nothing.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Money), 500);
    EXPECT_EQ(garage->GetCarStatus(), LockStatus::Purchased);
    // Buying also selects the car, and the screen changes to the controls of an owned one without
    // a redraw from the test.
    EXPECT_EQ(Progress().allData.selectedCarID, 1);
    EXPECT_EQ(PriceButtonsShown(), (std::vector{false, false}));
    EXPECT_TRUE(garage->carLevelPanel->IsActiveSelf());
}

TEST_F(CarBrowser, PricesFollowTheirButtonsCurrency) {
    GameConstants& constants = *GameConstants::Instance;
    const CarPrice gold{CurrencyInGame::Gold, 3};
    BuyCarButton& card = *garage->buyCarButtons[0];
    BuyCarButton& money = *garage->buyCarButtons[1];
    // Kept from before Init(), to show below that a card price leaves this button's icon alone.
    const auto cardIcon = card.icon->sprite;
    card.Init(&gold);
    money.Init(&gold);
    // The card button serves only its own currency and hides itself for another.
    EXPECT_FALSE(card.object.IsActiveSelf());
    EXPECT_TRUE(money.object.IsActiveSelf());  // the money button sells for gold too
    EXPECT_EQ(money.icon->sprite, constants.currencyIconDict.at(CurrencyInGame::Gold));

    constants.carPriceMultiplier = 1.5f;
    money.Init(&gold);
    // 3 times 1.5 is 4.5 and is shown as 4, so a half is not rounded up here. The card price below
    // comes out even, at 2 times 1.5 = 3.
    EXPECT_EQ(money.price->text, "4");
    const CarPrice cards{CurrencyInGame::Car_Card, 2};
    card.Init(&cards);
    EXPECT_EQ(card.price->text, "3");
    EXPECT_EQ(card.icon->sprite, cardIcon);
    // Set back because the constants are a shared instance that this test does not own.
    constants.carPriceMultiplier = 1;
}

TEST_F(CarBrowser, StartsOnlyWithEnoughTyresAndSpendsTheTracksNeed) {
    Track_SO& track = Database::Instance->allTracks.at(0);
    // An empty scene under the track's name is enough for loading to begin, which is what
    // IsLoading() tells apart below.
    Scenes::Register(track.SceneName(), {.build = [](SceneBuilder&) {}});
    Game().selectedTrack_SO = &track;
    const int need = track.TiresNeededForTrack();
    ASSERT_GT(need, 0);
    garage->HandleCarAndScreen();
    EXPECT_TRUE(garage->startRaceButton->object.IsActiveSelf());
    EXPECT_TRUE(garage->startRaceButton->interactable);

    // One tyre too few: the player is asked to get more, nothing is spent and no scene starts to
    // load.
    SetBalance(CurrencyInGame::Tire, need - 1);
    garage->Select();
    EXPECT_EQ(asked, std::vector{PopUpType::InsufficientTire});
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Tire), need - 1);
    EXPECT_FALSE(Scenes::IsLoading());

    SetBalance(CurrencyInGame::Tire, 5);
    garage->Select();
    // What is taken is the track's own need, not a fixed number. The five set above must cover it.
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Tire), 5 - need);
    EXPECT_TRUE(Scenes::IsLoading());
}

TEST_F(CarBrowser, AnUnownedCarIsNotStarted) {
    Track_SO& track = Database::Instance->allTracks.at(0);
    Game().selectedTrack_SO = &track;
    Show(1);
    // Enough tyres for the race, so that the missing ownership is the only thing left to stop it.
    SetBalance(CurrencyInGame::Tire, 5);
    garage->Select();
    EXPECT_FALSE(Scenes::IsLoading());
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Tire), 5);
}

TEST_F(CarBrowser, ACareerTrackWantsItsClass) {
    Track_SO& career = Database::Instance->allCareerSeasons.at(0).careerTracks.at(0);
    ASSERT_EQ(career.CarClassNeeded(), CarClass::E);
    // Owned, so that the class is the sole reason why the start is blocked.
    Own(4);  // Bulwark, class C
    Game().selectedTrack_SO = &career;
    Show(4);
    garage->HandleCarAndScreen();
    // The button stays visible but cannot be pressed, and the warning beside it explains why.
    EXPECT_TRUE(garage->startRaceButton->object.IsActiveSelf());
    EXPECT_FALSE(garage->startRaceButton->interactable);
    EXPECT_TRUE(garage->raceClassWarningText->object.Parent()->IsActiveSelf());
    // The spaces make sure that the class stands alone and is not just a letter within a word.
    EXPECT_THAT(garage->raceClassWarningText->text, testing::HasSubstr(" E "));

    // A track outside the career sets no class, so the same car may start and the warning has to
    // vanish again.
    Game().selectedTrack_SO = &Database::Instance->allTracks.at(0);
    garage->HandleCarAndScreen();
    EXPECT_TRUE(garage->startRaceButton->interactable);
    EXPECT_FALSE(garage->raceClassWarningText->object.Parent()->IsActiveSelf());
}

TEST_F(CarBrowser, BackReturnsTheWayItCameWithThePlayersOwnCar) {
    Track_SO& quick = Database::Instance->allTracks.at(0);
    Track_SO& career = Database::Instance->allCareerSeasons.at(0).careerTracks.at(0);
    // The selected track decides where Back leads: none to the main menu, a quick race to the
    // track list, a career track to its season.
    const std::pair<Track_SO*, MainMenuStates> cases[] = {{nullptr, MainMenuStates::MainMenu},
                                                          {&quick, MainMenuStates::TrackList},
                                                          {&career, MainMenuStates::SelectSeasonTrack}};
    for (const auto& [track, state] : cases) {
        Game().selectedTrack_SO = track;
        menu->GarageButton_Action();
        // Browsing to a car that is not owned must not leave it behind as the player's car. Back
        // puts the selected one on show again, at index 0.
        Show(2);  // not owned
        garage->BackButton();
        EXPECT_EQ(menu->currentState, state);
        EXPECT_EQ(garage->currentCarIndex, 0);
        EXPECT_EQ(garage->_car->name, "Kestrel(Clone)");
        EXPECT_FALSE(garage->specSliders->IsActiveSelf());
    }
}

TEST_F(CarBrowser, SpecSlidersGlideToTheShownCarsTune) {
    garage->ShowSpecSliders(true);
    // Inactive objects are included, so the count does not depend on which parts are visible at
    // the moment.
    auto sliders = garage->specSliders->FindAllInChildren<CarSpecSliders>(Inactive::Include);
    ASSERT_EQ(sliders.size(), 4);
    CarSpecSliders& drift = *sliders[0];
    drift.slider->SetValue(0);
    drift.SetSliderToValue(1);
    RunFor(0.5);
    const float halfway = drift.slider->Value();
    // Past 0.6 but not yet at 1 after half a second, so the slider glides and does not jump.
    EXPECT_GT(halfway, 0.6f);
    EXPECT_LT(halfway, 1);
    drift.SetSliderToValue(0);
    // A new target in the middle of a glide starts the time over in full, and does not use up what
    // was left of the first.
    EXPECT_FLOAT_EQ(drift.currentTimer, drift.animTime);
    // Long enough for the glide to run out, after which the animation must have switched itself
    // off near the target.
    RunFor(1.5);
    EXPECT_FALSE(drift.doAnim);
    EXPECT_LT(drift.slider->Value(), 0.05f);

    Show(9);
    RunFrames(2);
    // Car 9 is locked, and its sliders start from the values of its stock tune.
    const CarSpecs& specs = Database::Instance->allCars.at(9).tuneLists.at(TuneType::Stock).carSpecs;
    for (CarSpecSliders* slider : sliders) EXPECT_FLOAT_EQ(slider->baseValue, specs.at(slider->specOfThisSlider));
}

}  // namespace
}  // namespace polvera
