/*
 * Takes the player out of a race, either by paying tyres to reload the level or by going to the
 * main menu.
 */
#include "game/race/ui/state_machine_in_game.h"

#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/game_manager.h"

namespace polvera {

void StateMachine_InGame::ReloadSceneFromGameOver() {
    GameManager& manager = *GameManager::Instance;
    const int tires = manager.selectedTrack_SO->TiresNeededForTrack();
    GameProgress& progress = *GameProgress::Instance;
    // Checked before the charge, so a refusal returns with no tyres taken and no reload.
    if (!progress.IsMoneySufficient(tires, CurrencyInGame::Tire, true)) return;
    progress.ChangeTireHealth(-tires, CurrencySource::EndGame, {}, false);
    manager.ReloadLoadLevel();
}

void StateMachine_InGame::LoadMainMenu() {
    GameManager::Instance->LoadMainMenu();
}

}  // namespace polvera
