#pragma once

#include "engine/scene/scene_object.h"

// The buttons that give a reward for an advert. No advert network stands behind them: a press counts as watched.
namespace polvera {

class PopUp_InsufficientTire;

class RewardedAds : public Component {
public:
    void ShowRewardedAd() { GiveReward(); }

protected:
    virtual void GiveReward() = 0;
};

/// Gives one tyre. In the out-of-tyres popup each further advert gives two, until the popup closes.
class RewardedAdsForTire : public RewardedAds {
public:
    /// Empty on the store's button.
    Ref<PopUp_InsufficientTire> popUp_InsufficientTire;

    void WatchVideoForTire();

private:
    void OnDisable() override { anAdIsWatched = false; }
    void GiveReward() override;

    bool anAdIsWatched = false;
};

}  // namespace polvera
