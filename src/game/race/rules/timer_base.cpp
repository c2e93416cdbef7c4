#include "game/race/rules/timer_base.h"

#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"

namespace polvera {

void Timer_Base::Init() {
    SetEnabled(true);
    // Online, the shared countdown starts it when both players are ready.
    if (!GameManager::Instance || !GameManager::Instance->isMultiplayer) StartRoutine(PreTimer());
}

/// "READY" for a second, the first beep, 1.4 s more, then "GO".
Routine Timer_Base::PreTimer() {
    _isTimerEnabled = false;
    co_yield Seconds(1);
    co_yield Seconds(1.4f);
    EventManager::RaceStarted();
    _isTimerEnabled = true;
}

}  // namespace polvera
