#pragma once

#include <map>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/garage/tune.h"

namespace polvera {

class Car_SO;
class CarSpecSliders;
class TuneSelector;

/// One of the four tunes of the garage's car: a toggle that previews it, with its lock and its price.
/// A tune that has not been bought is only ever previewed; the page's one purchase button buys it.
class TuneButton : public Component {
public:
    TuneType tuneType = TuneType::Stock;
    const Tune_BASE_SO* tune_SO = nullptr;
    Ref<Toggle> toggle;
    Ref<SceneObject> lockedPanel;
    /// The page's one purchase button, its price and its currency, which each button makes its own when switched on.
    Ref<Button> purchaseButton;
    Ref<Label> priceText;
    Ref<Image> priceIcon;
    Ref<Label> xpToUnlockText;
    Ref<Label> nameText;
    Ref<SceneObject> newImage;
    Ref<TuneSelector> tuneSelector;
    Ref<Image> tuneTypeIcon;
    Color originalCheckmarkColor = kWhite;
    Color originalTargetGraphicColor = kWhite;
    Ref<Image> targetGraphicImage;
    SpritePtr originalTargetGraphicSprite;
    Ref<Image> checkmarkImage;
    Color greyedOutColor = Color::Hex(0x7C7F8C);
    /// Optional: the price on the button itself, shown until the tune is bought.
    Ref<SceneObject> cardPrice;
    Ref<Label> cardPriceText;

    void Init(const Tune_BASE_SO& tune);
    void FindToggleComponentsOnce();
    /// Shows the tune's status, with the toggle on for the car's selected tune.
    void HandleToggleOrButton();
    /// A locked tune whose level the car has reached opens.
    void CheckForStatusAndLockConsistency();
    void ShowLockPanel(bool locked);
    void SetToggleImages(bool greyed);
    void ShowNewIcon(bool value) { newImage->SetActive(value); }
    void ShowPricePanel(bool value) { purchaseButton->object.SetActive(value); }
    /// Shows this tune's price on the purchase button, which then buys this tune.
    void SetPriceButtonInteractable(bool interactable);
    /// The toggle's change: a tune switched on is previewed on the car and the sliders.
    void ToggleAction();
    /// With too little money only the popup shows.
    void TryToPurchase();
    void Purchase(int itemPrice, CurrencyInGame currency);
    void SaveAsSelected() { tune_SO->SaveAsSelected(); }
    /// Every other bought tune of the car goes back to unlocked.
    void ChangeLockStatusOfOtherTunes();

    /// Of the name, from the bottom of the button: higher on a locked one, over its lock text.
    static constexpr float kLockedNameY = 73, kNameY = 47;

private:
    void OnCreate() override;
    void OnDisable() override;
    void ToggleChanged(bool isOn);
};

/// The tune page: the four tunes of the garage's car, its experience and level, and the garage's spec sliders.
class TuneSelector : public Component {
public:
    std::vector<Ref<TuneButton>> tuneButtons;
    const Car_SO* selectedCardata = nullptr;
    Ref<Label> xpText, carLevelText;
    Ref<Slider> xpSlider;
    std::map<Specs, Ref<CarSpecSliders>> tuneTypeAndCarSpecSlidersDict;

    /// Before the page opens.
    void Init(const Car_SO& car);
    /// The sliders under "Menu Canvas/Car Creator/Spec Sliders", once.
    void FillTuneTypeAndCarSpecSlidersDict();
    void DealWithUI();
    void SetSpecSliderValues(const CarSpecs& specs);
    /// Those of the car's selected tune, on the car on the stand.
    void SetSuspensionHeight();
    /// Previews the car's saved tune again, on leaving without buying.
    void DiscardSelectedButNotBoughtTuneAndSwitchBackToSavedOne();
};

}  // namespace polvera
