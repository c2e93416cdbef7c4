#pragma once

#include "game/economy/store/bundle_reward.h"
#include "game/economy/store/in_app_item.h"

namespace polvera {

/// A car with all its tunes and a set of modifications, and currencies the first time it is bought.
class InAppItemBundle : public InAppItem_BASE {
public:
    /// Its name is the key of the bought flag.
    CarBundleReward_SO inAppItems;
    Ref<Label> carClassText, discountRateText, carClassInfoText, totalCardCountText, carCardInfoCount, goldText,
        moneyText, oldPrice;
    /// Says that the bundle removes adverts.
    Ref<SceneObject> removeADs;
    /// Empty unless an offer names it.
    std::string discountRate;
    int boughtCarIndex = -1;

    void SetItemInfo() override;
    void InitiliazeInAppItem(std::string labelText, int productIndex, bool removesAds) override;
    void ActionAfterItemIsBought(std::string_view sourceId) override;

    bool IsBought() const;
};

}  // namespace polvera
