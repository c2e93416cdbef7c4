/*
 * Keeps the basket of tried modifications, one row for each kind, and buys or discards it. The
 * sign of a row's price carries its state: positive when the player's cards cover it, negative
 * when they do not, 0 when there is nothing to buy. A basket event updates the row of its kind,
 * and the rows shown and the buy panel follow from the prices. TryPurchase buys at once if no
 * cards are missing, and otherwise opens a pop-up and waits for the event that says gold was paid.
 * Leaving with a filled basket asks first, then puts the saved parts back on the car.
 */
#include "game/garage/mod_receipt_manager.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/car/audio/audio_manager.h"
#include "game/economy/daily_goals/event_reward_manager.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/foundation/strings.h"
#include "game/garage/mod_buttons.h"
#include "game/garage/mod_parts_on_car.h"
#include "game/garage/modification.h"
#include "game/garage/modification_changer.h"
#include "game/garage/modification_selector.h"
#include "game/ui/back_buttons.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {
namespace {

constexpr Color kUnaffordableColor{1, 0, 0, 1};

// A currency with no entry counts as 0 cards, so the whole price is then missing.
int CardsOwned(CurrencyInGame currency) {
    const auto& balances = GameProgress::Instance->allData.currencyAndValuesDict;
    const auto found = balances.find(currency);
    return found == balances.end() ? 0 : found->second;
}

}  // namespace

// ModReceiptItem

void ModReceiptItem::OnCreate() {
    if (SceneObject* icon = object.FindChild("Currency Icon")) _currencyIcon = icon->Find<Image>();
}

void ModReceiptItem::OnEnable() {
    Listen(EventManager::OnInAppPurchaseHappened, &ModReceiptItem::EventManager_OnInAppPurchaseHappened);
}

void ModReceiptItem::SetModification(Modification& modification) {
    // Only the address is kept, so the modification has to outlive its time in the row.
    selectedModification = &modification;
    if (modPicture) modPicture->sprite = Resources::TryLoad<const Sprite>(ModPreviewPath(modification));
}

bool ModReceiptItem::IsEnoughCurrencyForItem() const {
    return GameProgress::Instance->IsMoneySufficient(selectedModification->Price(), selectedModification->currency,
                                                     false);
}

// A price of 5 gives 5 with 7 cards in hand, -5 with 3 cards, and 0 once the modification is
// owned.
void ModReceiptItem::SetItemPrice() {
    if (!selectedModification) return;
    if (selectedModification->GetLockStatus() == LockStatus::Purchased) {
        _itemPrice = 0;
        return;
    }
    const int price = selectedModification->Price();
    _itemPrice = IsEnoughCurrencyForItem() ? price : -price;
    // A row at 0 is hidden, so its text can stay as it was.
    if (_itemPrice == 0 || !itemPriceText) return;
    itemPriceText->text = fmt::format("x{}", std::abs(_itemPrice));
    itemPriceText->color = _itemPrice > 0 ? kWhite : kUnaffordableColor;
}

void ModReceiptItem::SaveAsPurchased() {
    selectedModification->SaveAsPurchased();
    selectedModification->SaveAsSelected();
    // Takes the row out of the basket, now that the modification is both owned and selected.
    _itemPrice = 0;
}

void ModReceiptItem::RemoveItemFromBasketAndRefreshList() {
    AudioManager::Instance->PlayButtonSFX();
    // Has to be cleared before the manager refreshes, since it decides from the price which rows
    // to show and what the total is.
    _itemPrice = 0;
    if (SceneObject* parent = object.Parent()) {
        if (auto* manager = parent->Find<ModReceiptManager>()) manager->ShowOnlyNonpurchasedItems();
    }
    if (!selectedModification) return;
    if (ModPartsOnCar* parts = GameManager::Instance->modPartsOnCar.Get()) {
        // The tried part is still on the car; -1 puts the saved selection of that kind back.
        parts->SetSavedModOnCar(GameManager::Instance->currentCarIndex, selectedModification->mod, -1);
    }
}

// ModReceiptManager

void ModReceiptManager::OnCreate() {
    // The outline image is looked for two levels up, on the parent of the viewport.
    if (SceneObject* viewport = object.Parent(); viewport && viewport->Parent()) {
        silverOutlineImage = viewport->Parent()->Find<Image>();
    }
    if (!stateMachine_MainMenu) stateMachine_MainMenu = object.Root().Find<StateMachine_MainMenu>();
}

