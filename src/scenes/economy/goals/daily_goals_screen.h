#pragma once

#include "engine/ui/button.h"
#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

/// The daily-goals screen, "Daily Goals Panel": six goals with their rewards, the big prize and the day's countdown.
void AddDailyGoalsScreen(StateMachine_MainMenu& menu);
/// The popup that announces a completed goal, "Panels/Daily Goals PopUp" in the resource store.
void RegisterDailyGoalsPopUpTemplate();
/// The home screen's light on its daily-goals entry, while a reward waits.
void AddDailyGoalsBadge(Button& entry);

}  // namespace polvera
