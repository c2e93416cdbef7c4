#include "game/ui/popups/pop_up_state_action.h"

#include "game/foundation/game_manager.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {

void PopUpStateAction::ControlPopUpState(PopUpType popUpType, const PopUpArguments& arguments) {
    StateActionManager& queue = *StateActionManager::Instance;
    if (queue.IsListActive() && GameManager::IsMenuScene()) {
        queue.AddToActionList(std::make_shared<PopUpStateAction>(popUpType, arguments), true);
    } else {
        EventManager::ShowPopUp(popUpType, arguments, true);
    }
}

void PopUpStateAction::ReturnToMainMenuAction() {
    EventManager::ShowPopUp(popUpType, arguments, true);
    // These show no button that could hand over, so the queue would stall behind them.
    if (popUpType == PopUpType::WaitPanel || (arguments && arguments->closePopUp)) NextActionInList();
}

}  // namespace polvera
