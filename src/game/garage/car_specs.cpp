/*
 * Holds the class buttons and the spec sliders of the garage. A class button passes its class to
 * CarSelector and is lit from there after each car load. A slider looks up its figure for the
 * current car's selected tune, sets it as the target and glides towards it frame by frame until
 * the timer runs out.
 */
#include "game/garage/car_specs.h"

#include "engine/core/time.h"
#include "game/car/audio/audio_manager.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/garage/car_selector.h"

namespace polvera {

void CarClassButton::GoToFirstCarOfSelectedCar() {
    AudioManager::Instance->PlayButtonSFX();
    carSelector->GoToFirstCarOfClass(carClass);
}

void CarClassButton::DealWithButtonStatus(CarClass selectedCarClass) {
    const bool lit = selectedCarClass == carClass;
    if (colorImage->object.IsActiveSelf() != lit) colorImage->object.SetActive(lit);
}

void CarSpecSliders::OnCreate() {
    currentTimer = animTime;
    if (!slider) slider = object.Get<Slider>();
}

void CarSpecSliders::OnEnable() {
    Listen(EventManager::OnCarLoaded, [this](VehicleController&) { SetSliderToSavedValue(); });
    // Also set at once, since the car may have been loaded before this slider was enabled.
    SetSliderToSavedValue();
}

void CarSpecSliders::SetSliderToValue(float value) {
    // Restarts the full time even in mid-glide. The slider itself is not moved, so it goes on from
    // where it stands.
    currentTimer = animTime;
    doAnim = true;
    baseValue = value;
}

void CarSpecSliders::SetSliderToSavedValue() {
    const int index = GameManager::Instance->currentCarIndex;
    const TuneType tune = GameProgress::Instance->allData.cars.at(std::size_t(index)).selectedTune;
    const CarSpecs& specs = Database::Instance->allCars.at(std::size_t(index)).tuneLists.at(tune).carSpecs;
    const auto figure = specs.find(specOfThisSlider);
    // A figure that the tune does not list is shown as 0.
    SetSliderToValue(figure == specs.end() ? 0 : figure->second);
}

void CarSpecSliders::OnFrame() {
    if (!doAnim) return;
    if (currentTimer > 0) {
        const float step = Time::Delta();
        // Each frame covers a share of what remains, so the glide slows down. With frames of 0.02
        // seconds the share is 0.08: from 0 towards 100 it reaches 8, then 15.36.
        slider->SetValue(Lerp(slider->Value(), baseValue, step * 4));
        currentTimer -= step;
    } else {
        doAnim = false;
    }
}

}  // namespace polvera