void ModReceiptManager::OnFirstFrame() {
    CreateReceiptItems();
    ShowOnlyNonpurchasedItems();
}

void ModReceiptManager::OnEnable() {
    Listen(EventManager::OnItemAddedIntoBasket, &ModReceiptManager::OnItemAddedIntoBasket);
    Listen(EventManager::OnInsufficientCardsArePaidWithGold,
           &ModReceiptManager::EventManager_OnInsufficientCardsArePaidWithGold);
    // The rows are made on the first frame, so before that there is nothing to refresh.
    if (isReceiptItemsReady) ShowOnlyNonpurchasedItems();
}

// Runs to the end only once. Active rows already in the scene are used first, in their order, and
// the prefab supplies the rest: 10 kinds with 8 rows placed make 2 more. Without a selector the
// kinds are unknown and the rows stay unready.
void ModReceiptManager::CreateReceiptItems() {
    if (isReceiptItemsReady || !modificationSelector) return;
    std::vector<ModReceiptItem*> rows;
    for (SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (auto* row = child->Find<ModReceiptItem>()) rows.push_back(row);
    }
    const GameConstants& constants = *GameConstants::Instance;
    std::size_t i = 0;
    for (const auto& [mod, panel] : modificationSelector->modStatePanelsDict) {
        ModReceiptItem* row = i < rows.size() ? rows[i] : nullptr;
        if (!row) row = &Instantiate(receiptItemPrefab, &object).Get<ModReceiptItem>();
        ++i;
        const auto icon = constants.currencyIconDict.find(constants.GetCurrency(mod));
        if (row->_currencyIcon && icon != constants.currencyIconDict.end()) row->_currencyIcon->sprite = icon->second;
        modAndReceiptItem_Dict[mod] = *row;
    }
    isReceiptItemsReady = true;
}

void ModReceiptManager::OnItemAddedIntoBasket(Modification& modification) {
    const auto row = modAndReceiptItem_Dict.find(modification.mod);
    if (row == modAndReceiptItem_Dict.end()) return;
    // There is one row for each kind, so a new choice replaces the earlier one instead of adding
    // to it.
    row->second->SetModification(modification);
    row->second->SetItemPrice();
    ShowOnlyNonpurchasedItems();
}

int ModReceiptManager::GetTotalBasketPriceWithAvailableCards() const {
    int total = 0;
    // Negative prices count as 0 here; the method below handles them.
    for (const auto& [mod, row] : modAndReceiptItem_Dict) total += std::max(row->_itemPrice, 0);
    return total;
}

int ModReceiptManager::GetTotalBasketPriceWith_UNNNNNN_AvailableCards() const {
    int total = 0;
    for (const auto& [mod, row] : modAndReceiptItem_Dict) {
        // Adds the cards in hand to the negative price, which gives the shortfall: 3 cards and a
        // price of -5 make -2. Two kinds short by 2 and by 4 give -6, and 0 means that nothing is
        // missing.
        if (row->_itemPrice < 0) total += CardsOwned(GameConstants::Instance->GetCurrency(mod)) + row->_itemPrice;
    }
    return total;
}

// Both sums are needed: a basket holding only rows the player cannot afford has a first sum of 0
// and shows up only in the second.
bool ModReceiptManager::IsBasketEmpty() const {
    return GetTotalBasketPriceWithAvailableCards() <= 0 && GetTotalBasketPriceWith_UNNNNNN_AvailableCards() >= 0;
}

void ModReceiptManager::ShowOnlyNonpurchasedItems() {
    int shown = 0;
    for (const auto& [mod, row] : modAndReceiptItem_Dict) {
        row->object.SetActive(row->_itemPrice != 0);
        // Takes the size of the price, so rows short of cards count in full: 5 and -4 make a total
        // of 9. With signed prices they could cancel out and hide the buy panel.
        shown += std::abs(row->_itemPrice);
    }
    DealWithBuyButtons(shown);
}

void ModReceiptManager::DealWithBuyButtons(int totalPrice) {
    if (totalPrice <= 0) {
        buyButtonsPanel->SetActive(false);
        if (silverOutlineImage) silverOutlineImage->SetEnabled(false);
        if (modificationChanger) modificationChanger->EnablePreviewButton();
        return;
    }
    totalMoneyPriceText->text = Strings::Score(totalPrice);
    buyButtonsPanel->SetActive(true);
    if (silverOutlineImage) silverOutlineImage->SetEnabled(true);
}

