#pragma once

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

/// The store: a tab for each kind of offer, a row of offers in each, and the object "InAppPanelParent" with the
/// store's product table.
void AddStoreScreen(StateMachine_MainMenu& menu);

}  // namespace polvera
