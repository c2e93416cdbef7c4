#pragma once

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

/// The balances, which stand at the top right of every full-screen panel.
void AddMenuTopBar(StateMachine_MainMenu& menu);

}  // namespace polvera
