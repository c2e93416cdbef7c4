#pragma once

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

/// The garage's car-select screen round the car on the turntable, wired to the menu's car browser.
void AddGarageScreen(StateMachine_MainMenu& menu);

}  // namespace polvera
