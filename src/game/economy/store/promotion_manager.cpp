/*
 * Puts bundle offers before the player, each key once. One entry point takes a discounted store
 * bundle and the other a special day's bundle; both stop if their key is already marked and
 * otherwise start the same routine. That routine marks the key, waits until the game can show a
 * pop-up and then sends the request. The flag it waits on starts out false, so nothing appears
 * until PopUpRewadyToBeShown has been called.
 */
#include "game/economy/store/promotion_manager.h"

#include "engine/core/enum_names.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/unbiased_timer.h"
#include "game/online/live_ops_manager.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "platform/clocks.h"
#include "platform/stores.h"

namespace polvera {

void PromotionManager::CheckForInAppPopup(const std::string& promotionId,
                                          std::shared_ptr<const BundleReward> bundleReward,
                                          const std::string& discountRate, int discountedItemIndex) {
    if (SaveManager::IsBundlePopupShown(promotionId)) return;
    StartRoutine(WaitForPopUp(promotionId, std::move(bundleReward), discountRate, discountedItemIndex,
                              SpecialDays::EveryDay, {}));
}

void PromotionManager::CheckToActivateBundlePromotion() {
    const LiveOpsManager* liveOps = LiveOpsManager::Instance.Get();
    if (!liveOps || !liveOps->IsThereAnyActiveSpecialDay()) return;
    const SpecialDays day = liveOps->CurrentSpecialDay();
    // The year is part of the key, so the same day can bring its offer again next year.
    const std::string key = std::string(EnumName(day)) + std::to_string(liveOps->ActiveYear());
    if (SaveManager::IsBundlePopupShown(key)) return;
    std::shared_ptr<const BundleReward> bundle = CarBundleReward_SO::ForSpecialDay(day);
    // The key is still unmarked here, so a day without a bundle does not use up its one showing.
    if (!bundle) return;
    // There is no discounted store item behind this offer, hence the empty rate and the index of
    // -1.
    StartRoutine(WaitForPopUp(key, std::move(bundle), {}, -1, day, "SPECIAL_OFFER"));
}

void PromotionManager::SavePromotionWithTime(std::string_view key, const Config_InApp_Value& offer) {
    // offerTime is in hours: 24 becomes 86400 seconds from now.
    UnbiasedTimer::WriteTimestamp(key, Clocks::TrustedNow().AddSeconds(offer.offerTime * 3600.0));
}

bool PromotionManager::IsBundlePromotionAlreadyActivated(std::string_view key) {
    // Tells only that an end was once saved, not whether the offer still runs.
    return DeviceStore().Has(key);
}

bool PromotionManager::HasACarOnThisClass(CarClass carClass) {
    const std::vector<CarJson>& cars = GameProgress::Instance->allData.cars;
    const std::vector<Car_SO>& table = Database::Instance->allCars;
    // Both lists are read by the same index, and the loop ends with the shorter, so a car without
    // a progress record counts as not owned.
    for (std::size_t i = 0; i < table.size() && i < cars.size(); ++i) {
        if (table[i].carProperties.carClass == carClass && cars[i].idAndStatusJson.status == LockStatus::Purchased)
            return true;
    }
    return false;
}

// The strings are taken by value because the routine outlives the call that starts it; references
// to the caller's strings could dangle after the first wait.
Routine PromotionManager::WaitForPopUp(std::string key, std::shared_ptr<const BundleReward> bundleReward,
                                       std::string discountRate, int discountedItemIndex, SpecialDays specialDay,
                                       std::string header) {
    // Marked at once, so that an offer comes up once even if the game closes before it shows.
    SaveManager::SaveBundlePopupShownStatus(key, {});
    while (!showPopUpFlag || GameManager::Instance->isTutorialOn) co_yield NextFrame;
    while (!showPopUpFlag || !GameManager::IsMenuScene()) co_yield NextFrame;
    // Reached only in a menu scene with the flag up.
    auto request = std::make_shared<PopUpBundlePromotionMessage>();
    request->bundleReward = std::move(bundleReward);
    request->header = std::move(header);
    request->discountAmount = std::move(discountRate);
    request->discountedItemIndex = discountedItemIndex;
    request->specialDays = specialDay;
    EventManager::ShowPopUp(PopUpType::BundlePromotion, request);
}

}  // namespace polvera
