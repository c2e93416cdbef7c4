#pragma once

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

/// The tune page over the garage: the shown car's four tunes, its experience, and the way to buy a tune.
void AddTuneScreen(StateMachine_MainMenu& menu);

}  // namespace polvera
