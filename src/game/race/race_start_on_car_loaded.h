#pragma once

#include "engine/scene/routine.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/race/drift/drift_manager.h"

namespace polvera {

/// For a track scene without the race-type set-up, the opening cinematic and the race clock: once the player's car has
/// loaded, switches on its standard drift scorer, lets the loading panel go and, when the car has taken its tune,
/// starts the race.
class RaceStartOnCarLoaded : public Component {
public:
    /// s of game time after the car has loaded: the tune follows 0.2 s after it.
    float delay = 1;

private:
    void OnEnable() override { Listen(EventManager::OnCarLoaded, &RaceStartOnCarLoaded::CarLoaded); }
    void CarLoaded(VehicleController& vehicle) {
        for (DriftManager* scorer : vehicle.object.FindAll<DriftManager>()) {
            if (typeid(*scorer) == typeid(DriftManager)) scorer->SetEnabled(true);
        }
        GameManager::Instance->loadingPanelIsReadyToBeHidden = true;
        StartRoutine(StartAfterDelay());
    }
    Routine StartAfterDelay() {
        co_yield Seconds(delay);
        EventManager::RaceStarted();
    }
};

}  // namespace polvera
