/*
 * Turns the car's speed and slide angle into drift points, frame by frame. OnFrame asks CheckDrift
 * whether the frame scores, adds the points, then lets DealWitXmultiplier raise the multiplier
 * while the drift is active, and passes the results to the race display. EndDrift announces the
 * bonus and resets the drift; the grace window, a crash and the end of the race all lead to it.
 * The cone and perfect variants replace the multiplier rule and the crash rule.
 */
#include "game/race/drift/drift_manager.h"

#include <cmath>

#include "engine/core/time.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/race/ui/in_game_ui_manager.h"

namespace polvera {

void DriftManager::OnCreate() {
    // The virtual call gives the perfect variant its 2.5 s here; from the base constructor it
    // would give 1.5 s.
    inverse_maxDriftPauseTime = 1 / maxDriftPauseTime();
    if (GameManager::IsMenuScene()) return;
    vehicleController = object.Find<VehicleController>();
    if (SceneObject* panel = FindObject("Canvas 2D/Main Panel")) inGameUIManager = panel->Find<InGameUIManager>();
}

void DriftManager::OnEnable() {
    Listen(EventManager::OnCarCrashed, &DriftManager::HandleOnImpact);
    if (!isRaceStarted) Listen(EventManager::OnRaceStarted, &DriftManager::HandleRaceStartedAction);
}

void DriftManager::OnFirstFrame() {
    UpdateDriftLooseTimeRadial();
}

void DriftManager::HandleRaceStartedAction() {
    isRaceStarted = true;
    EventManager::OnRaceStarted.Remove(this, &DriftManager::HandleRaceStartedAction);
}

void DriftManager::OnFrame() {
    const GameManager* manager = GameManager::Instance.Get();
    // A paused frame leaves the score, the grace window and the multiplier timer where they were.
    if (manager && manager->GamePaused()) return;
    deltaTime = Time::Delta();
    if (CheckDrift()) {
        // At 60 points a second, a frame of 0.02 s earns 1.2 points, the multiplier not included.
        realInstantScore = deltaTime * timeMultiplier;
        instantScore += realInstantScore;
    }
    if (isDriftActive) {
        DealWitXmultiplier();
        if (inGameUIManager) inGameUIManager->OnDriftPointEarned(realInstantScore, instantScore);
    }
    if (inGameUIManager && vehicleController) inGameUIManager->SetKMText(vehicleController->speed());
}

bool DriftManager::CheckDrift() {
    const float speed = vehicleController ? vehicleController->speed() : 0.0f;
    const float angle = vehicleController ? vehicleController->speedAngle() : 0.0f;
    if (speed > minSpeedForDrift && (angle > minDriftAngle || angle < -minDriftAngle)) {
        isDrifting = true;
        isDriftActive = true;
        // Sliding again within the grace window continues the same drift, with its score and
        // multiplier kept and the window full again.
        if (driftPauseTime != 0) {
            driftPauseTime = 0;
            driftLooseTimeRadialValue = 1;
        }
        UpdateDriftLooseTimeRadial();
        return true;
    }
    if (isDriftActive) {
        driftPauseTime += deltaTime;
        // The part of the window still left: 0.75 s into a window of 1.5 s gives 0.5.
        driftLooseTimeRadialValue = (maxDriftPauseTime() - driftPauseTime) * inverse_maxDriftPauseTime;
        // EndDrift clears isDriftActive, so OnFrame skips the multiplier step for this frame and
        // the new drift starts from 1.
        if (driftPauseTime > maxDriftPauseTime()) EndDrift(true);
        isDrifting = false;
        UpdateDriftLooseTimeRadial();
    }
    return false;
}

void DriftManager::UpdateDriftLooseTimeRadial() {
    temp_driftLooseTimeRadialValue = Lerp(temp_driftLooseTimeRadialValue, driftLooseTimeRadialValue, deltaTime * 10);
    if (inGameUIManager) inGameUIManager->SetDriftLooseTimeRadial(temp_driftLooseTimeRadialValue);
}

void DriftManager::DealWitXmultiplier() {
    if (!isMultiplierTextOn) {
        isMultiplierTextOn = true;
        if (inGameUIManager) inGameUIManager->Increase_X_MultiplierText(xMultiplier, true);
        driftLooseTimeRadialValue = 1;
    }
    // At the limit neither branch runs, as the timer was reset by the last step. With the default
    // values, going from 1 to 2 takes ten steps, a little over 20 s.
    if (xMultiplier < _xMultiplier_MaxValue && xMultiplier_Timer <= xMultiplierChangeTime) {
        xMultiplier_Timer += deltaTime;
    } else if (xMultiplier_Timer > xMultiplierChangeTime) {
        xMultiplier = Clamp(xMultiplier + xMultiplier_Step, 1, _xMultiplier_MaxValue);
        if (inGameUIManager) inGameUIManager->Increase_X_MultiplierText(xMultiplier, false);
        xMultiplier_Timer = 0;
    }
}

void DriftManager::EndDrift(bool success) {
    // Only the extra is paid here: 500 points at a multiplier of 1.5 give 750 - 500 = 250. With no
    // drift in progress the score is 0, and so is the bonus.
    const int bonus = success ? int(std::trunc(instantScore * xMultiplier - instantScore)) : 0;
    // Raised before the reset below, so a listener can still read the drift's score and
    // multiplier.
    EventManager::DriftEnded(success, bonus);
    isDriftActive = false;
    driftPauseTime = 0;
    instantScore = 0;
    isMultiplierTextOn = false;
    driftLooseTimeRadialValue = temp_driftLooseTimeRadialValue = 0;
    if (inGameUIManager) inGameUIManager->SetDriftLooseTimeRadial(0);
    xMultiplier = 1;
    xMultiplier_Timer = 0;
}

void DriftManager::HandleOnImpact() {
    if (isRaceStarted && !isRaceFinished) EndDrift(false);
}

void DriftManager::OnGameOver() {
    isRaceFinished = true;
    EndDrift(true);
    SetEnabled(false);
}

void DriftManager_Cone::OnFirstFrame() {
    DriftManager::OnFirstFrame();
    _xMultiplier_MaxValue = 1000;
}

// The hit flag is used up only while a drift is active. A cone hit outside a drift raises the
// multiplier once the next drift starts, and several hits before one call count as a single step.
void DriftManager_Cone::DealWitXmultiplier() {
    if (!isConeEntered) {
        if (!isMultiplierTextOn && xMultiplier == 1) {
            isMultiplierTextOn = true;
            if (inGameUIManager) inGameUIManager->Increase_X_MultiplierText(1, true);
        }
        return;
    }
    xMultiplier = Clamp(xMultiplier + xMultiplier_Step, 1, 1000);
    if (inGameUIManager) inGameUIManager->Increase_X_MultiplierText(xMultiplier, false);
    isConeEntered = false;
}

void DriftManager_Perfect::OnFrame() {
    DriftManager::OnFrame();
    // The base frame must run first, since it is what ends the drift. Clearing the flag afterwards
    // keeps the loss from being raised again in the next frame.
    if (isInPerfectDriftZone && !isDriftActive && !isRaceFinished) {
        EventManager::GameOver(false, RaceFinishDetail::DriftFailed);
        isInPerfectDriftZone = false;
    }
}

// Loses the race instead of calling EndDrift(false), so the drift in progress is left for
// OnGameOver to settle. The IsEnabled test keeps a scorer that the race does not use from ending
// it.
void DriftManager_Perfect::HandleOnImpact() {
    if (isRaceStarted && !isRaceFinished && IsEnabled()) {
        EventManager::GameOver(false, RaceFinishDetail::CarCrashed);
        isInPerfectDriftZone = false;
    }
}

}  // namespace polvera
