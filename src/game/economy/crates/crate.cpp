#include "game/economy/crates/crate.h"

#include "game/economy/rewards/crate_reward.h"
#include "game/foundation/event_manager.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {

std::vector<std::shared_ptr<const Reward>> Crate::OpenGiftPanel() const {
    auto rewards = DrawAndClaimCrate(rewardType, currencySource);
    EventManager::ShowPopUp(PopUpType::RewardClaim, std::make_shared<PopUpClaimRewardMessage>(rewards, rewardType));
    return rewards;
}

}  // namespace polvera
