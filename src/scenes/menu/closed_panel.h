#pragma once

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

/// Gives each screen that is not built yet a notice that says so and leads back. These take the full-screen states.
void AddClosedScreens(StateMachine_MainMenu& menu);

}  // namespace polvera
