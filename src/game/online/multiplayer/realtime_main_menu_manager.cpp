#include "game/online/multiplayer/realtime_main_menu_manager.h"

#include "game/online/multiplayer/multiplayer_states.h"

namespace polvera {

void Realtime_MainMenuManager::ClickOnBack() {
    if (!searchingForRival) return;
    searchingForRival = false;
    if (MultiplayerStates* states = MultiplayerStates::Instance.Get()) {
        states->ChangeMultiplayerState(MultiplayerState::CancelSearchingForRival, secondsPassedWhileSearchingForRival);
    }
}

}  // namespace polvera
