/*
 * Judges the career track's open challenges during a race and records those achieved. When the car
 * is loaded it finds the race's parts and lists the challenges that are still locked; the race
 * start sets isEnabled. From then on each frame copies the race's figures into race, evaluates the
 * requirements, and checks whether the list is finished. A completed challenge is first written to
 * the progress and then shown on its row. The work ends when the list is complete or shortly after
 * the race is over.
 */
#include "game/race/challenges/challange_manager.h"

#include <cmath>

#include "game/car/audio/vehicle_audio.h"
#include "game/car/camera/vehicle_camera_controller.h"
#include "game/car/recovery/recover_car.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/event_manager.h"
#include "game/race/challenges/challange_in_game_ui.h"
#include "game/race/drift/drift_manager.h"
#include "game/race/props/cone_manager.h"
#include "game/race/props/edge_on_car_manager.h"
#include "game/race/rules/race_timers.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/rules/timer_base.h"
#include "game/race/ui/in_game_ui_3d_manager.h"
#include "game/race/ui/in_game_ui_manager.h"

namespace polvera {
namespace {

template <typename T>
T* FindOn(SceneObject* holder) {
    return holder ? holder->Find<T>() : nullptr;
}

}  // namespace

void ChallangeManager::OnCreate() {
    track_Career_SO = SelectedCareerTrack();
    // Later methods use track_Career_SO without a null check and count on this object being
    // inactive outside a career race.
    if (!track_Career_SO) object.SetActive(false);
}

void ChallangeManager::OnEnable() {
    Listen(EventManager::OnCarLoaded, &ChallangeManager::EventManager_OnCarLoaded);
    Listen(EventManager::OnRaceStarted, &ChallangeManager::EventManager_OnRaceStarted);
    Listen(EventManager::OnGameOver, &ChallangeManager::EventManager_OnGameOver);
}

void ChallangeManager::FindRaceParts() {
    SceneObject* panel = object.Parent();
    inGameUIManager = FindOn<InGameUIManager>(panel);
    if (SceneObject* canvas3D = FindWithTag("Canvas3DMainPanel")) {
        inGameUI_3D_Manager = canvas3D->FindInChildren<InGameUI_3D_Manager>(Inactive::Include);
    }
    // "Canvas 2D/Main Panel/Recover Car", seen even while the panel is hidden.
    recoverCar = FindOn<RecoverCar>(panel ? panel->FindChild("Recover Car") : nullptr);
    cockpitCamera = FindOn<VehicleCameraController>(FindObject("Camera Controller"));
    // At most one of these three sources is looked up, by race type; ReadRace skips those that are
    // null.
    switch (track_Career_SO->track.raceType) {
        case RaceType::CONE: coneManager = FindOn<ConeManager>(FindWithTag("ConeContainer")); break;
        case RaceType::SLALOM: slalomFlag = FindOn<TimerSlalom>(panel); break;
        case RaceType::CAPTUREFLAG: captureFlag = FindOn<TimerCaptureFlag>(FindWithTag("CaptureFlagContainer")); break;
        default: break;
    }
}

void ChallangeManager::EventManager_OnCarLoaded(VehicleController& vehicle) {
    // Parts of the race that the scene makes after this panel are active only by now.
    FindRaceParts();
    vehicleController = vehicle;
    // The race-type manager sits above this object, so it has chosen the race's scorers by now.
    if (raceTypeManager) {
        driftManager = dynamic_cast<DriftManager*>(raceTypeManager->ActiveDriftManager());
        edgeDriftManager = raceTypeManager->EdgeOnCarManager();
    }
    vehicleAudio = vehicle.object.Find<VehicleAudio>();
    CreateChallangesArray();
}

void ChallangeManager::CreateChallangesArray() {
    challanges.clear();
    for (const TrackChallange& challange : track_Career_SO->challanges) {
        // Challenges achieved earlier are left out, so a position in challanges can differ from
        // the index on the track: with challenge 0 already won, position 0 may hold challangeIndex
        // 1. Rows and saved status therefore go by holder.challangeIndex.
        if (track_Career_SO->GetStatusOfChallange(challange.challangeIndex) != LockStatus::Locked) continue;
        ChallangeRequirementListHolder& holder = challanges.emplace_back();
        holder.challangeIndex = challange.challangeIndex;
        for (const ChallangeRequirement& requirement : challange.requirements) {
            holder._requirements.push_back(ChallangeRequirementInGame::For(requirement, *this));
        }
    }
    totalChallanges = int(challanges.size());
}

void ChallangeManager::EventManager_OnRaceStarted() {
    // Only the first start counts: a later one is not the start of this race.
    if (std::exchange(isRaceStartedHeard, true)) return;
    isEnabled = true;
}

void ChallangeManager::EventManager_OnGameOver(bool success, RaceFinishDetail) {
    // Set before the delayed Disable, so that the frames in between are evaluated with the race
    // marked as over.
    isGameOver = true;
    isGameOverSuccess = success;
    // The requirements judged at the end hold or fail in the frames before this.
    CallAfter(0.05f, [this] { Disable(); });
}

void ChallangeManager::OnFrame() {
    if (!isEnabled) return;
    // The order matters: requirements are judged after this frame's figures are in, and a
    // challenge completed now is counted by the check in the same frame.
    ReadRace();
    RunChallangeUpdates();
    CheckIfAllChCompleted();
}

// A part that was not found leaves its figures as they were instead of clearing them.
void ChallangeManager::ReadRace() {
    if (driftManager) race.driftInstantScore = driftManager->InstantScore();
    if (inGameUIManager) race.totalDriftPoints = float(inGameUIManager->TotalDriftScore());
    if (edgeDriftManager) race.edgeDriftInstantScore = float(edgeDriftManager->EdgeDriftInstantScore());
    if (inGameUI_3D_Manager) race.totalEdgeDriftPoints = float(inGameUI_3D_Manager->TotalEdgeScore());
    if (recoverCar) race.crashCount = recoverCar->CrashCount();
    if (vehicleController) {
        race.speed = vehicleController->speed();
        race.speedAngle = vehicleController->speedAngle();
    }
    if (coneManager) {
        race.conesLeft = coneManager->ConesLeft();
        race.totalCones = coneManager->TotalConeCount();
    }
    if (cockpitCamera) race.timeInCockpit = cockpitCamera->attachTo.TimeInCockpit();
    if (vehicleAudio) race.gear = float(vehicleAudio->simulatedGear());
    if (slalomFlag) {
        race.passedSlalomFlags = slalomFlag->FlagsPassedCount();
        race.missedSlalomFlags = slalomFlag->FlagsMissedCount();
        race.totalSlalomFlags = slalomFlag->TotalFlagCount();
    }
    if (captureFlag) {
        race.passedCaptureFlags = captureFlag->FlagsPassedCount();
        race.totalCaptureFlags = captureFlag->TotalFlagCount();
    }
    // The clock in use is the last enabled one beside this object.
    if (SceneObject* panel = object.Parent()) {
        for (Timer_Base* clock : panel->FindAll<Timer_Base>()) {
            if (clock->IsEnabled()) race.clockTime = clock->currentTime * clock->Penalty();
        }
    }
}

// Keeps the highest edge-drift score for as long as DriftPoint_Cont is above 0. Readings of 40, 90
// and 60 in one drift return 40, 90 and 90; once the drift score is back at 0 the peak is dropped
// and the next drift starts afresh.
float ChallangeManager::EdgeDriftPoint_Cont() {
    if (DriftPoint_Cont() > 0) {
        tempEdgeDrift_Cont = std::max(tempEdgeDrift_Cont, race.edgeDriftInstantScore);
        return tempEdgeDrift_Cont;
    }
    tempEdgeDrift_Cont = 0;
    return 0;
}

float ChallangeManager::DriftAngle() const {
    // Below a speed of 3 the angle counts as 0, whatever its reading. From 3 up the side does not
    // matter: -35 and 35 both give 35.
    return race.speed < 3 ? 0 : std::abs(race.speedAngle);
}

void ChallangeManager::RunChallangeUpdates() {
    for (std::size_t n = 0; n < challanges.size(); ++n) {
        ChallangeRequirementListHolder& holder = challanges[n];
        if (holder.challangeComplete) continue;
        ChallangeInGameUI* row = RowOf(holder.challangeIndex);
        bool allHold = true;
        // Every requirement is evaluated, as the evaluation is also what updates its value.
        for (std::size_t j = 0; j < holder._requirements.size(); ++j) {
            ChallangeRequirementInGame& requirement = *holder._requirements[j];
            if (row && j < row->requirementProgresses.size() && row->requirementProgresses[j]) {
                row->requirementProgresses[j]->MoveSlider(requirement.CurrentValue());
            }
            // IsAchieved stands on the left of && so that an earlier failure does not skip the
            // call. allHold starts as true in each frame, so requirements that held at different
            // moments do not add up to a completed challenge.
            allHold = requirement.IsAchieved() && allHold;
        }
        if (allHold) OnChallengeCompleted(int(n));
    }
}

void ChallangeManager::OnChallengeCompleted(int challengeNumber) {
    ChallangeRequirementListHolder& holder = challanges.at(std::size_t(challengeNumber));
    // Guards the count: a challenge counted twice would let CheckIfAllChCompleted stop the others
    // too early.
    if (std::exchange(holder.challangeComplete, true)) return;
    ++challangesCompleted;
    // The peak is shared by the whole manager, so an edge-drift requirement still open builds it
    // up again from the current score.
    tempEdgeDrift_Cont = 0;
    // The result row looks for this status to play its star, and the pause row lights its star for
    // it.
    track_Career_SO->SetStatusOfChallange(holder.challangeIndex, LockStatus::UnlockedAndNotSeen);
    if (ChallangeInGameUI* row = RowOf(holder.challangeIndex)) row->ChallangeAchievedNow();
}

void ChallangeManager::CheckIfAllChCompleted() {
    // With no locked challenge at the start both counts are 0, and evaluation ends on its first
    // frame.
    if (challangesCompleted < totalChallanges) return;
    isEnabled = false;
    Disable();
    CheckIfRaceMustFinish();
}

void ChallangeManager::CheckIfRaceMustFinish() {
    if (track_Career_SO->isFinishWhenChallangesCompleted && track_Career_SO->GetStatus() != LockStatus::Claimed) {
        EventManager::GameOver(true, RaceFinishDetail::NONE);
    }
}

// Gives null for an index without a row, so a challenge is still judged and recorded when the
// scene has no row for it. Callers must check the result.
ChallangeInGameUI* ChallangeManager::RowOf(int challangeIndex) const {
    if (challangeIndex < 0 || std::size_t(challangeIndex) >= challangeInGameUI.size()) return nullptr;
    return challangeInGameUI[std::size_t(challangeIndex)].Get();
}

}  // namespace polvera
