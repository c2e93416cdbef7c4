#pragma once

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

class PopUp_ConfirmQuitGame;

/// The home screen, "Main Menu Panel". `quit` is the popup that its power button opens.
SceneObject& AddHomePanel(StateMachine_MainMenu& menu, PopUp_ConfirmQuitGame& quit);

}  // namespace polvera
