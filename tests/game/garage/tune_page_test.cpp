/*
 * Uses the tune page as a player would, switching tunes, buying and going back, and checks the
 * saved progress, the sliders and the car itself. Switching to a tune that is not bought only
 * previews it; selectedTune changes when it is paid for or already owned. The car's level opens a
 * tune and money then buys it, so SetLevel comes before Open, which brings the page up to date
 * with the level. The last test follows a bought tune onto a car on a track.
 */
#include "game/car/placement/car_on_track.h"
#include "game/car/vehicle/test_car.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/car_selector.h"
#include "game/garage/car_specs.h"
#include "game/garage/tune_selector.h"
#include "game/ui/back_buttons.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "support/flow_test.h"

namespace polvera {
namespace {

/// The menu's own tune page for the first car (Kestrel, class E), which the player owns with only its stock tune.
class TunePage : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        menu = Game().MenuCanvas2D_MainMenu().Get<StateMachine_MainMenu>();
        EventManager::OnShowPopUp.Add(this, [this](PopUpType type, const PopUpArguments& arguments) {
            asked.push_back(type);
            // Keeps the latest arguments with their confirmAction, so that a test can answer the
            // question itself.
            question = arguments;
        });
        Progress().allData.cars[0].idAndStatusJson.status = LockStatus::Purchased;
        Progress().allData.selectedCarID = 0;
        menu->GarageButton_Action();
        RunFrames(2);
    }

    static GameProgress& Progress() { return *GameProgress::Instance; }
    static const Car_SO& Car() { return Database::Instance->allCars[0]; }
    static CarJson& Saved() { return Progress().allData.cars[0]; }
    static void SetMoney(int amount) { Progress().allData.currencyAndValuesDict[CurrencyInGame::Money] = amount; }
    /// At the least experience of the level.
    static void SetLevel(int level) {
        // The table is keyed by the experience at which a level begins, so the level is searched
        // among the values. A level that is not in the table leaves the experience as it was.
        for (const auto& [xp, each] : Car().carXPAndLevelDict) {
            if (each == level) Saved().xpEarnedWithThisCar = xp;
        }
    }
    void Open() {
        menu->carSelector->GoToTuning();
        RunFrames(1);
    }
    TuneSelector& Page() { return *menu->carSelector->tuneSelector; }
    // The buttons stand in the order of the TuneType values, so the type serves as the position.
    TuneButton& Tune(TuneType type) { return *Page().tuneButtons.at(std::size_t(type)); }
    // The tunes share one purchase button, so the reference held by the stock tune serves
    // whichever tune is switched on.
    Button& Buy() { return *Tune(TuneType::Stock).purchaseButton; }
    // Reads the value that the slider is set to reach, so a test need not wait for it to get
    // there.
    float SliderTarget(Specs spec) { return Page().tuneTypeAndCarSpecSlidersDict.at(spec)->baseValue; }
    // One wheel's travel is enough to tell whether another tune is on the car, as the stock and
    // the race tune differ in it.
    float FrontSpring() {
        return Game().modPartsOnCar->object.Get<VehicleController>().wheels[0].wheelCollider->suspensionDistance;
    }

    Ref<StateMachine_MainMenu> menu;
    std::vector<PopUpType> asked;
    PopUpArguments question;
};

