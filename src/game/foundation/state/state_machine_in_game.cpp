/*
 * Switches a race between running, paused and settings. Showing or hiding the pause panel changes
 * three things together: the game's pause flag, the visible panels and the engine sound. Settings
 * are a detour within the pause, so opening them touches the panels alone. The restarts and the
 * way home are handed to GameManager.
 */
#include "game/foundation/state/state_machine_in_game.h"

#include "game/car/audio/audio_manager.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/settings/game_settings.h"

namespace polvera {
namespace {

// A track scene may also be looked at on its own, without the game's managers.

void PauseIntentionally(bool value) {
    if (GameManager* game = GameManager::Instance.Get()) game->GamePausedIntentionally(value);
}

void CloseSettings() {
    GameManager* game = GameManager::Instance.Get();
    if (GameSettings* settings = game ? game->gameSettings.Get() : nullptr) settings->CloseSettingsPanel();
}

void PauseEngine(bool value) {
    AudioManager* audio = AudioManager::Instance.Get();
    if (!audio) return;
    if (value) {
        audio->AudioOnPause();
    } else {
        audio->AudioOnUnpause();
        audio->PlayButtonSFX();
    }
}

}  // namespace

void StateMachine_InGame::OnFirstFrame() {
    // Every race starts unpaused, whatever the scene left showing.
    pausePanel->SetActive(true);
    // Goes through the same path as resuming, so the pause flag, the settings and the engine sound
    // are reset along with the panel.
    HidePausePanel();
}

void StateMachine_InGame::ShowPausePanel() {
    PauseIntentionally(true);
    // Clears the settings first, since this is also the way back from them.
    disableAll();
    pausePanel->SetActive(true);
    PauseEngine(true);
}

void StateMachine_InGame::HidePausePanel() {
    PauseIntentionally(false);
    disableAll();
    PauseEngine(false);
}

void StateMachine_InGame::disableAll() {
    pausePanel->SetActive(false);
    CloseSettings();
}

void StateMachine_InGame::ShowSettingsPanel(bool value) {
    if (!value) {
        ShowPausePanel();
        return;
    }
    // No unpausing here: the race and the engine stay paused behind the settings.
    disableAll();
    GameManager::Instance->gameSettings->ShowSettingsPanel();
}

void StateMachine_InGame::ReloadSceneFromGameOver() {
    GameManager& game = *GameManager::Instance;
    // Without a selected track the price is 0, and the restart takes no tyres.
    const int tires = game.selectedTrack_SO ? game.selectedTrack_SO->TiresNeededForTrack() : 0;
    if (!GameProgress::Instance->IsMoneySufficient(tires, CurrencyInGame::Tire, true)) return;
    // Paid after the check and before the reload. A track that needs 2 tyres is checked for 2 and
    // then changes the stock by -2.
    if (tires > 0) GameProgress::Instance->ChangeTireHealth(-tires, CurrencySource::Track, {}, false);
    game.ReloadLoadLevel();
}

void StateMachine_InGame::ReloadSceneFromPause() {
    GameManager::Instance->ReloadLoadLevel();
}

void StateMachine_InGame::LoadMainMenu() {
    GameManager::Instance->LoadMainMenu();
}

}  // namespace polvera
