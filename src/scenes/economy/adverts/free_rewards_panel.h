#pragma once

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

/// "Free Rewards Panel", the home screen's free rewards: money and a ticket for adverts, and the gifts for rating the
/// game and for liking the maker's page.
void AddFreeRewardsPanel(StateMachine_MainMenu& menu);

}  // namespace polvera
