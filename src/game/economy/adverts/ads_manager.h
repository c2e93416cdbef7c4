#pragma once

#include "engine/scene/singleton.h"
#include "game/economy/adverts/ads_tag.h"
#include "platform/stores.h"

namespace polvera {

/// The player's consent to adverts, and the rules for interstitials. It shows none itself: the adverts that do play
/// are asked of the channel.
class AdsManager : public Singleton<AdsManager> {
public:
    int requiredPlayCountToShowInterstitial = 0;
    bool showAdsInMultiplayer = true;
    /// Whether a rewarded advert spares the player the next interstitial.
    bool hasWatchedRewardedLastRaceActive = false;
    bool hasWatchedRewardedLastRace = false;

    bool userConsent = false;
    bool subjectToGDPR = false;
    void SetGDPRValues(bool hasConsented, bool isSubject);

    void ShowInterstitialOnGameOver(AdsTag tag) { ShowInterstitial(tag); }
    /// Answers whether the rules allow one now.
    bool ShowInterstitial(AdsTag tag);

    /// In seconds of game time; counted from the start until an advert has ended.
    float TimeSinceLastVideoHasEnded() const;
    void SetTimeLastVideoEnded(float time) { lastVideoEnd = time; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    float lastVideoEnd = 0;
};

/// How many adverts have been watched for a crate or a store item, and what they have unlocked.
class AdsMgr {
public:
    static void SetValue(std::string_view key, int value) { DeviceStore().SetInt(key, value); }
    static int GetValue(std::string_view key) { return DeviceStore().GetInt(key); }
};

}  // namespace polvera
