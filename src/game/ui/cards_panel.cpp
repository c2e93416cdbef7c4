/*
 * Passes the card overlay's buttons to the menu state machine on the root object; going to the
 * crate room also closes the overlay.
 */
#include "game/ui/cards_panel.h"

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

void CardsPanel::GoToCrateRoom() {
    object.Root().Get<StateMachine_MainMenu>().SpecialDelivery_Action();
    ClosePanel();
}

void CardsPanel::ClosePanel() {
    object.Root().Get<StateMachine_MainMenu>().Cards_Action(false);
}

}  // namespace polvera
