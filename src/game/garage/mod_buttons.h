#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "game/foundation/enums.h"

namespace polvera {

class AmountOfCards;
class Modification;
class ModificationSelector;

/// Where the picture of a modification is kept for the lists: "Mods/Rims/Preview/Rim_07" and the like. Empty, with an
/// error in the log, for a table that has no pictures.
std::string ModPreviewPath(const Modification& modification);

/// One entry of a kind's list.
class ModButtonBase : public Component {
public:
    virtual void Init(std::shared_ptr<Modification> modification) = 0;
};

/// A modification of the shown car: its picture, its price in cards and whether it is owned. Turning it on fits it on
/// the garage car and puts it into the basket.
class ModButton : public ModButtonBase {
public:
    Ref<Transform> pricePanel;
    Ref<Label> priceText;
    /// The paints' and tints' picture, and every other kind's.
    Ref<Image> imageForColors;
    Ref<Image> imageForImages;
    std::shared_ptr<Modification> modification;
    Mods mod = Mods::NA;
    LockStatus lockStatus = LockStatus::Locked;
    /// The folder and file prefix of the pictures.
    std::string sourceAdress;
    Ref<Toggle> toggle;
    /// Optional marks: shown while the modification is owned, and while it cannot be had.
    Ref<SceneObject> ownedMark, lockedMark;

    void Init(std::shared_ptr<Modification> newModification) override;
    /// Bound to the toggle.
    void OnValueChanged(bool isOn);
    void ButtonPressed();
    void DealWithButtonStatus();
    void SetButtonInfoBySelectedMod();
    void SetImages(bool isImageColor);
    bool IsEnoughCurrencyForItem() const;
    void PricePanelShow(bool value);
    void SetPriceText(bool enoughCurrency);
    void ApplyItem();
    void AddToBasket();
    void SaveAsSelected();
    void LockPanelShow(bool) {}

private:
    void OnEnable() override;
    void OnModsPurchased() { DealWithButtonStatus(); }
    void EventManager_OnInAppPurchaseHappened() { DealWithButtonStatus(); }
};

/// A kind's list on its detail panel: one button for each of the shown car's modifications of that kind.
class ModButtonList : public Component {
public:
    Mods mod = Mods::NA;
    Ref<RectTransform> buttonsContainer;
    std::vector<Ref<ModButtonBase>> buttonList;
    Ref<AmountOfCards> amountOfCards;
    Ref<ModificationSelector> modificationSelector;
    int currentCarIndex = -1;
    int previousCarIndex = -2;
    std::vector<std::shared_ptr<Modification>> selectedModificationList;
    /// What the first button was made from: a list with more modifications than buttons grows by copies of it.
    ObjectTemplate buttonTemplate;

    void Init();
    void ControlIfButtonsAreEnough();
    void InitButtons();
    void SetAvailableCards();
    /// The buttons slide in from the left for a second.
    Routine MoveSliderFirTheFirstTime();
    bool IsCarChanged() const { return currentCarIndex != previousCarIndex; }
    void ResetCarIndex() {
        currentCarIndex = -1;
        previousCarIndex = -2;
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void CollectButtons();

    std::optional<float> restX;
};

/// A kind on the list of kinds, with the player's cards of it.
class ModSelectButton : public Component {
public:
    Mods thisMod = Mods::NA;
    Ref<Label> availableCardAmountText;
    Ref<ModificationSelector> modSelector;

    /// Bound to the button.
    void OpenSelectedModPage();
    void HandleButtonIsActive();
    void SetAvailableCards();

private:
    void OnEnable() override;
};

}  // namespace polvera
