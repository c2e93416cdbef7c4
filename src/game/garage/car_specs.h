#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/foundation/enums.h"
#include "game/garage/tune.h"

namespace polvera {

class CarSelector;

/// Turns the garage to the first car of its class, and lights up while a car of that class is shown.
class CarClassButton : public Component {
public:
    CarClass carClass = CarClass::E;
    Ref<CarSelector> carSelector;
    Ref<Image> colorImage;

    void GoToFirstCarOfSelectedCar();
    void DealWithButtonStatus(CarClass selectedCarClass);
};

/// One of the four figures of the shown car, gliding to each new value.
class CarSpecSliders : public Component {
public:
    Specs specOfThisSlider = Specs::Drift;
    Ref<Slider> slider;
    float baseValue = 0;
    float animTime = 1;
    float currentTimer = 0;
    bool doAnim = false;

    void SetSliderToValue(float value);
    /// The figure of the garage car's selected tune.
    void SetSliderToSavedValue();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace polvera
