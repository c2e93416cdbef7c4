#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/rewards/reward.h"

namespace polvera {

/// One entry of a crate's list: what it pays and how likely it is.
class CrateReward : public Reward {
public:
    CrateReward() : Reward(CurrencySource::Crate_Room) {}

    /// The entry's weight in its list; 0 or more.
    int probability = 0;
    /// Its name is the entry's source id.
    RewardTypes sourceIDType = RewardTypes::Money;

    std::string SourceID() const override;
};

struct CrateReward_SO {
    CrateReward crateReward;
};

/// A weighted list of rewards, drawn from with replacement. The lists live in the resource store under
/// "Crate_Reward_Lists/", from assets/tables/crate_rewards.json.
struct CrateReward_List_SO {
    /// Puts every list of the table into the resource store.
    static void RegisterAll();

    std::vector<CrateReward_SO> crateRewardList;

    /// `u` is in 0..1: the entry it falls on, by weight, or the last when it lies past them all.
    int GetRandomGiftIndexes(float u) const;
    /// With the run's random source.
    int GetRandomGiftIndexes() const;
    /// Draws and books each at once. None from an empty list. The caller saves.
    std::vector<std::shared_ptr<const Reward>> GetRandomRewardsAndClaimThem(int howManyRewards) const;
};

/// The list that a crate of this type, won this way, draws from; none for a way that has no list.
std::optional<std::string> GetResourceAddressForCrate(RewardTypes rewardType, CurrencySource currencySource);

/// A crate's three rewards, drawn from its list (the tutorial's for an amateur crate while the tutorial runs) and
/// booked. None when it has no list. The caller saves.
std::vector<std::shared_ptr<const Reward>> DrawAndClaimCrate(RewardTypes rewardType, CurrencySource currencySource);

}  // namespace polvera