void ModReceiptManager::TryPurchase() {
    // Zero or below; the pop-up is handed the negative number as it is. Nothing is bought on that
    // path, and the basket stays filled until the gold event arrives.
    const int missing = GetTotalBasketPriceWith_UNNNNNN_AvailableCards();
    if (missing < 0) {
        EventManager::ShowPopUp(PopUpType::InsufficientMoney,
                                std::make_shared<PopUpInsufficientArguments>(missing, CurrencyInGame::Paint_Card));
        return;
    }
    if (modificationChanger) modificationChanger->EnablePreviewButton();
    PurchaseItemsInBasket();
}

void ModReceiptManager::PurchaseItemsInBasket() {
    AudioManager::Instance->PurchaseSFX(CurrencyInGame::Paint_Card);
    const int carIndex = GameManager::Instance->currentCarIndex;
    GameProgress& progress = *GameProgress::Instance;
    for (const auto& [mod, row] : modAndReceiptItem_Dict) {
        if (row->_itemPrice > 0) {
            // The cards have to be taken before SaveAsPurchased, which resets the price to 0.
            progress.MoneyChange(-row->_itemPrice, row->selectedModification->currency, CurrencySource::Mod);
            row->SaveAsPurchased();
            if (EventRewardManager* goals = EventRewardManager::Instance.Get()) {
                goals->DailyGoalAction(DailyGoalType::Modification, mod);
            }
        }
        EventManager::ItemPurchased();
    }
    // The bought rows now stand at 0, so this hides them and closes the buy panel before the
    // progress is written.
    ShowOnlyNonpurchasedItems();
    // Buying parts for a car also makes it the selected car.
    progress.allData.selectedCarID = GameProgress::GetCarID(carIndex);
    progress.SaveAllData();
}

void ModReceiptManager::BackButtonAction() {
    AudioManager::Instance->PlayButtonSFX();
    StateMachine_MainMenu& menu = *stateMachine_MainMenu;
    // On the list of kinds, back leaves for the garage, and asks first if the basket holds
    // something. On a kind's own page it only goes up one page and the basket is kept. In other
    // states just the sound plays.
    if (menu.currentState == MainMenuStates::SelectMods) {
        if (!IsBasketEmpty()) {
            PopUpExitWithoutBuying();
        } else {
            GameProgress::Instance->SaveAllData();
            menu.GarageButton_Action();
        }
    } else if (menu.currentState == MainMenuStates::DetailMod) {
        menu.GoToPreviousPage();
    }
}

void ModReceiptManager::PopUpExitWithoutBuying() {
    AskToLeaveWithoutBuying(WhileAlive(this, [this] { ConfirmAndExitWithoutBuyingMods(); }));
}

void ModReceiptManager::EmptyBasket() {
    for (const auto& [mod, row] : modAndReceiptItem_Dict) row->DeleteItemFromBasket();
}

void ModReceiptManager::ConfirmAndExitWithoutBuyingMods() {
    EmptyBasket();
    GameProgress::Instance->SaveAllData();
    // Unbought parts are still fitted at this point, so every kind goes back to its saved
    // selection before the garage is shown.
    if (ModPartsOnCar* parts = GameManager::Instance->modPartsOnCar.Get()) parts->SetSavedModsOnCar();
    if (modificationSelector) modificationSelector->ResetCarsInModButtonLists();
    stateMachine_MainMenu->GarageButton_Action();
    Resources::ReleaseUnused();
}

void ModReceiptManager::EventManager_OnInsufficientCardsArePaidWithGold(bool isItPaid, int goldPaid) {
    // When the player declines, the basket stays as it was, with its negative prices.
    if (!isItPaid) return;
    GameProgress::Instance->MoneyChange(-goldPaid, CurrencyInGame::Gold, CurrencySource::Mod);
    UnavailableCardsArePurchasedWithGold();
}

void ModReceiptManager::UnavailableCardsArePurchasedWithGold() {
    // Turning -5 into 5 marks the row as covered. With no negative price left the shortfall is 0,
    // so TryPurchase goes on to the purchase this time instead of opening the pop-up again.
    for (const auto& [mod, row] : modAndReceiptItem_Dict) row->_itemPrice = std::abs(row->_itemPrice);
    TryPurchase();
}

}  // namespace polvera
