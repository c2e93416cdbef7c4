/*
 * Prepares the race scene for one race type. OnCreate finds the props and switches the clocks off;
 * the first car to load then triggers SetActiveTimer, which picks a clock, one of the car's drift
 * scorers and the props to show. Choosing only enables a clock: its Init starts it, at once in the
 * tutorial and through StartTimer in other races. StartTimer does nothing while no clock is
 * chosen, so it has to come after the car has loaded.
 */
#include "game/race/rules/race_type_manager.h"

#include "engine/ui/label.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/race/drift/drift_manager.h"
#include "game/race/props/cone_manager.h"
#include "game/race/props/edge_on_car_manager.h"
#include "game/race/rules/check_points.h"
#include "game/race/rules/race_timers.h"

namespace polvera {

void RaceTypeManager::OnCreate() {
    slalomFlags = FindWithTag("SlalomFlagsContainer");
    cones = FindWithTag("ConeContainer");
    captureFlags = FindWithTag("CaptureFlagContainer");
    // The tag is on a child within the gate; the parent is kept, so that showing and hiding affect
    // the whole gate.
    if (SceneObject* gate = FindWithTag("PerfectDriftGate")) perfectDriftGate = gate->Parent();
    navigationMarkerCanvas = FindObject("Navigation Marker Canvas");
    DeactivateAllTimers();
}

void RaceTypeManager::OnEnable() {
    Listen(EventManager::OnCarLoaded, &RaceTypeManager::EventManager_OnCarLoaded);
}

void RaceTypeManager::EventManager_OnCarLoaded(VehicleController& vehicleController) {
    // Only the first car sets the race up: the player's, which loads first.
    EventManager::OnCarLoaded.Remove(this, &RaceTypeManager::EventManager_OnCarLoaded);
    SetActiveTimer(vehicleController);
    if (GameManager::Instance && GameManager::Instance->isTutorialOn && timer) timer->Init();
}

void RaceTypeManager::StartTimer() {
    if (timer) timer->Init();
}

void RaceTypeManager::DeactivateAllTimers() {
    for (Timer_Base* clock : object.FindAll<Timer_Base>()) clock->SetEnabled(false);
}

std::vector<DriftManager_Base*> RaceTypeManager::DeactivateAllDriftmanagers(VehicleController& vehicleController) {
    std::vector<DriftManager_Base*> scorers = vehicleController.object.FindAll<DriftManager_Base>();
    for (DriftManager_Base* scorer : scorers) scorer->SetEnabled(false);
    return scorers;
}

template <typename Wanted>
DriftManager_Base* RaceTypeManager::ActivateNeededDriftManager(const std::vector<DriftManager_Base*>& scorers) {
    for (DriftManager_Base* scorer : scorers) {
        // Compares exact types, where a dynamic_cast would also accept a subclass. Asking for
        // DriftManager therefore passes over a scorer whose class derives from it.
        if (typeid(*scorer) != typeid(Wanted)) continue;
        scorer->SetEnabled(true);
        return scorer;
    }
    return nullptr;
}

template <typename Clock>
void RaceTypeManager::Choose() {
    timer = object.Find<Clock>();
}

void RaceTypeManager::Show(const Ref<SceneObject>& prop, bool value) {
    if (prop) prop->SetActive(value);
}

// CheckPointList keeps its entries, so the car's sensor still knows the number of gates. With no
// active gate to enter, no lap is counted and the race is not won at the finish gate.
void RaceTypeManager::DisableAllCheckPoints() {
    GetObject("CheckPoints").Get<CheckPointList>().DisableAllCheckPoints();
}

void RaceTypeManager::SetActiveTimer(VehicleController& vehicleController) {
    // All scorers go off first, so that of the car's scorers only the one activated below is left
    // enabled.
    const std::vector<DriftManager_Base*> scorers = DeactivateAllDriftmanagers(vehicleController);
    edgeOnCarManager = vehicleController.object.Find<polvera::EdgeOnCarManager>();
    driftmanager = nullptr;
    counterPanel = &object.Child("UI Interface/Cone Count");

    const Track_SO* track = GameManager::Instance ? GameManager::Instance->selectedTrack_SO : nullptr;
    // Without a track the type falls back to PRECISION, which takes the default branch and leaves
    // the race with no clock.
    const RaceType raceType = track ? track->track.raceType : RaceType::PRECISION;
    struct Props {
        bool slalom = false, cones = false, gate = false, flags = false, counter = false;
    };
    // Fields left out of the braces are false, so each case names only what it shows, and the
    // other props are hidden. The navigation markers follow the capture flags.
    const auto show = [this](Props props) {
        ShowSlalomFlags(props.slalom);
        ShowCones(props.cones);
        ShowPerfectDriftGate(props.gate);
        ShowCaptureFlags(props.flags);
        ShowNavigationMarkerCanvas(props.flags);
        ShowHudCanvas(props.counter);
    };
    switch (raceType) {
        case RaceType::CLASSIC:
        case RaceType::RACE:
            Choose<TimerEndOnZero>();
            show({});
            driftmanager = ActivateNeededDriftManager<DriftManager>(scorers);
            break;
        case RaceType::SLALOM:
            Choose<TimerSlalom>();
            show({.slalom = true});
            driftmanager = ActivateNeededDriftManager<DriftManager>(scorers);
            break;
        case RaceType::CONE:
            Choose<TimerEndOnZero>();
            show({.cones = true, .counter = true});
            driftmanager = ActivateNeededDriftManager<DriftManager_Cone>(scorers);
            // A cone track must have a container tagged ConeContainer, since cones is dereferenced
            // here. The call to show has already activated it when its manager is set up.
            cones->Get<ConeManager>().Init();
            DisableAllCheckPoints();
            break;
        case RaceType::PERFECT_DRIFT:
            Choose<TimerPerfectDrift>();
            show({.gate = true});
            driftmanager = ActivateNeededDriftManager<DriftManager_Perfect>(scorers);
            // Hidden labels are included, so they already have the right text when they appear.
            for (Label* label : perfectDriftGate->Child("Start Text").FindAllInChildren<Label>(Inactive::Include)) {
                label->text = Localized("DRIFT_GATE");
            }
            break;
        case RaceType::FREE:
            // A null track cannot get here, as its type would be PRECISION. In career mode a free
            // ride still runs against the clock.
            if (track->gameMode == GameMode::CAREER) {
                Choose<TimerEndOnZero>();
            } else {
                Choose<TimerFree>();
            }
            show({});
            driftmanager = ActivateNeededDriftManager<DriftManager>(scorers);
            DisableAllCheckPoints();
            break;
        case RaceType::CAPTUREFLAG:
            Choose<TimerCaptureFlag>();
            show({.flags = true, .counter = true});
            driftmanager = ActivateNeededDriftManager<DriftManager>(scorers);
            DisableAllCheckPoints();
            break;
        default:
            // PRECISION and EDGE have no rules: the tables refuse such tracks, and nothing is set up for one.
            if (edgeOnCarManager) edgeOnCarManager->SetDriftManager(nullptr);
            return;
    }
    if (edgeOnCarManager) edgeOnCarManager->SetDriftManager(driftmanager.Get());
    // OnCreate switched off the clocks on this object, so the chosen one has to be enabled again
    // before its Init.
    if (timer && !timer->IsEnabled()) timer->SetEnabled(true);
}

}  // namespace polvera
