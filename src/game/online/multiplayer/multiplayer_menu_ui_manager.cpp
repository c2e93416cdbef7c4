#include "game/online/multiplayer/multiplayer_menu_ui_manager.h"

#include "game/foundation/event_manager.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {

void MultiplayerMenu_UI_Manager::ShowSelectRaceType() {
    for (const Ref<SceneObject>& hidden : {searchRival ? Ref<SceneObject>(searchRival->object) : Ref<SceneObject>(),
                                           searchRivalInfoPanel, leaderboard}) {
        if (hidden) hidden->SetActive(false);
    }
    EventManager::ShowPopUp(PopUpType::WaitPanel, std::make_shared<PopUpWaitPanelMessage>(true));
    ShowPanel(MultiplayerPanelStates::SelectRaceMode);
}

void MultiplayerMenu_UI_Manager::ShowPanel(MultiplayerPanelStates state) {
    multiplayerPanelStates = state;
    for (auto& [each, panel] : multiplayerStatePanelsDict) {
        if (panel) panel->SetActive(each == state);
    }
}

}  // namespace polvera
