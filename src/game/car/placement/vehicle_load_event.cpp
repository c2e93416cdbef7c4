/*
 * Announces a finished car according to its tag, on its first frame. A "Player" car raises the
 * event from which the camera, tune, roll-in and recovery code get their controller; a "Rival" car
 * is reported to the online race and the cinematic. Other tags announce nothing.
 */
#include "game/car/placement/vehicle_load_event.h"

#include "game/car/cinematic/cinematic_controller.h"
#include "game/car/input/vehicle_standard_input.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/online/realtime_in_race_manager.h"

namespace polvera {

void VehicleLoadEvent::OnCreate() {
    const bool isTutorial = GameManager::Instance && GameManager::Instance->isTutorialOn;
    // The cinematic reference then stays empty, and OnFirstFrame skips it.
    if (GameManager::IsMenuScene() || isTutorial) return;
    if (SceneObject* cinematic = FindObject("Cinematic Objects"))
        cinematicController = cinematic->Find<CinematicController>();
}

void VehicleLoadEvent::OnFirstFrame() {
    if (object.tag == "Player") {
        auto& controller = object.Get<VehicleController>();
        EventManager::CarLoaded(controller);
        // This replaces a target set earlier, so the input drives the car it sits on.
        if (auto* input = object.Find<VehicleStandardInput>()) input->target = &controller;
    } else if (object.tag == "Rival") {
        if (RealtimeInRaceManager::Instance) RealtimeInRaceManager::Instance->OpponentCarLoaded();
        if (cinematicController) cinematicController->RivalLoaded();
    }
}

}  // namespace polvera
