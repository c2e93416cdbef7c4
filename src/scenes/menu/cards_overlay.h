#pragma once

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

/// How many cards of each kind the player has.
SceneObject& AddCardsOverlay(StateMachine_MainMenu& menu);

}  // namespace polvera
