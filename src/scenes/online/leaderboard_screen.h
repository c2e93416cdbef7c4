#pragma once

#include "game/foundation/state/state_machine_main_menu.h"
#include "scenes/kit/place.h"

namespace polvera {

/// The weekly rating's top pilots, as the leaderboard shows them, for another screen. It asks for them when first
/// shown.
SceneObject& AddWeeklyTopList(SceneObject& parent, std::string name, const Placement& place, int entries);

/// The overlay of the Leaderboard state: the drift-points board with the player's best score on each layout, and the
/// weekly online rating board, each with the player's own rank and the top pilots.
void AddLeaderboardScreen(StateMachine_MainMenu& menu);

}  // namespace polvera
