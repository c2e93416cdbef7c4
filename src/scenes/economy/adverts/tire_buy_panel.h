#pragma once

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

/// The tyre shop, "Tire Buy Panel": the overlay that the top bar's tyre counter opens.
void AddTireBuyPanel(StateMachine_MainMenu& menu);

}  // namespace polvera
