#pragma once

#include "engine/scene/routine.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/race/drift/drift_manager.h"
#include "game/race/props/cone_manager.h"
#include "game/race/props/edge_on_car_manager.h"

namespace polvera {

/// For a track scene without the race-type set-up, the opening cinematic and the race clock: once the player's car has
/// loaded, switches on its standard drift scorer and hands it to the edge scorer, shows the props of the race type
/// alone, lets the loading panel go and, when the car has taken its tune, starts the race.
class RaceStartOnCarLoaded : public Component {
public:
    /// s of game time after the car has loaded: the tune follows 0.2 s after it.
    float delay = 1;

private:
    void OnEnable() override { Listen(EventManager::OnCarLoaded, &RaceStartOnCarLoaded::CarLoaded); }
    void CarLoaded(VehicleController& vehicle) {
        for (DriftManager* scorer : vehicle.object.FindAll<DriftManager>()) {
            if (typeid(*scorer) != typeid(DriftManager)) continue;
            scorer->SetEnabled(true);
            if (auto* edges = vehicle.object.Find<EdgeOnCarManager>()) edges->SetDriftManager(scorer);
        }
        ShowPropsOf(GameManager::Instance->selectedTrack_SO ? GameManager::Instance->selectedTrack_SO->track.raceType
                                                            : RaceType::CLASSIC);
        GameManager::Instance->loadingPanelIsReadyToBeHidden = true;
        StartRoutine(StartAfterDelay());
    }
    static void ShowPropsOf(RaceType type) {
        const auto show = [](SceneObject* prop, bool isShown) {
            if (prop) prop->SetActive(isShown);
        };
        show(FindWithTag("SlalomFlagsContainer"), type == RaceType::SLALOM);
        SceneObject* cones = FindWithTag("ConeContainer");
        show(cones, type == RaceType::CONE);
        if (cones && type == RaceType::CONE) cones->Get<ConeManager>().Init();
        if (SceneObject* gate = FindWithTag("PerfectDriftGate")) show(gate->Parent(), type == RaceType::PERFECT_DRIFT);
        show(FindWithTag("CaptureFlagContainer"), type == RaceType::CAPTUREFLAG);
        show(FindObject("Navigation Marker Canvas"), type == RaceType::CAPTUREFLAG);
    }
    Routine StartAfterDelay() {
        co_yield Seconds(delay);
        EventManager::RaceStarted();
    }
};

}  // namespace polvera
