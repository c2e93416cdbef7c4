#pragma once

#include <memory>
#include <vector>

#include "engine/scene/singleton.h"
#include "game/foundation/event_manager.h"

namespace polvera {

/// Something that wants the screen when the player is back in the menu.
class StateActionBase {
public:
    virtual ~StateActionBase() = default;

    /// Its turn has come. The queue stands still until the action, or what it shows, hands over.
    void Init() { ReturnToMainMenuAction(); }

protected:
    virtual void ReturnToMainMenuAction() = 0;
    static void NextActionInList();
};

/// Runs the actions that follow a race one after another, so that popups do not pile up.
class StateActionManager : public Singleton<StateActionManager> {
public:
    bool IsListActive() const { return isListActive; }

    /// Begins a run, after a second behind the loading panel.
    void OnMainMenuLoaded();
    /// With `overrideLine` the action is the next to run; otherwise the last.
    void AddToActionList(std::shared_ptr<StateActionBase> action, bool overrideLine);
    /// Starts the next action, or ends the run when there is none. Does nothing outside a run.
    void StartStateAction();
    /// Ends the run and drops what is still queued.
    void AbortActionList();
    /// Queues the popup during a run in the menu, and otherwise shows it at once.
    void CreatePopUpState(PopUpType popUpType, const PopUpArguments& arguments);

private:
    void OnCreate() override;
    Routine Run();

    std::vector<std::shared_ptr<StateActionBase>> activeStateActionList;
    std::size_t stateActionIndex = 0;
    bool isListActive = false;
};

}  // namespace polvera
