/*
 * Runs the garage's tune page, with a card for each tune and sliders for the specs of the one
 * being looked at. TuneSelector::Init gives the cards their tunes; turning a card on then previews
 * it, whatever its status, by moving the sliders and the suspension. A tune already bought is
 * saved as the choice at once, while one still for sale needs the price button, which leads
 * through TryToPurchase to Purchase. DiscardSelectedButNotBoughtTuneAndSwitchBackToSavedOne ends a
 * preview that was not bought.
 */
#include "game/garage/tune_selector.h"

#include "engine/core/enum_names.h"
#include "game/car/audio/audio_manager.h"
#include "game/foundation/data/car_table.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"
#include "game/garage/car_specs.h"

namespace polvera {
namespace {

constexpr char kSpecSlidersPath[] = "Menu Canvas/Car Creator/Spec Sliders";

/// The car at the garage's current index.
const Car_SO& GarageCar() {
    return GameManager::Instance->CurrentCar_SO();
}

}  // namespace

// A tune

void TuneButton::OnCreate() {
    if (!toggle) toggle = object.Get<Toggle>();
    toggle->onValueChanged.Add(this, &TuneButton::ToggleChanged);
}

void TuneButton::OnDisable() {
    purchaseButton->onClick.RemoveAll();
}

void TuneButton::Init(const Tune_BASE_SO& tune) {
    // Fetched here as in OnCreate, so Init works whichever of the two comes first.
    if (!toggle) toggle = object.Get<Toggle>();
    tune_SO = &tune;
    nameText->text = tune.GetLocalizedName();
    FindToggleComponentsOnce();
    HandleToggleOrButton();
}

// The originals must be taken before the first greying, which is why Init calls this ahead of
// HandleToggleOrButton. Taken again on a locked card, they would hold the grey colour and the
// checkmark's sprite, and the card could not be restored.
void TuneButton::FindToggleComponentsOnce() {
    if (targetGraphicImage) return;
    targetGraphicImage = toggle->targetGraphic;
    originalTargetGraphicSprite = targetGraphicImage->sprite;
    checkmarkImage = toggle->checkmark;
    originalCheckmarkColor = checkmarkImage->color;
}

// Lifts Locked once the car's level reaches the tune's number plus 1: the tune numbered 2 opens at
// level 3. Other statuses are left alone, and the change goes only to the record in memory.
void TuneButton::CheckForStatusAndLockConsistency() {
    if (tune_SO->Status() == LockStatus::Locked && GarageCar().GetCarLevel() >= int(tuneType) + 1) {
        tune_SO->SetStatus(LockStatus::Unlocked);
    }
}

void TuneButton::HandleToggleOrButton() {
    CheckForStatusAndLockConsistency();
    // Silently: showing the page previews nothing.
    toggle->SetOnWithoutNotify(tune_SO->IsThisTuneSelectedOne());
    const LockStatus status = tune_SO->Status();
    float nameY = 0;
    switch (status) {
        case LockStatus::Locked:
            ShowLockPanel(true);
            ShowNewIcon(false);
            nameY = kLockedNameY;
            break;
        case LockStatus::UnlockedAndNotSeen:
            ShowLockPanel(false);
            ShowNewIcon(true);
            nameY = kNameY;
            break;
        case LockStatus::Unlocked:
        case LockStatus::Purchased:
            ShowLockPanel(false);
            ShowNewIcon(false);
            nameY = kNameY;
            break;
        default: return;
    }
    RectTransform& name = RectTransform::Of(nameText->object);
    name.SetAnchoredPosition({name.AnchoredPosition().x, nameY});
    if (cardPrice) {
        cardPrice->SetActive(status != LockStatus::Purchased);
        cardPriceText->text = Strings::Score(tune_SO->priceToBuy);
    }
}

void TuneButton::ShowLockPanel(bool locked) {
    SetToggleImages(locked);
    if (tuneTypeIcon) tuneTypeIcon->object.SetActive(!locked);
    lockedPanel->SetActive(locked);
    xpToUnlockText->text = Localized("UNLOCK_AT_LEVEL_XX", std::to_string(int(tuneType) + 1));
}

// Greyed, the background borrows the checkmark's sprite and both take the grey colour. Restoring
// uses the saved sprite and checkmark colour, but plain white for the background.
void TuneButton::SetToggleImages(bool greyed) {
    if (greyed) {
        checkmarkImage->color = greyedOutColor;
        targetGraphicImage->sprite = checkmarkImage->sprite;
        targetGraphicImage->color = greyedOutColor;
    } else {
        checkmarkImage->color = originalCheckmarkColor;
        targetGraphicImage->sprite = originalTargetGraphicSprite;
        targetGraphicImage->color = kWhite;
    }
}

void TuneButton::SetPriceButtonInteractable(bool interactable) {
    priceText->text = Strings::Score(tune_SO->priceToBuy);
    const auto& icons = GameConstants::Instance->currencyIconDict;
    if (const auto icon = icons.find(tune_SO->currencyToBuy); icon != icons.end()) priceIcon->sprite = icon->second;
    purchaseButton->interactable = interactable;
    // Cleared before adding, or listeners would pile up: after three previews one click would try
    // to buy three times.
    purchaseButton->onClick.RemoveAll();
    purchaseButton->onClick.Add(this, &TuneButton::TryToPurchase);
}

void TuneButton::ToggleChanged(bool isOn) {
    if (isOn) ToggleAction();
}

void TuneButton::ToggleAction() {
    if (!toggle->IsOn()) return;
    AudioManager::Instance->PlayButtonSFX();
    switch (tune_SO->Status()) {
        case LockStatus::Locked:
            ShowPricePanel(true);
            // A locked tune still shows its price, but the button does not respond.
            SetPriceButtonInteractable(false);
            break;
        case LockStatus::Unlocked:
            ShowPricePanel(true);
            SetPriceButtonInteractable(true);
            break;
        case LockStatus::Purchased:
            ShowPricePanel(false);
            purchaseButton->interactable = false;
            SaveAsSelected();
            break;
        case LockStatus::UnlockedAndNotSeen:
            ShowPricePanel(true);
            SetPriceButtonInteractable(true);
            ShowNewIcon(false);
            // Seen now, so the new mark does not come back the next time the page is shown.
            tune_SO->SetStatus(LockStatus::Unlocked);
            break;
        default: break;
    }
    tuneSelector->SetSpecSliderValues(tune_SO->carSpecs);
    EventManager::MainMenuCameraEnableRendering();
    tune_SO->suspension->ApplySuspensionHeight(nullptr);
}

void TuneButton::TryToPurchase() {
    const int price = tune_SO->priceToBuy;
    if (GameProgress::Instance->IsMoneySufficient(price, tune_SO->currencyToBuy, true)) {
        Purchase(price, tune_SO->currencyToBuy);
    }
}

// Expects TryToPurchase to have checked the money. Status and choice are written before
// HandleToggleOrButton redraws the card from them, and SaveAllData comes last so that the payment,
// the status and the choice are saved together.
void TuneButton::Purchase(int itemPrice, CurrencyInGame currency) {
    AudioManager::Instance->PlayModificationSFX(Mods::Rim);
    GameProgress& progress = *GameProgress::Instance;
    progress.MoneyChange(-itemPrice, currency, CurrencySource::Tune, EnumName(tuneType));
    tune_SO->SetStatus(LockStatus::Purchased);
    SaveAsSelected();
    HandleToggleOrButton();
    ShowPricePanel(false);
    progress.SaveAllData();
}

void TuneButton::ChangeLockStatusOfOtherTunes() {
    for (const auto& [type, tune] : GarageCar().tuneLists) {
        if (type != tuneType && tune.Status() == LockStatus::Purchased) tune.SetStatus(LockStatus::Unlocked);
    }
}

// The page

void TuneSelector::Init(const Car_SO& car) {
    FillTuneTypeAndCarSpecSlidersDict();
    selectedCardata = &car;
    for (const auto& button : tuneButtons) button->Init(car.tuneLists.at(button->tuneType));
    // The page opens on the car's own tune, which is bought.
    if (!tuneButtons.empty()) tuneButtons.front()->ShowPricePanel(false);
    DealWithUI();
}

// Looks the sliders up once; a Drift entry marks the dictionary as filled. The path splits at its
// first slash, index 11: "Menu Canvas" must be the root's own name, and "Car Creator/Spec Sliders"
// is sought below it. If either is missing the dictionary stays as it was and the next Init tries
// again.
void TuneSelector::FillTuneTypeAndCarSpecSlidersDict() {
    if (tuneTypeAndCarSpecSlidersDict.contains(Specs::Drift)) return;
    const std::string_view path = kSpecSlidersPath;
    const std::size_t canvasEnd = path.find('/');
    SceneObject& canvas = object.Root();
    if (canvas.name != path.substr(0, canvasEnd)) return;
    SceneObject* sliders = canvas.FindChild(path.substr(canvasEnd + 1));
    if (!sliders) return;
    for (CarSpecSliders* slider : sliders->FindAllInChildren<CarSpecSliders>(Inactive::Include)) {
        tuneTypeAndCarSpecSlidersDict[slider->specOfThisSlider] = slider;
    }
}

void TuneSelector::DealWithUI() {
    const Car_SO& car = *selectedCardata;
    // The bar runs on total XP between the bounds of the level: from 1000 to 1500, a total of 1200
    // stands at 40 percent. The range is set first so that the value is placed within this car's
    // bounds.
    xpSlider->SetRange(float(car.GetFloorXPofCurrentLevel()), float(car.GetCeilXPofCurrentXP()));
    xpSlider->SetValue(float(car.CurrentTotalCarXP()));
    xpText->text =
        Strings::Score(car.XpToShowInCurrentLevel()) + "/" + Strings::Score(car.CeilXPToShowInCurrentLevel());
    carLevelText->text = Strings::Score(car.GetCarLevel());
}

// A spec without a slider is skipped, and a slider whose spec is missing from the map keeps its
// last value.
void TuneSelector::SetSpecSliderValues(const CarSpecs& specs) {
    for (const auto& [spec, value] : specs) {
        if (const auto slider = tuneTypeAndCarSpecSlidersDict.find(spec);
            slider != tuneTypeAndCarSpecSlidersDict.end()) {
            slider->second->SetSliderToValue(value);
        }
    }
}

void TuneSelector::SetSuspensionHeight() {
    GarageCar().ApplySelectedTune_SuspensionHeight(GameManager::Instance->modPartsOnCar.Get());
}

void TuneSelector::DiscardSelectedButNotBoughtTuneAndSwitchBackToSavedOne() {
    const TuneType saved = Car_SO::GetSelectedTune();
    for (const auto& button : tuneButtons) {
        // SetOn, unlike the silent call in HandleToggleOrButton, goes through ToggleChanged, which
        // puts the saved tune's sliders and suspension back.
        if (button->tuneType == saved) button->toggle->SetOn(true);
    }
}

}  // namespace polvera
