/*
 * Browses the roster by index and fits the garage screen to the car shown. Changing
 * currentCarIndex and calling InstantiateCar swaps the model; the car-loaded event then reaches
 * CarLoaded, which refreshes prices, buttons, warnings and level from the car's status. The same
 * index is used for the roster and for the saved progress, so both must list the cars in the same
 * order. GameManager holds a copy of the index for other garage components, and its selected car
 * is set separately, so that browsing cars that are not owned leaves the selection alone.
 */
#include "game/garage/car_selector.h"

#include <algorithm>

#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "game/car/audio/audio_manager.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/economy/channel/channel_bridge.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/garage/buy_car_button.h"
#include "game/garage/car_specs.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/garage/modification_selector.h"
#include "game/garage/tune_selector.h"

namespace polvera {
namespace {

/// Unused resources are let go when this many different cars have been shown since the last time.
constexpr std::size_t kCarsBetweenReleases = 3;

}  // namespace

void CarSelector::OnCreate() {
    carsDatabase = &Database::Instance->allCars;
    // Progress stores the selection as a car id, while everything here works with the position in
    // the roster.
    currentCarIndex = GameProgress::GetCarIndex(GameProgress::Instance->allData.selectedCarID);
    GameManager::Instance->SetSelectedCarSo(currentCarIndex);
    if (!stateMachine_MainMenu) stateMachine_MainMenu = object.Root().Get<StateMachine_MainMenu>();
}

void CarSelector::OnEnable() {
    // Listening starts before the car is made, so that its load event cannot be missed.
    Listen(EventManager::OnCarLoaded, &CarSelector::CarLoaded);
    if (ShouldCarBeInstantiated()) InstantiateCar();
}

const Car_SO& CarSelector::ShownCar() const {
    return carsDatabase->at(std::size_t(currentCarIndex));
}

bool CarSelector::ShouldCarBeInstantiated() const {
    if (!_car) return true;
    const auto& names = Database::Instance->CarIdAndName();
    const auto name = names.find(ShownCar().Id());
    // An instantiated copy is expected to bear the prefab's name plus this suffix, as
    // "Falcon(Clone)" for "Falcon". A match means that the right car already stands there and need
    // not be rebuilt; an id without a name leads to a rebuild.
    return name == names.end() || _car->name != name->second + "(Clone)";
}

void CarSelector::InstantiateCar() {
    GameManager& game = *GameManager::Instance;
    const Car_SO& car = ShownCar();
    // Index and id are published before the new car exists, because the handlers of its load
    // event, such as the spec sliders, read them from GameManager.
    game.currentCarIndex = currentCarIndex;
    game.currentCarId = car.Id();
    // The old model goes first, so the two never stand in the garage together.
    if (_car) _car->DestroyNow();
    _car = Instantiate(*car.GetCarPrefab(), Vec3(0), Quat(1, 0, 0, 0));
    ClearCache();
}

void CarSelector::ClearCache() {
    // Only different cars count. Showing 0, 1, 0 and 2 leaves three entries and releases nothing;
    // car 3 then makes four, which exceeds the limit, so resources are released and the list
    // starts again from empty.
    if (std::ranges::find(changedCarList, currentCarIndex) == changedCarList.end()) {
        changedCarList.push_back(currentCarIndex);
    }
    if (changedCarList.size() > kCarsBetweenReleases) {
        Resources::ReleaseUnused();
        changedCarList.clear();
    }
}

void CarSelector::CarLoaded(VehicleController& vehicle) {
    HandleCarAndScreen();
    DealWithCarClassButtons();
    if (auto* parts = vehicle.object.Find<ModPartsOnCar>()) {
        // Each load brings a fresh copy of the prefab, so the selected tune's height has to be
        // applied again.
        GameManager::Instance->CurrentCar_SO().ApplySelectedTune_SuspensionHeight(parts);
    }
}

void CarSelector::DealWithCarClassButtons() {
    for (auto& button : carClassButtons) button->DealWithButtonStatus(GetSelectedCarClass());
}

void CarSelector::NextCar() {
    AudioManager::Instance->PlayButtonSFX();
    // Wraps at the end: with five cars, 4 goes to 0. The roster must not be empty, as the
    // remainder by zero is undefined.
    currentCarIndex = (currentCarIndex + 1) % int(carsDatabase->size());
    InstantiateCar();
}

void CarSelector::PreviousCar() {
    AudioManager::Instance->PlayButtonSFX();
    // Zero is handled apart because in C++ a remainder of -1 stays negative; with five cars, 0
    // goes to 4.
    currentCarIndex = currentCarIndex == 0 ? int(carsDatabase->size()) - 1 : currentCarIndex - 1;
    InstantiateCar();
}

void CarSelector::InstantiateCarWithId(int carId) {
    AudioManager::Instance->PlayButtonSFX();
    currentCarIndex = GameProgress::GetCarIndex(carId);
    InstantiateCar();
}

void CarSelector::GoToFirstCarOfClass(CarClass carClass) {
    const auto& cars = *carsDatabase;
    const auto first = std::ranges::find(cars, carClass, [](const Car_SO& car) { return car.carProperties.carClass; });
    // Leaves before the index is touched, so the shown car and currentCarIndex still agree. The
    // click sound is left to CarClassButton, unlike in NextCar and PreviousCar.
    if (first == cars.end()) return;
    currentCarIndex = int(first - cars.begin());
    InstantiateCar();
}

LockStatus CarSelector::GetCarStatus() const {
    return GameProgress::Instance->allData.cars.at(std::size_t(currentCarIndex)).idAndStatusJson.status;
}

CarClass CarSelector::GetSelectedCarClass() const {
    return ShownCar().carProperties.carClass;
}

Track_SO* CarSelector::track_SO() {
    return GameManager::Instance->selectedTrack_SO;
}

bool CarSelector::IsCarClassSuitable() const {
    const Track_SO* track = track_SO();
    // Only career tracks demand a class; without a track, or in another mode, any car will do.
    if (!track || track->gameMode != GameMode::CAREER) return true;
    return track->CarClassNeeded() == GetSelectedCarClass();
}

void CarSelector::HandleCarAndScreen() {
    bool owned = false;
    switch (GetCarStatus()) {
        case LockStatus::Locked:
        case LockStatus::Unlocked: break;
        case LockStatus::Purchased:
            // Showing an owned car is enough to select it; no further confirmation is needed.
            GameManager::Instance->SetSelectedCarSo(currentCarIndex);
            owned = true;
            break;
        // With any other status the controls stay as they were.
        default: return;
    }
    const Car_SO& car = ShownCar();
    if (carNameText) carNameText->text = car.GetCarName();
    if (carClassText) {
        const CarClass carClass = car.carProperties.carClass;
        carClassText->text = std::string(EnumName(carClass));
        const auto& colors = GameConstants::Instance->carClassesAndColors;
        // A class without a colour of its own keeps the label's present one.
        if (const auto color = colors.find(carClass); color != colors.end()) carClassText->color = color->second;
    }
    SetCarPriceButtons(owned);
    ShowModifyButton(owned);
    DealWithNextButton(owned);
    DealWithLockImage(!owned);
    DealWithRaceClassWarning();
    ShowCarLevel(owned);
}

void CarSelector::SetCarPriceButtons(bool owned) {
    const std::vector<CarPrice>& prices = ShownCar().carProperties.carPrice;
    for (std::size_t i = 0; i < buyCarButtons.size(); ++i) {
        // Button i gets price i, and null hides the ones left over: with two prices and three
        // buttons, the third is hidden. Init may still hide a button whose currency does not
        // match, so the buttons must be arranged in the order of the prices.
        buyCarButtons[i]->Init(!owned && i < prices.size() ? &prices[i] : nullptr);
    }
    if (orText) orText->SetActive(!owned && prices.size() > 1);
    if (purchaseText) purchaseText->SetActive(!owned);
}

void CarSelector::ShowModifyButton(bool owned) {
    if (modifyButton) modifyButton->SetActive(owned);
    if (tuneButton) tuneButton->SetActive(owned);
}

void CarSelector::GoToModification() {
    if (!modificationSelector) {
        modificationSelector =
            stateMachine_MainMenu->PanelOf(MainMenuStates::Mods).GetPanelGameObject().Get<ModificationSelector>();
    }
    // The page gets its car before it is opened.
    modificationSelector->SelectedCardata(ShownCar());
    ShowSpecSliders(false);
    stateMachine_MainMenu->ModificationMainPage();
}

void CarSelector::GoToTuning() {
    if (!tuneSelector) {
        tuneSelector = stateMachine_MainMenu->PanelOf(MainMenuStates::Tune).GetPanelGameObject().Get<TuneSelector>();
    }
    tuneSelector->Init(ShownCar());
    stateMachine_MainMenu->Tune_Action();
}

void CarSelector::DealWithNextButton(bool owned) {
    const bool hasTrack = track_SO() != nullptr;
    // An owned car gets one of the two: the start button once a track is chosen, or the game type
    // buttons until then. A car that is not owned gets neither.
    ShowStartRaceButton(owned && hasTrack);
    selectGameTypeButtons->SetActive(owned && !hasTrack);
}

void CarSelector::ShowStartRaceButton(bool value) {
    startRaceButton->object.SetActive(value);
    if (value) startRaceButton->interactable = IsCarClassSuitable();
}

void CarSelector::DealWithLockImage(bool lock) {
    if (lockImage->IsActiveSelf() != lock) lockImage->SetActive(lock);
}

void CarSelector::DealWithRaceClassWarning() {
    // The label's parent is switched, so everything placed under it appears and vanishes with the
    // text.
    SceneObject& warning = *raceClassWarningText->object.Parent();
    const Track_SO* track = track_SO();
    const bool warn = track && track->gameMode == GameMode::CAREER && !IsCarClassSuitable();
    warning.SetActive(warn);
    // A true value also guarantees that track is not null, which the text below relies on.
    if (warn) {
        raceClassWarningText->text =
            LocalizationManager::Instance().GetLocalizedText("RACE_CLASS_WARNING", EnumName(track->CarClassNeeded()));
    }
}

void CarSelector::ShowCarLevel(bool owned) {
    carLevelPanel->SetActive(owned);
    if (owned) carLevelText->text = std::to_string(ShownCar().GetCarLevel());
}

void CarSelector::UnlockCar() {
    // The purchase is recorded first, because HandleCarAndScreen reads the status again to decide
    // what to show. Payment is the caller's task and has already been made by then.
    GameProgress::Instance->BuyCar(ShownCar().Id());
    GameManager::Instance->SetSelectedCarSo(currentCarIndex);
    AudioManager::Instance->PlayUnlockCar();
    HandleCarAndScreen();
}

void CarSelector::BackButton() {
    ShowSpecSliders(false);
    // A car that was only looked at is swapped for the saved selection, so the index passed to
    // SetSelectedCarSo at the end is not that of a car still for sale.
    if (GetCarStatus() != LockStatus::Purchased) {
        currentCarIndex = GameProgress::GetCarIndex(GameProgress::Instance->allData.selectedCarID);
        InstantiateCar();
    }
    // The way back depends on how the garage was reached: home without a track, otherwise the list
    // belonging to the track's mode.
    if (const Track_SO* track = track_SO(); !track) {
        stateMachine_MainMenu->HomeButton_Action();
    } else if (track->gameMode == GameMode::QUICK_PLAY) {
        stateMachine_MainMenu->TrackListButton_Action();
    } else if (track->gameMode == GameMode::CAREER) {
        stateMachine_MainMenu->SeasonTrackSelect_Action();
    }
    GameManager::Instance->SetSelectedCarSo(currentCarIndex);
}

void CarSelector::Select() {
    // The car's class is not tested here; ShowStartRaceButton applies that rule by making the
    // button unpressable.
    if (GetCarStatus() != LockStatus::Purchased || !track_SO()) return;
    GameManager& game = *GameManager::Instance;
    const bool free = game.isMultiplayer || GameProgress::Instance->allData.isMechanic == 1;
    // Multiplayer and an isMechanic of 1 bring the tyres needed down to 0; otherwise the track
    // sets the number.
    const int tyres = free ? 0 : track_SO()->TiresNeededForTrack();
    if (!GameProgress::Instance->IsMoneySufficient(tyres, CurrencyInGame::Tire, true)) return;
    game.SpendTireForRace();

    ChannelBridge& bridge = *ChannelBridge::Instance();
    const std::string level = std::to_string(bridge.levelId);
    // The start is reported before the level loads. Quick start sends no level, the other two do.
    switch (bridge.modeId) {
        case PlayMode::Career: bridge.SendProgressEvent("Duvevu_Enter_CareerGame", {level, "", "", ""}); break;
        case PlayMode::QuickStart: bridge.SendProgressEvent("Duvevu_Enter_QuickStartGame"); break;
        case PlayMode::DailyTrack: bridge.SendProgressEvent("Duvevu_Enter_DailyGame", {level, "", "", ""}); break;
    }
    game.LoadLevel(currentCarIndex);
}

}  // namespace polvera
