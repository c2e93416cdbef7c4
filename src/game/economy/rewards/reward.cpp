/*
 * Holds what rewards have in common: reading a prize from data, showing it and booking it. The
 * reward type is the key to the shared table in GameConstants, which supplies currency, pictures
 * and name. ClaimReward runs the animation step and then books the amount through GameProgress,
 * without saving to disk itself.
 */
#include "game/economy/rewards/reward.h"

#include "engine/core/data_node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {

CurrencyInGame Reward::GetCurrency() const {
    return GameConstants::Instance->rewardTypeDict.at(rewardType).currency;
}

void Reward::ClaimReward() const {
    DoAnimation();
    SaveRewardToInventory();
}

void Reward::SaveRewardToInventory() const {
    // The source and its id go along with the amount; a subclass such as CrateReward supplies its
    // own id.
    GameProgress::Instance->MoneyChange(amount, GetCurrency(), currencySource, SourceID());
}

// A null target is skipped, so a caller passes only the parts it shows; the daily button leaves
// out icon and name.
void Reward::SetRewardProperties(Image* rewardImage, Label* amountText, Image* currencyIcon, Label* rewardName) const {
    const RewardInfo& info = GameConstants::Instance->rewardTypeDict.at(rewardType);
    if (rewardImage) rewardImage->sprite = info.bigImage;
    // One crate needs no number under its picture.
    if (amountText) amountText->text = IsRewardACrate() && amount == 1 ? std::string() : Strings::Score(amount);
    if (currencyIcon) currencyIcon->sprite = info.smallIcon;
    if (rewardName) rewardName->text = Localized(info.name);
}

void Reward::ReadPrize(const DataNode& prize) {
    const auto entries = prize.As<std::map<RewardTypes, int>>();
    // The size is tested first, so an empty map is never dereferenced. Two prizes in one entry, or
    // an amount of 0, fail as well.
    if (entries.size() != 1 || entries.begin()->second <= 0) prize.Fail("expected one prize, such as {\"Gold\": 5}");
    std::tie(rewardType, amount) = *entries.begin();
    if (rewardType == RewardTypes::NA) prize.Fail("is no type of reward");
}

void SeasonCompleteReward::DoAnimation() const {
    // The popup gets its own shared copy, so it doesn't depend on how long this object lives.
    const auto reward = std::make_shared<SeasonCompleteReward>(*this);
    EventManager::ShowPopUp(PopUpType::RewardClaim, std::make_shared<PopUpClaimRewardMessage>(reward));
}

}  // namespace polvera