TEST_F(TunePage, TunesOpenByTheCarsLevel) {
    // Locks all but the stock tune first, so that the open ones seen below were opened by the page
    // from the level.
    for (auto& [type, tune] : Saved().tunes)
        tune.status = type == TuneType::Stock ? LockStatus::Purchased : LockStatus::Locked;
    SetLevel(3);
    Open();
    EXPECT_EQ(menu->currentState, MainMenuStates::Tune);
    struct Case {
        TuneType type;
        LockStatus status;
        bool locked;
        float nameY;
    };
    const Case cases[] = {{TuneType::Stock, LockStatus::Purchased, false, TuneButton::kNameY},
                          {TuneType::Control, LockStatus::Unlocked, false, TuneButton::kNameY},
                          {TuneType::Race, LockStatus::Unlocked, false, TuneButton::kNameY},
                          {TuneType::Pro_Drift, LockStatus::Locked, true, TuneButton::kLockedNameY}};
    for (const Case& each : cases) {
        TuneButton& button = Tune(each.type);
        EXPECT_EQ(Saved().tunes.at(each.type).status, each.status) << EnumName(each.type);
        EXPECT_EQ(button.lockedPanel->IsActiveSelf(), each.locked);
        EXPECT_FALSE(button.newImage->IsActiveSelf());
        EXPECT_EQ(RectTransform::Of(button.nameText->object).AnchoredPosition().y, each.nameY);
        EXPECT_EQ(button.toggle->IsOn(), each.type == TuneType::Stock);
    }
    EXPECT_EQ(Tune(TuneType::Pro_Drift).xpToUnlockText->text, "Unlocks at level 4");
    EXPECT_EQ(Page().carLevelText->text, "3");
    EXPECT_EQ(Page().xpSlider->NormalizedValue(), 0);
    EXPECT_FALSE(Buy().object.IsActiveSelf());

    // Earning a level marks the newly open tune until the player looks at it.
    Car().SetCurrentTotalCarXP(Car().GetCeilXPofCurrentXP());
    Open();
    EXPECT_TRUE(Tune(TuneType::Pro_Drift).newImage->IsActiveSelf());
    Tune(TuneType::Pro_Drift).toggle->SetOn(true);
    EXPECT_FALSE(Tune(TuneType::Pro_Drift).newImage->IsActiveSelf());
    EXPECT_EQ(Saved().tunes.at(TuneType::Pro_Drift).status, LockStatus::Unlocked);
}

TEST_F(TunePage, ALockedTuneIsPreviewedButCannotBePaidFor) {
    SetLevel(1);
    SetMoney(100000);
    Open();
    const float stockSpring = FrontSpring();
    Tune(TuneType::Race).toggle->SetOn(true);
    EXPECT_EQ(SliderTarget(Specs::Top_Speed), Car().tuneLists.at(TuneType::Race).carSpecs.at(Specs::Top_Speed));
    // The preview reaches the car's wheels and not just the sliders, which is why leaving the page
    // has to undo it.
    EXPECT_NE(FrontSpring(), stockSpring);
    EXPECT_TRUE(Buy().object.IsActiveSelf());
    // The money would be enough for the price of 4,000; it is the level that keeps the button from
    // being pressed.
    EXPECT_FALSE(Buy().interactable);
    EXPECT_EQ(Tune(TuneType::Race).priceText->text, "4,000");

    // With nothing to pay for, the way back asks nothing, and the stock tune comes back on the car.
    EventManager::BackButtonClicked();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(menu->currentState, MainMenuStates::Car_Select);
    EXPECT_EQ(Saved().selectedTune, TuneType::Stock);
    EXPECT_TRUE(Tune(TuneType::Stock).toggle->IsOn());
    EXPECT_EQ(FrontSpring(), stockSpring);
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Money), 100000);
}

