#pragma once

namespace polvera {

class StateMachine_MainMenu;

/// The modification page of the garage: its list of kinds with the preview button, a panel of modifications for each
/// kind and the basket's receipt on the right.
void AddModificationScreens(StateMachine_MainMenu& menu);

}  // namespace polvera
