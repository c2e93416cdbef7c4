#include "game/race/rules/race_type_manager.h"

#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/race/drift/drift_manager.h"

namespace polvera {

void RaceTypeManager::OnEnable() {
    Listen(EventManager::OnCarLoaded, &RaceTypeManager::SetActiveTimer);
}

void RaceTypeManager::SetActiveTimer(VehicleController& vehicleController) {
    if (std::exchange(isSetUp, true)) return;
    for (Timer_Base* clock : object.FindAll<Timer_Base>()) clock->SetEnabled(false);
    const Track_SO& track = *GameManager::Instance->selectedTrack_SO;
    const bool isFreeRide = track.track.raceType == RaceType::FREE && track.gameMode != GameMode::CAREER;
    timer = isFreeRide ? static_cast<Timer_Base*>(object.Find<TimerFree>()) : object.Find<TimerEndOnZero>();
    for (DriftManager* scorer : vehicleController.object.FindAll<DriftManager>()) {
        const bool wanted = typeid(*scorer) == typeid(DriftManager);
        scorer->SetEnabled(wanted);
        if (wanted) driftmanager = scorer;
    }
}

void RaceTypeManager::StartTimer() {
    if (timer) timer->Init();
}

}  // namespace polvera
