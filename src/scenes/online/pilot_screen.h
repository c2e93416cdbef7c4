#pragma once

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

/// The overlay of the Pilot state: the player's online record, ranks, career stars and play time.
void AddPilotScreen(StateMachine_MainMenu& menu);

}  // namespace polvera
