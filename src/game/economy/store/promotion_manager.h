#pragma once

#include <memory>
#include <string>

#include "engine/scene/singleton.h"
#include "game/economy/store/bundle_reward.h"
#include "game/foundation/enums.h"
#include "game/online/remote_config/config_records.h"

namespace polvera {

/// Decides when an offer may be put before the player, and puts each bundle offer before them once.
class PromotionManager : public Singleton<PromotionManager> {
public:
    /// Which of the store's bundles a special day's bundle takes the place of.
    BundleToBeReplacedWithPromotedOne bundleToBeReplaced = BundleToBeReplacedWithPromotedOne::Bundle_2;

    /// False while the loading panel is up.
    bool MayShowPopUps() const { return showPopUpFlag; }
    void PopUpMustWait() { showPopUpFlag = false; }
    void PopUpRewadyToBeShown() { showPopUpFlag = true; }

    /// A store bundle on offer. `discountedItemIndex` is its place in the bundles' tab.
    void CheckForInAppPopup(const std::string& promotionId, std::shared_ptr<const BundleReward> bundleReward,
                            const std::string& discountRate, int discountedItemIndex);
    /// The special day's bundle, once a year.
    void CheckToActivateBundlePromotion();
    /// Offers come only from the special days' table; a promotion asked for by its id starts nothing.
    void SetPromotion(std::string_view /*id*/, bool /*showImmediately*/) {}
    /// Keeps the end of an offer that runs for its hours from now, under `key` in the device store.
    static void SavePromotionWithTime(std::string_view key, const Config_InApp_Value& offer);
    static bool IsBundlePromotionAlreadyActivated(std::string_view key);
    /// Whether the player owns a car of that class.
    static bool HasACarOnThisClass(CarClass carClass);

private:
    void OnCreate() override { std::ignore = KeepAsInstance(); }
    Routine WaitForPopUp(std::string key, std::shared_ptr<const BundleReward> bundleReward, std::string discountRate,
                         int discountedItemIndex, SpecialDays specialDay, std::string header);

    bool showPopUpFlag = false;
};

}  // namespace polvera
