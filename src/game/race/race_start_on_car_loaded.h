#pragma once

#include "engine/scene/routine.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/race/rules/race_type_manager.h"

namespace polvera {

/// For a track scene without the opening cinematic: once the player's car has loaded, lets the loading panel go and,
/// when the car has taken its tune, starts the race clock, whose countdown starts the race.
class RaceStartOnCarLoaded : public Component {
public:
    /// s of game time after the car has loaded: the tune follows 0.2 s after it.
    float delay = 1;

private:
    void OnEnable() override { Listen(EventManager::OnCarLoaded, &RaceStartOnCarLoaded::CarLoaded); }
    void CarLoaded(VehicleController&) {
        GameManager::Instance->loadingPanelIsReadyToBeHidden = true;
        StartRoutine(StartAfterDelay());
    }
    Routine StartAfterDelay() {
        co_yield Seconds(delay);
        if (RaceTypeManager* manager = FindComponent<RaceTypeManager>()) manager->StartTimer();
    }
};

}  // namespace polvera
