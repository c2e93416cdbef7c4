/*
 * Turns the crate table into weighted lists and draws rewards from them. RegisterAll has to run
 * before a crate is opened, because DrawAndClaimCrate finds its list in the resource store by the
 * address built from crate type and source. Each drawn reward is booked at once, and the caller
 * gets copies of what was paid.
 */
#include "game/economy/rewards/crate_reward.h"

#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/strings.h"

namespace polvera {
namespace {

constexpr char kListFolder[] = "Crate_Reward_Lists/";

CrateReward_SO ReadEntry(const DataNode& row) {
    CrateReward_SO entry;
    CrateReward& reward = entry.crateReward;
    reward.ReadPrize(row["prize"]);
    reward.probability = row["weight"].As<int>();
    // A weight of 0 is allowed: the draw passes over such an entry unless it falls through to the
    // end of the list.
    if (reward.probability < 0) row["weight"].Fail("a weight is 0 or more");
    reward.currencySource = row.Get("source", CurrencySource::Crate_Room);
    // Must follow ReadPrize, which sets rewardType. SourceID turns this value into the name that
    // is booked with the reward.
    reward.sourceIDType = reward.rewardType;
    return entry;
}

}  // namespace

std::string CrateReward::SourceID() const {
    return std::string(EnumName(sourceIDType));
}

void CrateReward_List_SO::RegisterAll() {
    const DataNode table = Assets::ReadData("tables/crate_rewards.json");
    for (const auto& [name, rows] : table.Members()) {
        CrateReward_List_SO list;
        for (const DataNode& row : rows.Items()) list.crateRewardList.push_back(ReadEntry(row));
        if (list.crateRewardList.empty()) rows.Fail("a list needs an entry");
        // The lambda holds its own copy of the list, since the local one ends with this pass of
        // the loop.
        Resources::Register<CrateReward_List_SO>(kListFolder + name, [list] { return list; });
    }
}

int CrateReward_List_SO::GetRandomGiftIndexes(float u) const {
    float sum = 0;
    for (const CrateReward_SO& entry : crateRewardList) sum += float(entry.crateReward.probability);
    // Scales u to the total weight, then walks the list taking off each weight. With weights 50,
    // 30 and 20 and u = 0.6, r is 60: not below 50, so 10 remains, which is below 30, giving index
    // 1.
    float r = sum * u;
    for (int i = 0; const CrateReward_SO& entry : crateRewardList) {
        const float weight = float(entry.crateReward.probability);
        if (r < weight) return i;
        r -= weight;
        ++i;
    }
    // Reached when u is 1, when rounding leaves a remainder, or when all weights are 0. An empty
    // list gives -1, so callers must rule that out first.
    return int(crateRewardList.size()) - 1;
}

int CrateReward_List_SO::GetRandomGiftIndexes() const {
    return GetRandomGiftIndexes(Random::Shared().Value());
}

std::vector<std::shared_ptr<const Reward>> CrateReward_List_SO::GetRandomRewardsAndClaimThem(int howManyRewards) const {
    std::vector<std::shared_ptr<const Reward>> rewards;
    // Without this the index of -1 would become a huge unsigned value and at() would throw.
    if (crateRewardList.empty()) return rewards;
    for (int i = 0; i < howManyRewards; ++i) {
        const CrateReward& drawn = crateRewardList.at(std::size_t(GetRandomGiftIndexes())).crateReward;
        drawn.ClaimReward();
        rewards.push_back(std::make_shared<CrateReward>(drawn));
    }
    return rewards;
}

// Only the two crate types have lists. Crates from the crate room and from free rewards share one
// list per type, while end-of-game and daily crates have their own.
std::optional<std::string> GetResourceAddressForCrate(RewardTypes rewardType, CurrencySource currencySource) {
    const bool isPro = rewardType == RewardTypes::Pro_Crate;
    if (!isPro && rewardType != RewardTypes::Amateur_Crate) return std::nullopt;
    switch (currencySource) {
        case CurrencySource::EndGame:
            return isPro ? Strings::endGame_Pro_Crate_Reward_List : Strings::endGame_Amateur_Crate_Reward_List;
        case CurrencySource::Daily_Reward:
            return isPro ? Strings::dailyReward_Pro_Crate_Reward_List : Strings::dailyReward_Amateur_Crate_Reward_List;
        case CurrencySource::Crate_Room:
        case CurrencySource::FreeRewards:
            return isPro ? Strings::pro_Crate_Reward_List : Strings::amateur_Crate_Reward_List;
        default: return std::nullopt;
    }
}

std::vector<std::shared_ptr<const Reward>> DrawAndClaimCrate(RewardTypes rewardType, CurrencySource currencySource) {
    std::optional<std::string> address = GetResourceAddressForCrate(rewardType, currencySource);
    // Replaces the address whatever the source, so in the tutorial an amateur crate has a list
    // even where its source has none. Pro crates keep theirs.
    if (rewardType == RewardTypes::Amateur_Crate && GameManager::Instance && GameManager::Instance->isTutorialOn) {
        address = Strings::tutorial_amateur_Crate_Reward_List;
    }
    const auto list = address ? Resources::TryLoad<const CrateReward_List_SO>(*address) : nullptr;
    if (!list) return {};
    // The same count serves both crate types, despite the constant's name.
    return list->GetRandomRewardsAndClaimThem(GameConstants::giftCountInAmateurCrate);
}

}  // namespace polvera
