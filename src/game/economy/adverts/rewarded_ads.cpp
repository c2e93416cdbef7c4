/*
 * Runs the reward buttons: the base class decides whether a button can be pressed, and each
 * derived class says what it gives. Enabling starts a routine that calls the virtual EnableButton
 * until the button becomes usable. A press or a completed advert ends in GiveReward, within the
 * same call. The derived classes add their own limits by overriding EnableButton or by setting
 * forceNonInteractible.
 */
#include "game/economy/adverts/rewarded_ads.h"

#include "game/car/audio/audio_manager.h"
#include "game/economy/adverts/ads_manager.h"
#include "game/economy/adverts/free_rewarded_timers.h"
#include "game/economy/tires/buy_tires.h"
#include "game/economy/tires/tire_change.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/garage/quick_play.h"
#include "game/race/finish/game_over.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "game/ui/popups/shortage_pop_ups.h"
#include "game/ui/text_counter.h"
#include "platform/stores.h"

namespace polvera {
namespace {

constexpr float kPollSeconds = 0.5f;

void PlayClaimSound() {
    if (AudioManager::Instance) AudioManager::Instance->PlayClaimButtonSFX();
}

}  // namespace

void RewardedAds::OnCreate() {
    button = object.Get<Button>();
    group = object.Get<CanvasGroup>();
}

void RewardedAds::CheckForVideoIsReady() {
    // Stops the earlier routine first, so that repeated calls do not leave several polling side by
    // side.
    polling.Stop();
    polling = StartRoutine(Poll());
}

Routine RewardedAds::Poll() {
    while (true) {
        EnableButton();
        co_yield Seconds(kPollSeconds);
    }
}

// While the button is forced out of use the polling goes on, so clearing forceNonInteractible
// brings the button back at the next poll. Once it is usable, the polling ends.
void RewardedAds::EnableButton() {
    if (forceNonInteractible) {
        if (button->interactable) DisableAndFade();
        return;
    }
    SetUsable(true);
    polling.Stop();
}

void RewardedAds::DisableAndFade() {
    button->interactable = false;
    group->alpha = dontShowButtonWhenAdIsNotReady ? 0 : 0.5f;
}

void RewardedAds::SetUsable(bool usable) {
    if (!usable) return DisableAndFade();
    button->interactable = true;
    group->alpha = 1;
}

// Free money

void RewardedAdsForCash::GiveReward() {
    GameProgress& progress = *GameProgress::Instance;
    progress.MoneyChange(cashToGive, CurrencyInGame::Money, CurrencySource::FreeRewards, "FreeMoney");
    progress.SaveAllData();
    EventManager::ShowPopUp(PopUpType::RewardMessage,
                            std::make_shared<PopUpRewardMessage>(RewardTypes::Money, cashToGive));
    PlayClaimSound();
}

// The daily track

void RewardedAdsForDailyTrack::GiveReward() {
    trackSelector->SelectTrackFromDailyRewardVideoButton();
}

// Double money

void RewardedAdsForGameOver::OnCreate() {
    RewardedAds::OnCreate();
    animator = object.Find<Animator>();
    dontShowButtonWhenAdIsNotReady = true;
}

void RewardedAdsForGameOver::OnEnable() {
    // A race that paid exactly 300 gets no offer; 301 does. The return also skips the listener and
    // the polling, so nothing turns the button on again.
    if (gameOver->TotalMoneyEarned() <= kLeastMoneyToDouble) {
        for (int i = 0; i < object.ChildCount(); ++i) object.Child(i).SetActive(false);
        button->interactable = false;
        return;
    }
    Listen(EventManager::OnRewardClaimButtonClicked, [this] { isRewardClaimed = true; });
    CheckForVideoIsReady();
    timeLeft = timeToClaim;
}

void RewardedAdsForGameOver::OnFrame() {
    // Time runs only after the claim and while the button can be pressed, so a press also halts
    // the countdown.
    if (trigerFinalAnimation || !button->interactable || !isRewardClaimed) return;
    if (timeLeft >= 0) {
        // With 5 seconds to claim and 2 left, the slider stands at 0.4.
        if (timeSlider) timeSlider->SetValueWithoutNotify(timeLeft / timeToClaim);
        timeLeft -= Time::Delta();
        if (animator) animator->SetFlag("indicate", true);
    } else {
        FadeOut();
    }
}

void RewardedAdsForGameOver::WatchVideo() {
    // Turned off before the reward is given, so that a second press cannot pay again.
    button->interactable = false;
    ShowRewardedAd();
}

void RewardedAdsForGameOver::GiveReward() {
    // Keeps a later EnableButton from making the button usable after the payment.
    forceNonInteractible = true;
    button->interactable = false;
    const int earned = gameOver->TotalMoneyEarned();
    // The race has paid it once already: this makes it twice.
    GameProgress& progress = *GameProgress::Instance;
    progress.MoneyChange(earned, CurrencyInGame::Money, CurrencySource::EndGame, "GameOverRewarded");
    progress.SaveAllData();
    // For a race that earned 400, another 400 is paid above and the counter runs to 800.
    if (totalEarningText) totalEarningText->SetToValue(2 * earned, true);
    FadeOut();
    if (AdsManager::Instance) AdsManager::Instance->hasWatchedRewardedLastRace = true;
}

void RewardedAdsForGameOver::FadeOut() {
    // The reward, a dismissal and the end of the countdown can each lead here; only the first
    // starts the fade.
    if (std::exchange(trigerFinalAnimation, true)) return;
    if (animator) {
        animator->SetTrigger("fadeOutTriger");
    } else {
        FadeOutAnimationFinished();
    }
}

void RewardedAdsForGameOver::FadeOutAnimationFinished() {
    group->alpha = 0;
    group->interactable = false;
    group->blocksPointer = false;
}

// A free ticket

void RewardedAdsForTicket::OnCreate() {
    RewardedAds::OnCreate();
    freeTicketTimer = object.Get<FreeRewardedTicketTimer>();
}

void RewardedAdsForTicket::OnEnable() {
    CheckForVideoIsReady();
    localTicketAmount = GameProgress::Instance->Balance(CurrencyInGame::Ticket);
    // Listens before asking for the amount, so that the answer finds its listener.
    Listen(EventManager::OnTicketAmountUpdatedAction, &RewardedAdsForTicket::OnTicketAmountUpdated);
    GameProgress::GetTicketAmountCloud();
}

void RewardedAdsForTicket::OnTicketAmountUpdated(int amount) {
    // An amount of -1 means that the backend gave no balance: the last known one is kept, but the
    // button goes out of use.
    isConnectedToBackend = amount != -1;
    if (isConnectedToBackend) localTicketAmount = amount;
    EnableButton();
}

void RewardedAdsForTicket::EnableButton() {
    // The base call comes first because it can make the button usable; the ticket rules then take
    // that back where they must. The countdown shows only when the daily limit is what stands in
    // the way: with 2 tickets held and 3 adverts watched it appears, with 5 held it stays hidden.
    RewardedAds::EnableButton();
    const bool wantsTickets = localTicketAmount < GameConstants::DailyLimitForTicket && isConnectedToBackend;
    const bool isLeftToday = FreeRewardedTicketTimer::IsFreeTicketAvailable();
    if (freeTicketTimer->counterText) freeTicketTimer->counterText->object.SetActive(wantsTickets && !isLeftToday);
    if (!wantsTickets || !isLeftToday) DisableAndFade();
}

void RewardedAdsForTicket::GiveReward() {
    GameProgress::Instance->MoneyChange(valueAndCurrencies.value, valueAndCurrencies.currency,
                                        CurrencySource::FreeRewards, "RewardedTicket");
    EventManager::ShowPopUp(
        PopUpType::RewardMessage,
        std::make_shared<PopUpRewardMessage>(GameConstants::Instance->GetRewardType(valueAndCurrencies.currency),
                                             valueAndCurrencies.value));
    // Counted before the check below, whose EnableButton reads the count to decide whether another
    // ticket is left today.
    FreeRewardedTicketTimer::CountFreeTicket();
    CheckForVideoIsReady();
}

// Tyres

void RewardedAdsForTire::WatchVideoForTire() {
    if (GameProgress::Instance->Balance(CurrencyInGame::Tire) < GameConstants::MaxPaidTires) return ShowRewardedAd();
    ShowTireCapacityFull();
}

void RewardedAdsForTire::GiveReward() {
    // Read before the mark is set below, so the popup's first advert gives one tyre and later ones
    // two. Without the popup the mark is never set, and each advert gives one.
    const bool wasWatched = anAdIsWatched;
    if (AudioManager::Instance) AudioManager::Instance->PlayTireEarnSFX();
    if (popUp_InsufficientTire) {
        anAdIsWatched = true;
        rewardedTag = AdsTag::Tire_2;
        popUp_InsufficientTire->SetAnAdIsWatched(true);
    }
    // The count goes into the store unflushed, so that the tyres' save keeps it too.
    ObscuredStore().SetInt("RewardedCountTire", SaveManager::GetNumberOfRewardedWatchedTodayForTire() + 1);
    TireChange::BuyTires(!popUp_InsufficientTire, wasWatched ? 2 : 1, GameManager::IsMenuScene() ? "Menu" : "InGame");
}

void RewardedAdsForTire::SetButtonActive(bool active) {
    if (!GameManager::IsMenuScene()) return;
    // Setting only `interactable` would not last, since the next EnableButton would turn the
    // button on again.
    forceNonInteractible = !active;
    button->interactable = active;
}

void RewardedAdsForTire::OnDisable() {
    RewardedAds::OnDisable();
    // Closing the popup ends the run of double rewards, so the next opening starts again at one
    // tyre.
    anAdIsWatched = false;
    rewardedTag = AdsTag::Tire_1;
}

}  // namespace polvera
