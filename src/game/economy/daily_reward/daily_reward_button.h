#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/rewards/reward.h"

namespace polvera {

class DailyRewardTimer;

/// A day of the calendar: claimed, claimable, still to come, or hidden while it is in a later week.
class DailyRewardButton : public Component {
public:
    /// A `day` of 0 is taken from the button's place among its siblings.
    DailyReward dailyReward;
    Ref<Label> dayText_UI, amountText_UI;
    Ref<Image> rewardImage_UI;
    Ref<SceneObject> unclaimedPanel, unknownPanel, claimedPanel, badge;
    Ref<Button> button;
    bool buttonIsSetForTheFirstTime = false;
    SpritePtr blackBack, todaysBack, blueBack;
    Ref<Image> backImage;

    /// The button's press.
    void ClaimDailyReward();
    void InitOnEnable();
    void HandleButtonType();
    bool IsNextWeeksButton() const;
    bool isThisClaimDay() const;
    DailyRewardTimer& GetDailyRewardTimer();

private:
    static int LastClaimedDay();

    Ref<DailyRewardTimer> dailyRewardTimer;
};

}  // namespace polvera
