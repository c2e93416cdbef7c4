#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/sprite.h"
#include "game/foundation/enums.h"

// What a popup request carries. An action may be empty; wrap one that uses an object in WhileAlive.
namespace polvera {

class BundleReward;
class Reward;

struct Base_PopUpEventArgumentsBase {
    virtual ~Base_PopUpEventArgumentsBase() = default;

    std::function<void()> confirmAction;
    std::function<void()> cancelAction;
    /// Asks the popup of this kind to close instead of to show.
    bool closePopUp = false;
};

/// A question to answer with yes or no. Texts are shown as given, here and below.
struct PopUpBasicArguments : Base_PopUpEventArgumentsBase {
    explicit PopUpBasicArguments(std::string message, std::function<void()> onConfirm = {})
        : message(std::move(message)) {
        confirmAction = std::move(onConfirm);
    }

    std::string message;
};

struct PopUpInfoMessage : Base_PopUpEventArgumentsBase {
    PopUpInfoMessage(std::string message, std::string header)
        : message(std::move(message)), header(std::move(header)) {}

    std::string message, header;
    /// "OK" when empty.
    std::string confirmButtonText;
    /// Leaves only the cross in the corner.
    bool hideButtons = false;
    bool showCancelButton = false;
};

struct PopUpInsufficientArguments : Base_PopUpEventArgumentsBase {
    PopUpInsufficientArguments(int neededMoney, CurrencyInGame currency)
        : neededMoney(neededMoney), currency(currency) {}

    /// What the balance would have been after paying: negative.
    int neededMoney;
    CurrencyInGame currency;
};

struct PopUpInsufficientModCardArguments : Base_PopUpEventArgumentsBase {
    PopUpInsufficientModCardArguments(int neededCards, CurrencyInGame currency)
        : neededCards(neededCards), currency(currency) {}

    /// Negative, like `neededMoney`.
    int neededCards;
    CurrencyInGame currency;
};

/// Shows a reward that the player has already been given.
struct PopUpRewardMessage : Base_PopUpEventArgumentsBase {
    static constexpr int kNoCar = -1;
    static constexpr Color kOwnColor{0, 0, 0, 0};

    PopUpRewardMessage(RewardTypes rewardType, int amount, Color mascotColor = kOwnColor);
    PopUpRewardMessage(SpritePtr rewardSprite, std::string info, Color mascotColor = kOwnColor, int carID = kNoCar);

    std::string infoString;
    SpritePtr bigImageSprite;
    /// May be null.
    SpritePtr smallImageSprite;
    Color mascotColor;
    /// The car that the garage turns to when the player confirms.
    int carID = kNoCar;
};

struct PopUpWaitPanelMessage : Base_PopUpEventArgumentsBase {
    explicit PopUpWaitPanelMessage(bool close = false) { closePopUp = close; }
};

struct PopUpBundlePromotionMessage : Base_PopUpEventArgumentsBase {
    /// May be null.
    std::shared_ptr<const BundleReward> bundleReward;
    /// A text key; may be empty.
    std::string header;
    std::string discountAmount;
    /// The offer's place in the store's tab of car bundles.
    int discountedItemIndex = 0;
    SpecialDays specialDays = SpecialDays::EveryDay;
};

struct PopUpRateUsMessage : Base_PopUpEventArgumentsBase {};

/// Either a reward that is ready, a type of reward to draw, or rewards that are booked already.
struct PopUpClaimRewardMessage : Base_PopUpEventArgumentsBase {
    explicit PopUpClaimRewardMessage(std::shared_ptr<const Reward> reward) : reward(std::move(reward)) {}
    PopUpClaimRewardMessage(RewardTypes rewardType, CurrencySource currencySource)
        : rewardType(rewardType), currencySource(currencySource) {}
    /// Only shown, after the crate's picture when `rewardType` is a crate's.
    PopUpClaimRewardMessage(std::vector<std::shared_ptr<const Reward>> bookedRewards, RewardTypes rewardType)
        : rewardType(rewardType), bookedRewards(std::move(bookedRewards)), isBooked(true) {}

    std::shared_ptr<const Reward> reward;
    RewardTypes rewardType = RewardTypes::Money;
    CurrencySource currencySource = CurrencySource::EndGame;
    std::vector<std::shared_ptr<const Reward>> bookedRewards;
    bool isBooked = false;
    bool showCancelButton = false;
};

}  // namespace polvera
