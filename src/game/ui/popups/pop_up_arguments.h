#pragma once

#include <functional>
#include <memory>

#include "game/foundation/enums.h"

// What a popup request carries. An action may be empty; wrap one that uses an object in WhileAlive.
namespace polvera {

class Reward;

struct Base_PopUpEventArgumentsBase {
    virtual ~Base_PopUpEventArgumentsBase() = default;

    std::function<void()> confirmAction;
    std::function<void()> cancelAction;
    /// Asks the popup of this kind to close instead of to show.
    bool closePopUp = false;
};

struct PopUpInsufficientArguments : Base_PopUpEventArgumentsBase {
    PopUpInsufficientArguments(int neededMoney, CurrencyInGame currency)
        : neededMoney(neededMoney), currency(currency) {}

    /// What the balance would have been after paying: negative.
    int neededMoney;
    CurrencyInGame currency;
};

/// Either a reward that is ready, or a type of reward to draw.
struct PopUpClaimRewardMessage : Base_PopUpEventArgumentsBase {
    explicit PopUpClaimRewardMessage(std::shared_ptr<const Reward> reward) : reward(std::move(reward)) {}
    PopUpClaimRewardMessage(RewardTypes rewardType, CurrencySource currencySource)
        : rewardType(rewardType), currencySource(currencySource) {}

    std::shared_ptr<const Reward> reward;
    RewardTypes rewardType = RewardTypes::Money;
    CurrencySource currencySource = CurrencySource::EndGame;
    bool showCancelButton = false;
};

}  // namespace polvera
