#include "game/race/rules/race_type_manager.h"

#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/race/drift/drift_manager.h"
#include "game/race/props/edge_on_car_manager.h"

namespace polvera {
namespace {

/// The first of the car's scorers that is exactly of the kind: a DriftManager is not a cone or perfect-drift scorer.
template <typename Kind>
DriftManager_Base* ActivateNeededDriftManager(const std::vector<DriftManager_Base*>& scorers) {
    for (DriftManager_Base* scorer : scorers) {
        if (typeid(*scorer) != typeid(Kind)) continue;
        scorer->SetEnabled(true);
        return scorer;
    }
    return nullptr;
}

}  // namespace

void RaceTypeManager::OnEnable() {
    Listen(EventManager::OnCarLoaded, &RaceTypeManager::EventManager_OnCarLoaded);
}

void RaceTypeManager::EventManager_OnCarLoaded(VehicleController& vehicleController) {
    // Only the first car to load, the player's, sets the race up.
    if (std::exchange(isSetUp, true)) return;
    const std::vector<DriftManager_Base*> scorers = vehicleController.object.FindAll<DriftManager_Base>();
    for (DriftManager_Base* scorer : scorers) scorer->SetEnabled(false);
    edgeOnCarManager = vehicleController.object.Find<polvera::EdgeOnCarManager>();
    driftmanager = nullptr;
    const Track_SO* track = GameManager::Instance ? GameManager::Instance->selectedTrack_SO : nullptr;
    switch (track ? track->track.raceType : RaceType::CLASSIC) {
        case RaceType::CONE: driftmanager = ActivateNeededDriftManager<DriftManager_Cone>(scorers); break;
        case RaceType::PERFECT_DRIFT: driftmanager = ActivateNeededDriftManager<DriftManager_Perfect>(scorers); break;
        case RaceType::PRECISION:
        case RaceType::EDGE: break;
        default: driftmanager = ActivateNeededDriftManager<DriftManager>(scorers); break;
    }
    if (edgeOnCarManager) edgeOnCarManager->SetDriftManager(driftmanager ? &*driftmanager : nullptr);
}

}  // namespace polvera
