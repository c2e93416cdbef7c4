/*
 * Plays the reward popup from request to claim button. A request takes one of three paths: rewards
 * that are already booked, a single given reward, or a draw chosen by reward type. What there is
 * to show goes to RewardAnimationManager, after CrateAnimation if it came from a crate, and the
 * cards turn there one after another. A draw whose list cannot be loaded goes straight to the
 * claim button. Booking happens before the animation starts, so the routines are pure presentation
 * and can be stopped without losing a prize.
 */
#include "game/economy/rewards/reward_claim_pop_up.h"

#include "engine/core/resources.h"
#include "game/car/audio/audio_manager.h"
#include "game/economy/rewards/crate_reward.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/strings.h"

namespace polvera {
namespace {

// Shared by both crate types: a Pro crate draws this many gifts too.
constexpr int kGiftsInACrate = GameConstants::giftCountInAmateurCrate;

std::shared_ptr<const CrateReward_List_SO> LoadList(std::string_view address) {
    return Resources::TryLoad<const CrateReward_List_SO>(address);
}

}  // namespace

void RewardCard::OnCreate() {
    animator = object.Find<Animator>();
    image = object.Find<Image>();
}

// Cards are reused from one request to the next, so enabling one puts it back to its closed face.
// The reward pointer stays, so ShownReward returns the former reward until Init runs.
void RewardCard::OnEnable() {
    Fire("idle");
    if (rewardImage) rewardImage->sprite = closedCardImage;
    if (currencyIcon) {
        currencyIcon->sprite = emptyImage;
        currencyIcon->SetEnabled(emptyImage != nullptr);  // a closed card may show no icon at all
    }
    if (amountText) amountText->text.clear();
    if (rewardNameText) rewardNameText->text.clear();
}

// The reward must not be null. The card shares ownership of it, so ShownReward stays valid after
// the routine that passed it in has ended. Call this on an active card, because enabling it later
// would wipe the face again.
void RewardCard::Init(std::shared_ptr<const Reward> shown) {
    reward = std::move(shown);
    reward->SetRewardProperties(rewardImage.Get(), amountText.Get(), currencyIcon.Get(), rewardNameText.Get());
    // Undoes OnEnable, which turns the icon off when there is no emptyImage.
    if (currencyIcon) currencyIcon->SetEnabled(true);
    Fire("turnCard");
}

void RewardCard::PlayCardTurnSFX() {
    if (AudioManager::Instance) AudioManager::Instance->Come();
}

void RewardCard::PlayCardSlideSFX() {
    if (AudioManager::Instance) AudioManager::Instance->PlayScoreDetailCome();
}

void RewardCard::Fire(std::string_view trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void RewardClaimPopUp::OnRequest(const PopUpArguments& arguments) {
    // Comes first so that a reveal left over from the previous request stops and cannot turn cards
    // or bring up the button in this one.
    SetDefaultStates();
    const auto& request = Read<PopUpClaimRewardMessage>(arguments);
    ShowPopUp();
    // Tested before the reward pointer: a booked request neither draws nor books anything.
    if (request.isBooked) {
        ShowBookedRewards(request.bookedRewards, request.rewardType);
    } else if (request.reward) {
        GiveAReward(request.reward);
    } else {
        GiveReward(request.rewardType, request.currencySource);
    }
    SetActions(confirmButton, {request.confirmAction, HandOver});
    SetActions(cancelButton, {HandOver});
}

void RewardClaimPopUp::CloseRewardClaimPopup() {
    if (AudioManager::Instance) AudioManager::Instance->PlayClaimButtonSFX();
    ClosePopUp();
    EventManager::RewardClaimButtonClicked();
}

void RewardClaimPopUp::SetDefaultStates() {
    StopAllRoutines();
    HideAllCards();
    if (crateAnim) crateAnim->SetActive(false);
    if (claimButton) claimButton->SetActive(false);
}

void RewardClaimPopUp::HideAllCards() {
    for (const Ref<RewardCard>& card : rewardCards) {
        if (card) card->object.SetActive(false);
    }
}

void RewardClaimPopUp::ShowMiddleCard() {
    if (rewardCards[0]) rewardCards[0]->object.SetActive(true);
}

void RewardClaimPopUp::ShowSideCards() {
    for (std::size_t i = 1; i < rewardCards.size(); ++i) {
        if (rewardCards[i]) rewardCards[i]->object.SetActive(true);
    }
}

void RewardClaimPopUp::ShowClaimButton() {
    if (claimButton) claimButton->SetActive(true);
}

// Daily_Reward is the one source booked here. A reward from another source is shown without being
// saved, so a source that relies on this popup for booking needs its own branch.
void RewardClaimPopUp::GiveAReward(std::shared_ptr<const Reward> reward) {
    if (reward->currencySource == CurrencySource::Daily_Reward) return DealWithDailyReward(std::move(reward));
    DealWithSpecificReward(std::move(reward));
}

void RewardClaimPopUp::DealWithDailyReward(std::shared_ptr<const Reward> reward) {
    reward->DoAnimation();
    // Booked before the routine starts, and before the move below empties the pointer.
    reward->SaveRewardToInventory();
    StartRoutine(RewardAnimationManager({std::move(reward)}));
}

void RewardClaimPopUp::DealWithSpecificReward(std::shared_ptr<const Reward> reward) {
    StartRoutine(RewardAnimationManager({std::move(reward)}));
}

void RewardClaimPopUp::DealWithRandomRewardCard() {
    DealWithOneDraw(Strings::classic_Race_Reward_List);
}

void RewardClaimPopUp::DealWithDaily_Track_Reward() {
    DealWithOneDraw(Strings::daily_Track_Reward_List);
}

void RewardClaimPopUp::GiveReward(RewardTypes rewardType, CurrencySource currencySource) {
    switch (rewardType) {
        case RewardTypes::Random_Reward_Card: return DealWithRandomRewardCard();
        case RewardTypes::Daily_Track_Reward: return DealWithDaily_Track_Reward();
        case RewardTypes::Amateur_Crate:
            return DealWithCreateRewards(CrateType::Amateur, GetResourceAddressForCrate(rewardType, currencySource));
        case RewardTypes::Pro_Crate:
            return DealWithCreateRewards(CrateType::Pro, GetResourceAddressForCrate(rewardType, currencySource));
        default: return ShowClaimButton();  // nothing to draw, but the player must be able to go on
    }
}

void RewardClaimPopUp::DealWithOneDraw(const char* listAddress) {
    const auto list = LoadList(listAddress);
    if (!list) return ShowClaimButton();
    StartRoutine(RewardAnimationManager(list->GetRandomRewardsAndClaimThem(1)));
}

void RewardClaimPopUp::DealWithCreateRewards(CrateType crateType, std::optional<std::string> resourceAddress) {
    const bool isAmateur = crateType == CrateType::Amateur;
    // The tutorial list replaces whatever address was found, even a missing one; Pro crates keep
    // theirs.
    if (isAmateur && GameManager::Instance->isTutorialOn) resourceAddress = Strings::tutorial_amateur_Crate_Reward_List;
    const auto list = resourceAddress ? LoadList(*resourceAddress) : nullptr;
    if (!list) return ShowClaimButton();
    const RewardTypes crate = isAmateur ? RewardTypes::Amateur_Crate : RewardTypes::Pro_Crate;
    // The draw is an argument, so the gifts are claimed before the crate picture appears.
    StartRoutine(CrateAnimation(list->GetRandomRewardsAndClaimThem(kGiftsInACrate),
                                GameConstants::Instance->rewardTypeDict.at(crate).bigImage));
}

void RewardClaimPopUp::ShowBookedRewards(Rewards rewards, RewardTypes shownAs) {
    const bool isCrate = shownAs == RewardTypes::Amateur_Crate || shownAs == RewardTypes::Pro_Crate;
    // An empty crate skips its picture, and RewardAnimationManager then shows the claim button at
    // once.
    if (!isCrate || rewards.empty()) {
        StartRoutine(RewardAnimationManager(std::move(rewards)));
    } else {
        StartRoutine(CrateAnimation(std::move(rewards), GameConstants::Instance->rewardTypeDict.at(shownAs).bigImage));
    }
}

Routine RewardClaimPopUp::CrateAnimation(Rewards rewards, SpritePtr crateSprite) {
    if (crateImage) crateImage->sprite = crateSprite;
    if (crateAnim) crateAnim->SetActive(true);
    co_yield Seconds(1.5f);
    if (crateAnim) crateAnim->SetActive(false);
    StartRoutine(RewardAnimationManager(std::move(rewards)));
}

// Takes the vector by value because the coroutine outlives the call that starts it. One reward
// brings the claim button after 1.0 + 0.5 = 1.5 s, three after 1.2 + 1.0 + 3 * 0.5 = 3.7 s.
Routine RewardClaimPopUp::RewardAnimationManager(Rewards rewards) {
    if (rewards.empty()) {
        ShowClaimButton();
        co_return;
    }
    ShowMiddleCard();
    if (rewards.size() >= 2) {
        co_yield Seconds(1.2f);
        ShowSideCards();
        co_yield Seconds(1.0f);
    } else {
        co_yield Seconds(1.0f);
    }
    // Rewards beyond the third get no card. With two, both side cards are out but the last one
    // stays closed.
    for (std::size_t i = 0; i < rewards.size() && i < rewardCards.size(); ++i) {
        if (rewardCards[i]) rewardCards[i]->Init(rewards[i]);
        co_yield Seconds(0.5f);
    }
    ShowClaimButton();
}

}  // namespace polvera
