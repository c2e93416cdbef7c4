#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/ui/popups/pop_up.h"

namespace polvera {

class Reward;

/// One card of the reward popup: its back shows until it turns over to show a reward. Its animator has the triggers
/// "idle" and "turnCard".
class RewardCard : public Component {
public:
    Ref<Image> rewardImage, currencyIcon;
    Ref<Label> amountText, rewardNameText;
    SpritePtr closedCardImage, emptyImage;

    const Reward* ShownReward() const { return reward.get(); }
    void Init(std::shared_ptr<const Reward> shown);
    // For the card's animations.
    void PlayCardTurnSFX();
    void PlayCardSlideSFX();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Fire(std::string_view trigger);

    std::shared_ptr<const Reward> reward;
    Ref<Image> image;
    Ref<Animator> animator;
};

enum class CrateType { Amateur, Pro, DailyTrack };

/// Shows a reward on a card, or draws the rewards of a crate, a mystery card or the daily track, books them and turns
/// their cards over one by one. Its claim button is the confirming button; it always comes, even when there is no card
/// to show, so that the popup can be left.
class RewardClaimPopUp : public PopUpClass {
public:
    RewardClaimPopUp() : PopUpClass(PopUpType::RewardClaim) {}

    /// The middle card first, then the two at its sides.
    std::array<Ref<RewardCard>, 3> rewardCards;
    Ref<SceneObject> claimButton, crateAnim;
    Ref<Image> crateImage;

    /// The claim button's press.
    void CloseRewardClaimPopup();
    void OK_Action() override {}

private:
    using Rewards = std::vector<std::shared_ptr<const Reward>>;

    void OnRequest(const PopUpArguments& arguments) override;
    void GiveAReward(std::shared_ptr<const Reward> reward);
    void GiveReward(RewardTypes rewardType, CurrencySource currencySource);
    /// Books the day's reward, then shows it.
    void DealWithDailyReward(std::shared_ptr<const Reward> reward);
    /// Only shows it: the one who asked books it.
    void DealWithSpecificReward(std::shared_ptr<const Reward> reward);
    void DealWithRandomRewardCard();
    void DealWithDaily_Track_Reward();
    void DealWithOneDraw(const char* listAddress);
    void DealWithCreateRewards(CrateType crateType, std::optional<std::string> resourceAddress);
    /// Rewards that whoever asked has booked already: a crate's after its picture.
    void ShowBookedRewards(Rewards rewards, RewardTypes shownAs);
    void SetDefaultStates();
    void HideAllCards();
    void ShowMiddleCard();
    void ShowSideCards();
    void ShowClaimButton();
    Routine CrateAnimation(Rewards rewards, SpritePtr crateSprite);
    Routine RewardAnimationManager(Rewards rewards);
};

}  // namespace polvera
