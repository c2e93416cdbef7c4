/*
 * Matches the store's rows with the offers that run on them, and delivers what is bought.
 * CheckForDiscount joins the configured offer with its saved end time, and
 * CheckDiscountsAndGetInAppItem turns the result into the row or one of its variants. Both the
 * first-frame set-up and ProcessPurchase go through that choice, so the grant follows the same
 * rule as the display. A purchase is all or nothing for the progress data: a grant that throws is
 * rolled back. The listener at the end keeps a buy button locked until its product's name is found
 * in the table.
 */
#include "game/economy/store/in_app_manager.h"

#include <cmath>

#include "game/car/audio/audio_manager.h"
#include "game/economy/store/in_app_item.h"
#include "game/economy/store/in_app_item_bundle.h"
#include "game/economy/store/promotion_manager.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/debug.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/ui/popups/pop_up.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "platform/clocks.h"

namespace polvera {
namespace {

// Built from the row's name, not the variant's. The set-up hands this key to the item when the
// offer starts and CheckForDiscount reads the end time under it, so both must use the same name.
std::string OfferSaveName(std::string_view productName) {
    return "InAppOffer_" + std::string(productName);
}

/// Its place among the items that its list shows.
int ShownPlace(const SceneObject& item) {
    // Hidden siblings do not count: at sibling index 4, with two of the four before it hidden, the
    // place is 2.
    int place = 0;
    for (int i = 0; i < item.SiblingIndex(); ++i) place += item.Parent()->Child(i).IsActiveSelf() ? 1 : 0;
    return place;
}

}  // namespace

void InAppManager::OnFirstFrame() {
    for (const InAppProducts& row : allProducts) row.button->SetItemInfo();
    for (int i = 0; i < int(allProducts.size()); ++i) {
        const InAppProducts& row = allProducts[i];
        // The choice is a reference into the table, and the comparisons by address below tell a
        // variant from the row itself. A copy of the row would break them.
        const InAppProducts& chosen = CheckDiscountsAndGetInAppItem(row, i);
        // At most one variant stays visible; with no offer running, all of them are hidden.
        for (const InAppProducts& tier : row.tiers) tier.button->object.SetActive(&tier == &chosen);
        if (&chosen == &row) {
            row.button->InitiliazeInAppItem("1", i, row.isRemovesAds);
            continue;
        }
        // A running offer: its variant takes the row's place in the list, with the offer's countdown.
        row.button->object.SetActive(false);
        InAppItem_BASE& item = *chosen.button;
        auto* bundle = dynamic_cast<InAppItemBundle*>(&item);
        // The rate goes in before the item is initialised, because that is when the bundle writes
        // it to its label.
        if (bundle) bundle->discountRate = DiscountRate(row.button->costPrize, item.costPrize);
        item.SetItemInfo();
        item.InitiliazeInAppItem("1", i, chosen.isRemovesAds);
        // Comes after InitiliazeInAppItem, which sets this label to 0.
        if (bundle && bundle->oldPrice) bundle->oldPrice->text = std::to_string(row.button->costPrize);
        const std::optional<Config_InApp_Value> offer = CheckForDiscount(i);
        item.ActivateLimitedTimeOffer(OfferSaveName(row._name), *offer);
        // The pop-up is remembered under the variant's name, while the bought check uses the
        // row's. The place is counted now that the row is hidden and its variant shown, so it
        // matches what the player sees.
        if (bundle && ShouldShowPopUp(i, row._name) && PromotionManager::Instance) {
            PromotionManager::Instance->CheckForInAppPopup(chosen._name, bundle->inAppItems.bundleReward,
                                                           bundle->discountRate, ShownPlace(item.object));
        }
    }
    if (auto* calculator = object.Find<InAppPercentageCalculator>()) calculator->SetPercentage();
    if (PromotionManager::Instance) PromotionManager::Instance->CheckToActivateBundlePromotion();
}

std::optional<Config_InApp_Value> InAppManager::CheckForDiscount(int index) const {
    const std::string& name = allProducts.at(index)._name;
    std::optional<Config_InApp_Value> offer = RemoteConfig::Get().InAppOffer(name);
    // An offer without hours has no end, so the clock is not asked.
    if (!offer || offer->offerTime <= 0) return offer;
    // An offer runs for its hours from the first time the store showed it, and then it is over.
    const DateTime end = UnbiasedTimerGetter::ReadTimestamp(OfferSaveName(name), DateTime());
    // A default time means that no end has been written yet, so the offer is still open. An offer
    // of 24 hours is over exactly 24 hours after its end was saved, not a moment later.
    if (end != DateTime() && end <= Clocks::TrustedNow()) return std::nullopt;
    return offer;
}

const InAppProducts& InAppManager::CheckDiscountsAndGetInAppItem(const InAppProducts& row, int index) const {
    const std::optional<Config_InApp_Value> offer = CheckForDiscount(index);
    if (!offer) return row;
    const int tier = offer->discountTier;
    // Tiers count from 1: tier 1 is tiers[0]. Tier 0, or tier 3 of a row with two variants, falls
    // back to the row.
    return tier > 0 && tier <= int(row.tiers.size()) ? row.tiers[tier - 1] : row;
}

// False without an offer, for an offer kept for special days, during the tutorial and once the
// bundle has been bought.
bool InAppManager::ShouldShowPopUp(int index, std::string_view baseName) const {
    const std::optional<Config_InApp_Value> offer = CheckForDiscount(index);
    if (!offer || offer->GetPromotionType() == BundlePromotionTypes::ShowWhenSpecialDayActive) return false;
    return !GameManager::Instance->isTutorialOn && !SaveManager::LoadBoughtBundle(baseName);
}

std::string InAppManager::DiscountRate(int fullPrice, int discountedPrice) {
    // Empty when nothing is saved, which also keeps a full price of 0 out of the division.
    if (fullPrice <= 0 || discountedPrice >= fullPrice) return {};
    // From 300 to 200 this is 100.0 * 100 / 300 = 33.3, so the text is "-33%". The 100.0 keeps the
    // division from dropping the fraction before it is rounded.
    const int percent = int(std::lround(100.0 * (fullPrice - discountedPrice) / fullPrice));
    return "-" + std::to_string(percent) + "%";
}

// A variant's name answers with its row's index, the number that the buying methods take.
int InAppManager::indexOfReturningId(std::string_view id) const {
    for (int i = 0; i < int(allProducts.size()); ++i) {
        if (allProducts[i]._name == id) return i;
        for (const InAppProducts& tier : allProducts[i].tiers) {
            if (tier._name == id) return i;
        }
    }
    return -1;
}

// The tier argument is ignored, because the running offer decides on the variant.
bool InAppManager::BuyConsumable(int productIndex, int) {
    // The grant goes to the item on show, which is the offer's variant while an offer runs.
    if (productIndex < 0 || productIndex >= int(allProducts.size()) || allProducts[productIndex]._name.empty()) {
        return false;
    }
    return ProcessPurchase(productIndex);
}

bool InAppManager::BuyNonConsumable(int productIndex, int) {
    // The range is tested before the call, since ProcessPurchase would throw on an index past the
    // end.
    return productIndex >= 0 && productIndex < int(allProducts.size()) && ProcessPurchase(productIndex);
}

void InAppManager::ErrorMessage(int error) {
    const char* key = error == 3 ? "PAYMENT_DECLINED" : error == 2 ? "DUPLICATE_TRANSACTION" : "SOMETHING_WENT_WRONG";
    EventManager::ShowPopUp(PopUpType::InfoMessage,
                            std::make_shared<PopUpInfoMessage>(Localized(key), Localized("OOPS")));
}

void InAppManager::CloseInitPopup() {
    SceneObject* canvas = FindWithTag("MenuCanvas2D");
    SceneObject* panel = canvas ? canvas->FindChild("PopUp Panels/Info Message Panel") : nullptr;
    // A missing canvas, panel or pop-up each ends this quietly.
    if (auto* popUp = panel ? panel->Find<PopUpClass>() : nullptr) popUp->ClosePopUp();
}

void InAppInitControl::ShowInitMessage() {
    EventManager::ShowPopUp(PopUpType::InfoMessage, std::make_shared<PopUpInfoMessage>(Localized("INIT_STORE"), ""));
}

void InAppItemListener::OnEnable() {
    if (SceneObject* canvas = FindWithTag("MenuCanvas2D")) {
        if (SceneObject* parent = canvas->FindChild("InAppPanelParent")) inAppManager = parent->Find<InAppManager>();
    }
    selectedItemPrice = Localized("LOADING");
    if (tartgetText) tartgetText->text = selectedItemPrice;
    if (button) button->interactable = false;
    // OnDisable stops this routine, so each enabling starts a fresh wait with the button locked.
    StartRoutine(WaitForProduct());
}

bool InAppItemListener::IsProductKnown() {
    if (!inAppManager) {
        if (SceneObject* canvas = FindWithTag("MenuCanvas2D")) {
            if (SceneObject* parent = canvas->FindChild("InAppPanelParent"))
                inAppManager = parent->Find<InAppManager>();
        }
        // Even when the manager has just been found the answer is no; the table is searched on the
        // next physics step.
        return false;
    }
    return inAppManager->indexOfReturningId(inAppItemKey) != -1;
}

Routine InAppItemListener::WaitForProduct() {
    float waited = 0;
    while (!IsProductKnown()) {
        // Tested after the look-up, so a product that is already known costs no wait. The default
        // limit of 5 s is about 250 steps of 0.02 s.
        if (waited >= timeOutLimit) {
            selectedItemPrice = Localized("NOT_AVAILABLE");
            break;
        }
        co_yield NextPhysicsStep;
        waited += 0.02f;  // s, a physics step
    }
    // Reached both when the product is found and when time runs out, so the button is released
    // either way. After a time-out InitData is skipped and the text stays at not available.
    if (button) button->interactable = true;
    if (tartgetText) tartgetText->text = selectedItemPrice;
    // A known product shows its price again.
    if (auto* item = object.FindInParents<InAppItem_BASE>(); item && waited < timeOutLimit) item->InitData();
}

bool InAppManager::ProcessPurchase(int productIndex) {
    // A message that carries closePopUp takes the waiting message away. It is sent first, so that
    // every outcome below starts from a closed one.
    auto close = std::make_shared<PopUpInfoMessage>("", "");
    close->hideButtons = true;
    close->closePopUp = true;
    EventManager::ShowPopUp(PopUpType::InfoMessage, close);
    if (productIndex == -1) return false;

    const InAppProducts& row = CheckDiscountsAndGetInAppItem(allProducts.at(productIndex), productIndex);
    GameProgress& progress = *GameProgress::Instance;
    // A full copy, because a grant may change cars, mods and balances before it throws.
    const AllData before = progress.allData;
    try {
        row.button->ActionAfterItemIsBought(row._name);
    } catch (const std::exception& failure) {
        // Nothing of a grant that broke off is kept, and the caller gives the price back.
        progress.allData = before;
        // The grant may have saved part of its changes already, so the restored state is written
        // over them.
        progress.SaveAllData();
        TDebug::LogWarning(fmt::format("The store could not deliver {}: {}", row._name, failure.what()), true);
        EventManager::ShowPopUp(PopUpType::InfoMessage, std::make_shared<PopUpInfoMessage>(
                                                            Localized("PURCHASE_NOT_DELIVERED"), Localized("OOPS")));
        return false;
    }
    // From here on the grant stands: this is outside the try, and nothing below takes it back.
    AudioManager::Instance->PlayClaimButtonSFX();
    if (SceneObject* canvas = FindWithTag("MenuCanvas2D")) {
        if (auto* menu = canvas->Find<StateMachine_MainMenu>()) menu->InAppClose();
    }
    progress.SaveAllData();
    return true;
}

void InAppPercentageCalculator::SetPercentage() {
    if (!inAppManager) inAppManager = object.Find<InAppManager>();
    if (!inAppManager) return;
    for (const InAppProducts& row : inAppManager->AllProducts()) {
        for (const InAppItemCategory category : inAppTypesToCalculatePercentage) {
            if (category != row.category) continue;
            // Items of another type, such as bundles, are passed over even when their category is
            // listed.
            if (auto* item = dynamic_cast<InAppItem*>(row.button.Get())) item->SetMoreValue();
        }
    }
}

}  // namespace polvera
