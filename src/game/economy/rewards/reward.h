#pragma once

#include <string>

#include "game/foundation/enums.h"

namespace polvera {

class DataNode;
class Image;
class Label;

/// A prize that books itself into the player's balances. The caller saves.
class Reward {
public:
    virtual ~Reward() = default;

    RewardTypes rewardType = RewardTypes::Money;
    CurrencySource currencySource = CurrencySource::EndGame;
    int amount = 0;

    virtual std::string SourceID() const = 0;
    virtual void DoAnimation() const {}

    CurrencyInGame GetCurrency() const;
    void ClaimReward() const;
    void SaveRewardToInventory() const;
    bool IsRewardACrate() const {
        return rewardType == RewardTypes::Amateur_Crate || rewardType == RewardTypes::Pro_Crate;
    }
    bool IsReward_a_Reward() const { return !IsRewardACrate(); }
    /// Shows the reward on whichever of these are not null.
    void SetRewardProperties(Image* rewardImage, Label* amountText, Image* currencyIcon, Label* rewardName) const;

    /// From {"Gold": 5}.
    void ReadPrize(const DataNode& prize);

protected:
    explicit Reward(CurrencySource currencySource) : currencySource(currencySource) {}
    Reward(const Reward&) = default;
    Reward& operator=(const Reward&) = default;
};

class ChallangeReward : public Reward {
public:
    ChallangeReward() : Reward(CurrencySource::EndGame) {}

    std::string SourceID() const override { return "ChallangeReward"; }
    void SetAmount(int value) { amount = value; }
};

/// A day of the daily-reward calendar.
class DailyReward : public Reward {
public:
    DailyReward() : Reward(CurrencySource::Daily_Reward) {}

    int day = 1;

    std::string SourceID() const override { return "Day_" + std::to_string(day); }
    /// The calendar's week of a day, from 1.
    static int GetWeek(int day) { return (day - 1) / 7 + 1; }
};

/// One daily goal's reward.
class DailyGoalReward : public Reward {
public:
    DailyGoalReward() : Reward(CurrencySource::Daily_Goal) {}

    int goalIndex = 0;

    std::string SourceID() const override { return "GoalIndex_" + std::to_string(goalIndex); }
};

class SeasonCompleteReward : public Reward {
public:
    SeasonCompleteReward() : Reward(CurrencySource::Season_Complete) {}

    int seasonIndex = 0;

    std::string SourceID() const override { return "Season_" + std::to_string(seasonIndex); }
    /// Asks for the reward popup.
    void DoAnimation() const override;
};

}  // namespace polvera
