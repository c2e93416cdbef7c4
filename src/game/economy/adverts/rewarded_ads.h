#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "game/economy/adverts/ads_tag.h"
#include "game/foundation/data/save_records.h"

// The buttons that give a reward for an advert. No advert network stands behind them: a press counts as watched, so
// what remains is which of them can be pressed, what they give, and the daily limits. Each reward is saved in the same
// flush as the count or mark that says it was taken, so that closing the game neither loses it nor pays it twice.
namespace polvera {

class FreeRewardedTicketTimer;
class GameOver;
class PopUp_InsufficientTire;
class TextCounter;
class TrackSelector;

/// Its object has a Button and a CanvasGroup.
class RewardedAds : public Component {
public:
    /// Faded out entirely, rather than by half, while it cannot be pressed.
    bool dontShowButtonWhenAdIsNotReady = false;
    /// Keeps the button out of use whatever the advert's readiness.
    bool forceNonInteractible = false;

    void ShowRewardedAd() { GiveReward(); }
    // What the channel may report of an advert.
    void AdCompleted() { GiveReward(); }
    void AdDismissed() { OnAdDismissed(); }
    void AdFailed(std::string_view) { OnAdDismissed(); }

protected:
    void OnCreate() override;
    void OnEnable() override { CheckForVideoIsReady(); }
    void OnDisable() override { polling.Stop(); }

    virtual void GiveReward() = 0;
    virtual void OnAdDismissed() {}
    /// Asks every half second whether the advert is ready; it always is, so the first answer ends the asking.
    void CheckForVideoIsReady();
    virtual void EnableButton();
    void DisableAndFade();
    void SetUsable(bool usable);

    Ref<Button> button;
    Ref<CanvasGroup> group;

private:
    Routine Poll();

    TaskHandle polling;
};

/// Free money, on the free-rewards panel.
class RewardedAdsForCash : public RewardedAds {
public:
    int cashToGive = 1000;

    void WatchVideo() { ShowRewardedAd(); }

private:
    void GiveReward() override;
};

/// Lets the player race the locked daily track once without buying it.
class RewardedAdsForDailyTrack : public RewardedAds {
public:
    Ref<TrackSelector> trackSelector;

    void WatchVideo() { ShowRewardedAd(); }

private:
    void GiveReward() override;
};

/// Doubles what the race paid. It is offered for races that paid more than 300, once the race's own reward has been
/// claimed, for `timeToClaim` seconds; then it fades away. Its animator has the flag "indicate" and the trigger
/// "fadeOutTriger", whose clip ends in FadeOutAnimationFinished.
class RewardedAdsForGameOver : public RewardedAds {
public:
    static constexpr int kLeastMoneyToDouble = 300;

    Ref<TextCounter> totalEarningText;
    Ref<GameOver> gameOver;
    /// s
    float timeToClaim = 5;
    Ref<Slider> timeSlider;

    void WatchVideo();
    void FadeOutAnimationFinished();
    bool IsRewardClaimed() const { return isRewardClaimed; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void GiveReward() override;
    void OnAdDismissed() override { FadeOut(); }
    void FadeOut();

    Ref<Animator> animator;
    float timeLeft = 0;
    bool isRewardClaimed = false;
    bool trigerFinalAnimation = false;
};

/// A free ticket, up to three a day, for a player who holds fewer than five and whose balance the backend has told.
class RewardedAdsForTicket : public RewardedAds {
public:
    Ref<FreeRewardedTicketTimer> freeTicketTimer;
    /// The reward.
    ValueAndCurrency valueAndCurrencies{1, CurrencyInGame::Ticket};

    bool IsConnectedToBackend() const { return isConnectedToBackend; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void EnableButton() override;
    void GiveReward() override;
    /// Any valid amount applies the rule again, not only the first.
    void OnTicketAmountUpdated(int amount);

    int localTicketAmount = 0;
    bool isConnectedToBackend = false;
};

/// Gives one tyre. In the out-of-tyres popup each further advert gives two, until the popup closes.
class RewardedAdsForTire : public RewardedAds {
public:
    /// Empty on the store's button.
    Ref<PopUp_InsufficientTire> popUp_InsufficientTire;
    /// Tire_2 once the popup's first advert has been watched.
    AdsTag rewardedTag = AdsTag::Tire_1;

    void WatchVideoForTire();
    /// For the daily limit of tyre adverts, in the menu only.
    void SetButtonActive(bool active);

private:
    void OnDisable() override;
    void GiveReward() override;

    bool anAdIsWatched = false;
};

}  // namespace polvera
