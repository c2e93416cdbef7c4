/*
 * Works through a queue of menu actions, one at a time. Actions may be added before a run.
 * OnMainMenuLoaded opens the run, and from then on an action that has finished calls
 * NextActionInList to start its successor.
 */
#include "game/foundation/state/state_action_manager.h"

#include "game/foundation/game_manager.h"
#include "game/ui/popups/pop_up_state_action.h"

namespace polvera {

void StateActionBase::NextActionInList() {
    StateActionManager::Instance->StartStateAction();
}

void StateActionManager::OnCreate() {
    std::ignore = KeepAsInstance();
}

void StateActionManager::OnMainMenuLoaded() {
    isListActive = true;
    StartRoutine(Run());
}

Routine StateActionManager::Run() {
    GameManager::Instance->loadingPanelIsReadyToBeHidden = false;
    co_yield Seconds(1);
    GameManager::Instance->loadingPanelIsReadyToBeHidden = true;
    StartStateAction();
}

void StateActionManager::AddToActionList(std::shared_ptr<StateActionBase> action, bool overrideLine) {
    // The index already points past the running action. With A running in A, B, C it is 1, so an
    // overriding X gives A, X, B, C.
    const std::size_t place = overrideLine ? stateActionIndex : activeStateActionList.size();
    activeStateActionList.insert(activeStateActionList.begin() + std::ptrdiff_t(place), std::move(action));
}

void StateActionManager::StartStateAction() {
    if (!isListActive) return;
    if (stateActionIndex >= activeStateActionList.size()) return AbortActionList();
    // The copied pointer keeps the action alive if Init leads to AbortActionList, which clears the
    // list.
    const std::shared_ptr<StateActionBase> action = activeStateActionList[stateActionIndex++];  // it may end the run
    action->Init();
}

void StateActionManager::AbortActionList() {
    // Outside a run nothing is cleared, so actions queued for the next menu visit survive.
    if (!std::exchange(isListActive, false)) return;
    stateActionIndex = 0;
    activeStateActionList.clear();
}

void StateActionManager::CreatePopUpState(PopUpType popUpType, const PopUpArguments& arguments) {
    PopUpStateAction::ControlPopUpState(popUpType, arguments);
}

}  // namespace polvera
