#pragma once

#include <map>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/enums.h"

namespace polvera {

class Modification;
class ModificationChanger;
class ModificationSelector;
class StateMachine_MainMenu;

/// One kind's row of the basket: the modification tried on, and what it costs in cards of that kind.
class ModReceiptItem : public Component {
public:
    Ref<Image> _currencyIcon;
    Ref<Label> itemPriceText;
    /// Kept after the row is emptied.
    Modification* selectedModification = nullptr;
    /// 0 when there is nothing to pay (empty, or already owned); the price when the cards suffice; minus the price
    /// when they do not.
    int _itemPrice = 0;
    /// Optional: shows the modification.
    Ref<Image> modPicture;

    Modification* SelectedModification() const { return selectedModification; }
    const Ref<Image>& currencyIcon() const { return _currencyIcon; }
    int itemPrice() const { return _itemPrice; }
    void itemPrice(int value) { _itemPrice = value; }

    void SetModification(Modification& modification);
    void SetItemPrice();
    bool IsEnoughCurrencyForItem() const;
    /// Owned and chosen, with nothing left to pay.
    void SaveAsPurchased();
    void DeleteItemFromBasket() { _itemPrice = 0; }
    /// Bound to the row's remove button: the saved modification of the kind goes back on the car.
    void RemoveItemFromBasketAndRefreshList();

private:
    void OnCreate() override;
    void OnEnable() override;
    void EventManager_OnInAppPurchaseHappened() { SetItemPrice(); }
};

/// The basket of modifications that have been tried on but not paid for, at most one a kind, and its receipt: a row a
/// kind and the total. It buys them all with cards, or nothing.
class ModReceiptManager : public Component {
public:
    Ref<StateMachine_MainMenu> stateMachine_MainMenu;
    /// Makes a row when the list has fewer than the page has kinds.
    ObjectTemplate receiptItemPrefab;
    std::map<Mods, Ref<ModReceiptItem>> modAndReceiptItem_Dict;
    /// The buy button and the total.
    Ref<SceneObject> buyButtonsPanel;
    Ref<Label> totalMoneyPriceText;
    Ref<Image> silverOutlineImage;
    Ref<ModificationSelector> modificationSelector;
    Ref<ModificationChanger> modificationChanger;
    bool isReceiptItemsReady = false;

    /// Bound to the buy button.
    void TryPurchase();
    /// The back step of the modification pages.
    void BackButtonAction();
    void PopUpExitWithoutBuying();
    bool IsBasketEmpty() const;
    void EmptyBasket();
    void ShowOnlyNonpurchasedItems();
    void DealWithBuyButtons(int totalPrice);
    void PurchaseItemsInBasket();
    void ConfirmAndExitWithoutBuyingMods();
    void UnavailableCardsArePurchasedWithGold();
    /// In cards: what can be paid of the basket.
    int GetTotalBasketPriceWithAvailableCards() const;
    /// In cards, as a negative number: what is lacking.
    int GetTotalBasketPriceWith_UNNNNNN_AvailableCards() const;
    void LogPurchasedModEvent(const std::string&, Mods, int) {}

    void CreateReceiptItems();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnItemAddedIntoBasket(Modification& modification);
    void EventManager_OnInsufficientCardsArePaidWithGold(bool isItPaid, int goldPaid);
};

}  // namespace polvera
