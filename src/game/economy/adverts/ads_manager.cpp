/*
 * Holds the player's consent values, the time the last advert ended and the checks that allow an
 * interstitial, which callers ask for and act on themselves.
 */
#include "game/economy/adverts/ads_manager.h"

#include "engine/core/time.h"
#include "game/foundation/game_manager.h"
#include "game/online/pilot_manager.h"

namespace polvera {

void AdsManager::OnCreate() {
    std::ignore = KeepAsInstance();
}

void AdsManager::OnFirstFrame() {
    lastVideoEnd = Time::Now();
}

void AdsManager::SetGDPRValues(bool hasConsented, bool isSubject) {
    userConsent = hasConsented;
    subjectToGDPR = isSubject;
}

bool AdsManager::ShowInterstitial(AdsTag) {
    // The exchange clears the mark as it reads it, so one rewarded advert spares one interstitial.
    if (hasWatchedRewardedLastRaceActive && std::exchange(hasWatchedRewardedLastRace, false)) return false;
    if (GameManager::Instance->isMultiplayer && !showAdsInMultiplayer) return false;
    return PilotManager::Instance->TotalRacesCompleted() >= requiredPlayCountToShowInterstitial;
}

float AdsManager::TimeSinceLastVideoHasEnded() const {
    return Time::Now() - lastVideoEnd;
}

}  // namespace polvera
