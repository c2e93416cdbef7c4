#include "game/garage/career/career_seasons_list_manager.h"

#include "game/economy/channel/channel_bridge.h"
#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

void SeasonButtonManager::OpenTrackListPanel() {
    object.Root().Get<StateMachine_MainMenu>().SeasonTrackSelect_Action();
    ChannelBridge::Instance()->levelModeId = seasonIndex;
}

}  // namespace polvera
