#include "game/economy/daily_reward/daily_reward_timer.h"

#include "game/foundation/state/state_machine_main_menu.h"

namespace polvera {

void DailyRewardTimer::BackButtonAction() {
    object.Root().Get<StateMachine_MainMenu>().HomeButton_Action();
}

}  // namespace polvera
