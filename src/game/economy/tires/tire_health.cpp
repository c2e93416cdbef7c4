#include "game/economy/tires/tire_health.h"

#include <fmt/format.h>

#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"

namespace polvera {

void TireHealth::OnEnable() {
    Listen(EventManager::OnUpdateTireSliders, &TireHealth::UpdateTireSliders);
}

void TireHealth::UpdateTireSliders() {
    StopAllRoutines();
    if (GameProgress::Instance->allData.isMechanic == 1) {
        tireHealthText->text.clear();
        glareMask->SetActive(true);
    } else {
        StartRoutine(CountUpTo(GameProgress::Instance->Balance(CurrencyInGame::Tire)));
    }
}

Routine TireHealth::CountUpTo(int stock) {
    while (counter < stock) {
        tireHealthText->text = fmt::format("{}/{}", ++counter, GameConstants::MaxFreeTires);
        co_yield Seconds(0.05f);
    }
}

}  // namespace polvera