TEST_F(TunePage, BuysATuneOnlyWithEnoughMoneyAndSavesItAtOnce) {
    SetLevel(2);
    Open();
    TuneButton& control = Tune(TuneType::Control);
    control.toggle->SetOn(true);
    ASSERT_TRUE(Buy().interactable);

    // One short of the price of 2,000. The refusal must leave the money, the status and the
    // selected tune alone.
    SetMoney(1999);
    Buy().onClick.Invoke();
    EXPECT_EQ(asked, std::vector{PopUpType::InsufficientMoney});
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Money), 1999);
    EXPECT_EQ(Saved().tunes.at(TuneType::Control).status, LockStatus::Unlocked);
    EXPECT_EQ(Saved().selectedTune, TuneType::Stock);

    SetMoney(2500);
    Buy().onClick.Invoke();
    // Still the one pop-up from the refusal: a purchase that succeeds asks nothing.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Money), 500);
    EXPECT_EQ(Saved().tunes.at(TuneType::Control).status, LockStatus::Purchased);
    EXPECT_FALSE(Buy().object.IsActiveSelf());
    // Reads the stored data back instead of the progress in memory. The test has not called for a
    // save, so the purchase must have made it.
    const std::optional<AllData> stored = SaveManager::GetAllJson();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->cars[0].selectedTune, TuneType::Control);
    EXPECT_EQ(stored->cars[0].tunes.at(TuneType::Control).status, LockStatus::Purchased);

    // A bought tune is chosen again without paying, and leaving asks nothing.
    Tune(TuneType::Stock).toggle->SetOn(true);
    EXPECT_EQ(Saved().selectedTune, TuneType::Stock);
    EventManager::BackButtonClicked();
    EXPECT_TRUE(asked.size() == 1);
    EXPECT_EQ(menu->currentState, MainMenuStates::Car_Select);
}

TEST_F(TunePage, LeavingWithATuneNotBoughtAsksAndPutsTheSavedOneBack) {
    SetLevel(4);
    SetMoney(100000);
    Open();
    Tune(TuneType::Pro_Drift).toggle->SetOn(true);
    // Both ways out have to ask. The first question is dropped unanswered, which leaves the tune
    // unpaid for the second; the second is kept and confirmed below.
    for (const bool viaTheGarageButton : {false, true}) {
        viaTheGarageButton ? menu->GarageButton_Action() : EventManager::BackButtonClicked();
        ASSERT_EQ(asked, std::vector{PopUpType::ConfirmExit});
        EXPECT_EQ(menu->currentState, MainMenuStates::Tune);
        if (!viaTheGarageButton) asked.clear();
    }
    // Takes the question out of the member before calling it: a pop-up raised during the action
    // would assign the member anew and replace the function while it runs.
    std::exchange(question, {})->confirmAction();
    EXPECT_EQ(menu->currentState, MainMenuStates::Car_Select);
    EXPECT_TRUE(Tune(TuneType::Stock).toggle->IsOn());
    EXPECT_EQ(Saved().selectedTune, TuneType::Stock);
    EXPECT_EQ(Saved().tunes.at(TuneType::Pro_Drift).status, LockStatus::Unlocked);
    EXPECT_EQ(SliderTarget(Specs::Drift), Car().tuneLists.at(TuneType::Stock).carSpecs.at(Specs::Drift));
    EXPECT_EQ(Progress().Balance(CurrencyInGame::Money), 100000);
}

TEST_F(TunePage, TheBoughtTuneDrivesTheRaceCar) {
    SetLevel(3);
    SetMoney(100000);
    Open();
    Tune(TuneType::Race).toggle->SetOn(true);
    Buy().onClick.Invoke();
    Game().SetSelectedCarSo(0);

    CreateObject("Car Creator").Add<CarCreatorOnTrack>();
    VehicleController& car = TestCar::Place({0, 0.2f, 30});
    car.object.tag = "Player";
    car.object.Add<ModPartsOnCar>();
    // A marker that the race tune must overwrite. The last check makes sure that the tune's own
    // value is not 1, as the comparison would otherwise pass without any tune.
    car.maxSpeedForward = 1;
    // The car was placed by the test, so the test also raises the event that loading would.
    EventManager::CarLoaded(car);
    RunFor(0.5);
    VehicleSettings race;
    // The expected value comes from applying the same tune to fresh settings, so the test holds
    // when the tune's numbers change.
    Car().tuneLists.at(TuneType::Race).ApplyTune(race);
    EXPECT_EQ(car.maxSpeedForward, race.maxSpeedForward);
    EXPECT_NE(race.maxSpeedForward, 1);
}

}  // namespace
}  // namespace polvera
