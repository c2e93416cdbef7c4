/*
 * Carries a rematch from the end of a race back into the multiplayer menu, spreading the work over
 * several frames. The action attaches a runner to the game manager, starts it and lets the action
 * list go on without waiting for it.
 */
#include "game/online/multiplayer/rematch_state_action.h"

#include "game/foundation/game_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "game/online/multiplayer/realtime_main_menu_manager.h"

namespace polvera {
namespace {

/// Runs on the game manager, which outlives the action.
class RematchRunner : public Component {
public:
    Routine Run() {
        co_yield EndOfFrame;
        SceneObject* canvas = FindWithTag("MenuCanvas2D");
        if (auto* menu = canvas ? canvas->Find<StateMachine_MainMenu>() : nullptr) menu->Play_Panel_Action();
        co_yield EndOfFrame;
        // The canvas is searched again, as the pointer from before the frame's end may no longer
        // be valid.
        canvas = FindWithTag("MenuCanvas2D");
        if (auto* lobby = canvas ? canvas->Find<Realtime_MainMenuManager>() : nullptr) {
            lobby->StartMultiplayerConnectionSequence();
        }
        co_yield EndOfFrame;
        // Removes the runner, so that repeated rematches do not pile up components.
        Destroy();
    }
};

}  // namespace

void RematchStateAction::ReturnToMainMenuAction() {
    if (GameManager::Instance) {
        auto& runner = GameManager::Instance->object.Add<RematchRunner>();
        runner.StartRoutine(runner.Run());
    }
    NextActionInList();
}

}  // namespace polvera
