#pragma once

#include "engine/scene/routine.h"
#include "game/foundation/event_manager.h"

namespace polvera {

/// Starts the race once the player's car has loaded and taken its tune, for a track scene that has no race clock.
class RaceStartOnCarLoaded : public Component {
public:
    /// s of game time after the car has loaded: the tune follows 0.2 s after it.
    float delay = 1;

private:
    void OnEnable() override { Listen(EventManager::OnCarLoaded, &RaceStartOnCarLoaded::CarLoaded); }
    void CarLoaded(VehicleController&) { StartRoutine(StartAfterDelay()); }
    Routine StartAfterDelay() {
        co_yield Seconds(delay);
        EventManager::RaceStarted();
    }
};

}  // namespace polvera
