/*
 * Routes popup requests: ordinary ones go to StateActionManager, while those marked as coming from
 * a state action reach the listeners at once.
 */
#include "game/foundation/event_manager.h"

#include "game/foundation/state/state_action_manager.h"

namespace polvera {

void EventManager::ShowPopUp(PopUpType popUpType, const PopUpArguments& arguments, bool isCalledFromStateAction) {
    if (!OnShowPopUp.HasListeners()) return;
    if (isCalledFromStateAction) {
        OnShowPopUp.Raise(popUpType, arguments);
    } else {
        StateActionManager::Instance->CreatePopUpState(popUpType, arguments);
    }
}

}  // namespace polvera
