#pragma once

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

/// The overlay of the Leaderboard state: the drift-points board with the player's best score on each layout, and the
/// weekly online rating board, each with the player's own rank and the top pilots.
void AddLeaderboardScreen(StateMachine_MainMenu& menu);

}  // namespace polvera
