#pragma once

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

/// The Multiplayer state's screen: the choice between CLASSIC and RACE, the find-rival panel with the pilot's online
/// record, the weekly top pilots and the search button, the search with its wheel, and the rival that was found with
/// the countdown. It also puts the lobby on the menu's canvas.
void AddMultiplayerScreen(StateMachine_MainMenu& menu);

}  // namespace polvera
