/*
 * Draws and books a crate's rewards while building the popup's message, so the booking is finished
 * before the popup is asked for.
 */
#include "game/economy/crates/crate.h"

#include "game/economy/rewards/crate_reward.h"
#include "game/foundation/event_manager.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {

void Crate::OpenGiftPanel() const {
    EventManager::ShowPopUp(PopUpType::RewardClaim, std::make_shared<PopUpClaimRewardMessage>(
                                                        DrawAndClaimCrate(rewardType, currencySource), rewardType));
}

}  // namespace polvera
