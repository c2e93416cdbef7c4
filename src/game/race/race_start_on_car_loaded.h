#pragma once

#include "engine/scene/routine.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/race/rules/race_type_manager.h"

namespace polvera {

/// For a track scene without the opening cinematic: once the player's car has loaded, lets the loading panel go and,
/// when the car has taken its tune, starts the race clock's countdown as the cinematic's end would, and tells the race
/// that the cinematic is over a second later.
class RaceStartOnCarLoaded : public Component {
public:
    /// s of game time after the car has loaded: the tune follows 0.2 s after it, and the car has settled at the start
    /// line well before "GO".
    float delay = 1.6f;
    /// s of game time from the clock's start to the cinematic's end.
    float cinematicEndDelay = 1;

private:
    void OnEnable() override { Listen(EventManager::OnCarLoaded, &RaceStartOnCarLoaded::CarLoaded); }
    void CarLoaded(VehicleController&) {
        EventManager::OnCarLoaded.Remove(this, &RaceStartOnCarLoaded::CarLoaded);
        GameManager::Instance->loadingPanelIsReadyToBeHidden = true;
        StartRoutine(StartAfterDelay());
    }
    Routine StartAfterDelay() {
        co_yield Seconds(delay);
        // The tutorial's clock has started with the car.
        SceneObject* panel = GameManager::Instance->isTutorialOn ? nullptr : FindObject("Canvas 2D/Main Panel");
        if (panel) {
            if (auto* manager = panel->Find<RaceTypeManager>()) manager->StartTimer();
        }
        co_yield Seconds(cinematicEndDelay);
        EventManager::CinematicFinished();
    }
};

}  // namespace polvera
