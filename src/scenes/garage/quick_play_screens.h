#pragma once

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

/// The play menu, the race types of quick play, the track list and the track's detail, each in its menu state.
void AddQuickPlayScreens(StateMachine_MainMenu& menu);

}  // namespace polvera
