#pragma once

#include "engine/ui/button.h"

namespace polvera {

class StateMachine_MainMenu;

/// The crate room (state SpecialDelivery): a card for each crate of assets/tables/crates.json.
void AddCrateRoom(StateMachine_MainMenu& menu);
/// The mark on the home screen's crates button that a crate is free.
void AddCrateBadge(Button& cratesButton);

}  // namespace polvera
