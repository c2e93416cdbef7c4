#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "game/foundation/enums.h"

namespace polvera {

class BuyCarButton;
class Button;
class CarClassButton;
class Car_SO;
class ModificationSelector;
class StateMachine_MainMenu;
class Track_SO;
class TuneSelector;
inline namespace Torvane {
class VehicleController;
}

/// The garage's car browser: one car of the roster at a time on the turntable, with what the player can do with it.
class CarSelector : public Component {
public:
    /// Null before the first one.
    Ref<SceneObject> _car;
    int currentCarIndex = 0;
    /// The roster, taken on creation.
    const std::vector<Car_SO>* carsDatabase = nullptr;
    std::vector<Ref<BuyCarButton>> buyCarButtons;
    Ref<SceneObject> orText, purchaseText;
    Ref<Button> startRaceButton;
    Ref<SceneObject> selectGameTypeButtons;
    Ref<Label> raceClassWarningText;
    Ref<StateMachine_MainMenu> stateMachine_MainMenu;
    Ref<SceneObject> lockImage;
    /// The cars shown since unused resources were last let go.
    std::vector<int> changedCarList;
    std::vector<Ref<CarClassButton>> carClassButtons;
    Ref<SceneObject> specSliders;
    Ref<SceneObject> carLevelPanel;
    Ref<Label> carLevelText;
    /// Optional: the shown car's name and class.
    Ref<Label> carNameText, carClassText;
    /// Opens the modification page, for an owned car.
    Ref<SceneObject> modifyButton;
    /// Taken from the menu's modification page on first use.
    Ref<ModificationSelector> modificationSelector;
    /// Shown with an owned car.
    Ref<SceneObject> tuneButton;
    /// Taken from the tune page once.
    Ref<TuneSelector> tuneSelector;

    void ShowSpecSliders(bool value) { specSliders->SetActive(value); }
    void NextCar();
    void PreviousCar();
    /// Turns the garage to that car; to the first one for an unknown id.
    void InstantiateCarWithId(int carId);
    /// Nothing happens when no car is of that class.
    void GoToFirstCarOfClass(CarClass carClass);
    /// Puts every control that depends on the shown car's status right.
    void HandleCarAndScreen();
    /// After a price button has been paid.
    void UnlockCar();
    void BackButton();
    /// Opens the modification page for the shown car.
    void GoToModification();
    /// Opens the tune page for the shown car.
    void GoToTuning();
    /// Starts the race on the chosen track with the shown car, if it is owned and the tyres suffice.
    void Select();

    LockStatus GetCarStatus() const;
    CarClass GetSelectedCarClass() const;
    static Track_SO* track_SO();
    bool IsCarClassSuitable() const;
    bool ShouldCarBeInstantiated() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override { ShowSpecSliders(false); }
    void OnEnable() override;

    const Car_SO& ShownCar() const;
    void InstantiateCar();
    void ClearCache();
    void CarLoaded(VehicleController& vehicle);
    void SetCarPriceButtons(bool owned);
    void ShowModifyButton(bool owned);
    void DealWithNextButton(bool owned);
    /// Its button can be pressed only with a car of the class that the track wants.
    void ShowStartRaceButton(bool value);
    void DealWithCarClassButtons();
    void DealWithLockImage(bool lock);
    void DealWithRaceClassWarning();
    void ShowCarLevel(bool owned);
};

}  // namespace polvera
