/*
 * Turns a car bundle into label texts and, once it is paid for, into changes of the player's
 * progress. SetItemInfo settles which reward the item holds and finds its car; the purchase step
 * then grants from that same reward and car index, so SetItemInfo has to run first. The bought
 * flag is kept under the bundle's own name and decides whether the currencies are granted again.
 */
#include "game/economy/store/in_app_item_bundle.h"

#include <stdexcept>

#include "engine/core/enum_names.h"
#include "game/economy/store/promotion_manager.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"
#include "game/online/live_ops_manager.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {

namespace {

/// -1 for a car that the game does not have; the progress's look-up would answer with the first car.
int CarIndexOf(int carID) {
    const int index = GameProgress::GetCarIndex(carID);
    const std::vector<Car_SO>& cars = Database::Instance->allCars;
    // The size is tested first, so an empty table gives -1 and cars[0] is not read.
    return index < int(cars.size()) && cars[index].Id() == carID ? index : -1;
}

}  // namespace

bool InAppItemBundle::IsBought() const {
    return SaveManager::LoadBoughtBundle(inAppItems.name);
}

void InAppItemBundle::SetItemInfo() {
    // On a special day its own bundle may stand in for one of the store's.
    const LiveOpsManager* liveOps = LiveOpsManager::Instance.Get();
    const PromotionManager* promotions = PromotionManager::Instance.Get();
    if (liveOps && promotions && liveOps->IsThereAnyActiveSpecialDay() &&
        inAppItems.name == EnumName(promotions->bundleToBeReplaced)) {
        // Only the reward is swapped and the name stays, so the bought flag is still the store
        // bundle's. A day without a bundle leaves the reward as it was.
        if (auto special = CarBundleReward_SO::ForSpecialDay(liveOps->CurrentSpecialDay())) {
            inAppItems.bundleReward = std::move(special);
        }
    }
    // Taken after the swap, since replacing the pointer may free the reward it held before.
    const BundleReward& bundle = *inAppItems.bundleReward;
    if (removeADs) removeADs->SetActive(bundle.isRemoveAds);
    // Kept for ActionAfterItemIsBought, which refuses to deliver while it is negative.
    boughtCarIndex = CarIndexOf(bundle.carID);
    if (boughtCarIndex >= 0) {
        const std::string letter(EnumName(Database::Instance->allCars.at(boughtCarIndex).carProperties.carClass));
        if (carClassText) carClassText->text = letter;
        if (carClassInfoText) {
            carClassInfoText->text = "+ " + Strings::ReplaceAll(Localized("Modified_Class_XX_Car"), "XXX", letter);
        }
    }
    if (carCardInfoCount) {
        carCardInfoCount->text =
            "(" + Strings::ReplaceAll(Localized("@@_EACH_CARD"), "@@", std::to_string(bundle.CardsOfEachKind())) + ")";
    }
    // Whatever is neither gold nor money counts as cards: entries of 10 and 5 in two other
    // currencies make 15.
    int cards = 0;
    for (const ValueAndCurrency& entry : bundle.valuesAndCurrencies) {
        if (entry.currency == CurrencyInGame::Gold) {
            if (goldText) goldText->text = "+ " + Strings::Score(entry.value);
        } else if (entry.currency == CurrencyInGame::Money) {
            if (moneyText) moneyText->text = "+ " + Strings::Score(entry.value);
        } else {
            cards += entry.value;
        }
    }
    if (totalCardCountText) totalCardCountText->text = "+ " + Strings::Score(cards);
}

// discountRate has to be set before this call. The old price is only a placeholder here, and
// InAppManager writes the row's price over it afterwards.
void InAppItemBundle::InitiliazeInAppItem(std::string labelText, int productIndex, bool removesAds) {
    InAppItem_BASE::InitiliazeInAppItem(std::move(labelText), productIndex, removesAds);
    if (discountRateText) discountRateText->text = discountRate;
    if (oldPrice) oldPrice->text = "0";
}

void InAppItemBundle::ActionAfterItemIsBought(std::string_view sourceId) {
    const BundleReward& bundle = *inAppItems.bundleReward;
    GameProgress& progress = *GameProgress::Instance;
    // Thrown before anything is changed. The throw further down comes after some changes, and
    // ProcessPurchase undoes those by restoring its copy of the progress.
    if (boughtCarIndex < 0) throw std::out_of_range(fmt::format("no car has the id {}", bundle.carID));
    // One index serves both the progress's cars and the database's, so the two lists must keep the
    // same order.
    CarJson& car = progress.allData.cars.at(boughtCarIndex);
    car.idAndStatusJson.status = LockStatus::Purchased;
    for (auto& [type, tune] : car.tunes) tune.status = LockStatus::Purchased;
    for (const auto& [kind, id] : bundle.mods) {
        const auto mods = car.mods.find(kind);
        // A kind that the car's record does not hold is passed over and does not fail the grant.
        if (mods == car.mods.end()) continue;
        // The look-up answers with the first for an id that the car does not have.
        const int index = GameProgress::GetModIndex(boughtCarIndex, kind, id);
        const auto& list = Database::Instance->allCars.at(boughtCarIndex).GetModificationListForSelectedMod(kind);
        if (index >= int(list.size()) || list[index]->Id() != id) {
            throw std::out_of_range(fmt::format("the car has no {} {}", EnumName(kind), id));
        }
        mods->second.selectedModId = id;
        mods->second.idAndStatusList.at(index).status = LockStatus::Purchased;
    }
    progress.allData.selectedCarID = bundle.carID;
    // Must be asked before SaveBoughtBundle below, or the first purchase would already count as a
    // repeat and bring no currencies.
    if (!IsBought()) {
        for (const ValueAndCurrency& entry : bundle.valuesAndCurrencies) {
            if (entry.value != 0) progress.MoneyChange(entry.value, entry.currency, CurrencySource::InApp, sourceId);
        }
    }
    if (bundle.isRemoveAds) progress.SetAds(1);
    progress.SaveAllData();
    // The flag is not part of allData and a restored copy would not clear it, so it is set only
    // after the checks that can throw.
    SaveManager::SaveBoughtBundle(inAppItems.name, true);
    EventManager::ShowPopUp(PopUpType::RewardMessage,
                            std::make_shared<PopUpRewardMessage>(
                                bundle.CarSprite(), Localized("You_have_bought_XX", Localized(bundle.rewardInfoKey)),
                                Color(0, 0, 0, 1), bundle.carID));
}

}  // namespace polvera
