#include "game/race/rules/race_type_manager.h"

#include <typeindex>

#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/race/drift/drift_manager.h"
#include "game/race/rules/timer_base.h"

namespace polvera {
namespace {

/// The scorer whose kind is exactly the wanted one, enabled; null when the car has none.
DriftManager_Base* ActivateNeededDriftManager(std::type_index wanted, const std::vector<DriftManager_Base*>& scorers) {
    for (DriftManager_Base* scorer : scorers) {
        if (std::type_index(typeid(*scorer)) != wanted) continue;
        scorer->SetEnabled(true);
        return scorer;
    }
    return nullptr;
}

}  // namespace

void RaceTypeManager::OnCreate() {
    for (Timer_Base* each : object.FindAll<Timer_Base>()) each->SetEnabled(false);
}

void RaceTypeManager::OnEnable() {
    if (!isSetUp) Listen(EventManager::OnCarLoaded, &RaceTypeManager::EventManager_OnCarLoaded);
}

void RaceTypeManager::EventManager_OnCarLoaded(VehicleController& vehicleController) {
    // Only the first car sets the race up: the player's.
    if (isSetUp) return;
    isSetUp = true;
    SetActiveTimer(vehicleController);
    if (GameManager::Instance && GameManager::Instance->isTutorialOn && timer) timer->Init();
}

void RaceTypeManager::SetActiveTimer(VehicleController& vehicleController) {
    std::vector<DriftManager_Base*> scorers = vehicleController.object.FindAll<DriftManager_Base>();
    for (DriftManager_Base* scorer : scorers) scorer->SetEnabled(false);
    driftmanager = nullptr;
    const Track_SO* track = GameManager::Instance ? GameManager::Instance->selectedTrack_SO : nullptr;
    const RaceType raceType = track ? track->track.raceType : RaceType::CLASSIC;
    std::type_index wanted = typeid(DriftManager);
    switch (raceType) {
        case RaceType::CONE: wanted = typeid(DriftManager_Cone); break;
        case RaceType::PERFECT_DRIFT: wanted = typeid(DriftManager_Perfect); break;
        case RaceType::PRECISION:
        case RaceType::EDGE: return;  // no set-up: no clock and no scorer
        default: break;
    }
    timer = object.Find<Timer_Base>();
    driftmanager = ActivateNeededDriftManager(wanted, scorers);
    if (timer && !timer->IsEnabled()) timer->SetEnabled(true);
}

void RaceTypeManager::StartTimer() {
    if (timer) timer->Init();
}

}  // namespace polvera
