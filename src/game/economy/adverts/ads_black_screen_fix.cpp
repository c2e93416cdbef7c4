/*
 * Passes a change of the app's pause state to the game manager and the listener's volume,
 * remembering the state last applied so that a repeated report does nothing.
 */
#include "game/economy/adverts/ads_black_screen_fix.h"

#include "engine/audio/audio_source.h"
#include "game/foundation/game_manager.h"

namespace polvera {

void AdsBlackScreenFix::OnAppPause(bool paused) {
    if (usePauseOverride && paused != *isPaused) PauseOverride(paused);
}

void AdsBlackScreenFix::PauseOverride(bool pause) {
    GameManager::Instance->GamePausedForAds(pause);
    AudioListener::SetVolume(pause ? 0 : 1);
    *isPaused = pause;
}

}  // namespace polvera
