/*
 * Turns the car's contacts with the track into race progress. The controller on the car builds a
 * sensor object carrying a second controller and then removes itself, so the work after that is
 * done only where isSensor is set. Each gate entered moves the current index into the previous
 * one, and the step and wrong-way checks compare the pair. The gate list has to be gathered before
 * the first frame, when the controller reads its size.
 */
#include "game/race/rules/check_points.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/online/realtime_in_race_manager.h"
#include "game/race/drift/drift_manager.h"
#include "game/race/props/cone_manager.h"
#include "game/race/props/slalom_flags.h"
#include "game/race/ui/in_game_ui_manager.h"

namespace polvera {
namespace {

const Track_SO* RacedTrack() {
    return GameManager::Instance ? GameManager::Instance->selectedTrack_SO : nullptr;
}

bool IsOnlineOrTutorial() {
    return GameManager::Instance && (GameManager::Instance->isMultiplayer || GameManager::Instance->isTutorialOn);
}

}  // namespace

// The list

void CheckPointList::OnCreate() {
    // Inactive gates stay out of the list, so totalCheckPoints counts only active ones. The lap
    // test compares that count with a gate's sibling index, so the active gates need to come first
    // among the children.
    for (SceneObject* gate : object.Children()) {
        if (gate->IsActiveSelf()) checkPointArray.emplace_back(&gate->transform);
    }
    SceneObject* finish = FindWithTag("FinishLine");
    if (!finish || checkPointArray.empty()) return;  // a race without a finish line to show
    finishLine = &finish->transform;
    // The finish line takes the pose of the last gate, the one that closes a lap, and stays hidden
    // until ShowFinishLine.
    finish->transform.SetPose(checkPointArray.back()->Position(), checkPointArray.back()->Rotation());
    finish->SetActive(false);
}

void CheckPointList::DisableAllCheckPoints() {
    for (const Ref<Transform>& gate : checkPointArray) {
        if (gate) gate->object.SetActive(false);
    }
}

void CheckPointList::ShowFinishLine() {
    if (finishLine) finishLine->object.SetActive(true);
}

// The car's sensor

void CarCheckPointController::OnCreate() {
    if (GameManager::IsMenuScene()) return;
    if (object.Find<VehicleController>()) {
        BuildSensor();
        Destroy();
        return;
    }
    isSensor = true;
    if (SceneObject* panel = FindObject("Canvas 2D/Main Panel")) {
        inGameUIManager = panel->Find<InGameUIManager>();
        if (SceneObject* wrongWay = panel->FindChild("Wrong Way Panel")) wrongWayAnimator = wrongWay->Find<Animator>();
    }
    const Track_SO* track = RacedTrack();
    if (track && track->track.raceType == RaceType::CONE) {
        if (SceneObject* cones = FindWithTag("ConeContainer")) coneManager = cones->Find<ConeManager>();
    }
    _rigidbody = RigidBody::Carrying(object);
}

// Copies the bottom collider's local pose, scale and box under the same parent, so the trigger
// covers the same space.
void CarCheckPointController::BuildSensor() {
    SceneObject& bottom = object.Child("Colliders/Bottom Collider");
    SceneObject& sensor = bottom.Parent()->AddChild("Trigger Collider");
    sensor.transform.SetLocalPosition(bottom.transform.LocalPosition());
    sensor.transform.SetLocalRotation(bottom.transform.LocalRotation());
    sensor.transform.SetLocalScale(bottom.transform.LocalScale());
    const Bounds bounds = bottom.Get<BoxCollider>().LocalBounds();
    sensor.Add<BoxCollider>(BoxColliderDef{.size = bounds.Size(), .center = bounds.Center(), .isTrigger = true});
    // The car's trigger layer, which meets only what the track lays out.
    sensor.SetLayer(bottom.Layer());
    sensor.Add<CarCheckPointController>();
}

void CarCheckPointController::OnEnable() {
    if (!isSensor) return;
    if (IsOnlineOrTutorial()) isCinematicFinished = true;
    Listen(EventManager::OnCinematicFinished, &CarCheckPointController::OnCinematicFinished);
    Listen(EventManager::OnGameOver, &CarCheckPointController::RaceFinished);
    Listen(EventManager::OnRaceStarted, &CarCheckPointController::EventManager_OnRaceStarted);
}

void CarCheckPointController::OnFirstFrame() {
    if (!isSensor) return;
    if (SceneObject* list = FindObject("CheckPoints")) checkPointList = list->Find<CheckPointList>();
    if (checkPointList) totalCheckPoints = int(checkPointList->CheckPointArray().size());
    if (const Track_SO* track = RacedTrack()) loopCountOnLevel = track->track.loopCount;
    SetLapText();
}

// OnTriggerEnter and CheckPointStep test the flag, so a gate entered after the end changes nothing
// even if a disabled component still gets triggers.
void CarCheckPointController::RaceFinished(bool, RaceFinishDetail) {
    isRaceFinished = true;
    SetEnabled(false);
}

// With 5 gates, gate 3 gives 3 and gate 4, the finish, gives 0.
int CarCheckPointController::CurrentCheckPointIndex() const {
    return currentCheckPointIndex == totalCheckPoints - 1 ? 0 : currentCheckPointIndex;
}

// A lap holds totalCheckPoints - 1 passes, since entering gate 0 is not one. With 5 gates, 2
// passes into lap 3 give 2 + 2 * 4 = 10.
int CarCheckPointController::LastPassedCheckPointCount() const {
    return passedCheckPointCount + (currentLap - 1) * (totalCheckPoints - 1);
}

void CarCheckPointController::SetLapText() {
    if (inGameUIManager) inGameUIManager->SetLapText(fmt::format("{}/{}", currentLap, loopCountOnLevel));
}

void CarCheckPointController::OnTriggerEnter(Collider& other) {
    if (!isSensor || isRaceFinished || !isCinematicFinished) return;
    const std::string& tag = other.object.tag;
    if (tag == "CheckPoint") {
        // The old index must be saved before it is overwritten, because both calls below judge the
        // direction by the pair. Entering the same gate again makes them equal, which is neither a
        // pass nor the wrong way.
        previousCheckPointIndex = currentCheckPointIndex;
        currentCheckPointIndex = other.object.SiblingIndex();
        CheckPointStep();
        WrongWayCheck();
    } else if (tag == "SlalomFlagTrue") {
        if (SceneObject* gate = other.object.Parent()) EventManager::SlalomFlagEntered(gate->transform, other);
    } else if (tag == "Cone") {
        ConeEntered(other);
    } else if (tag == "PerfectDriftGate") {
        if (_rigidbody) {
            if (auto* scorer = _rigidbody->object.Find<DriftManager_Perfect>()) scorer->InPerfectDriftZone();
        }
        if (SceneObject* gate = other.object.Parent()) gate->SetActive(false);
    } else if (tag == "CaptureFlag") {
        EventManager::CaptureFlagEntered(other.transform);
    }
}

void CarCheckPointController::ConeEntered(Collider& cone) {
    if (_rigidbody) {
        // Drops the vertical part: (3, 5, 4) becomes (3, 0, 4), of length 5, and the cone turns to
        // the way the car is driving. At 0.01 or less there is no usable direction, so the cone
        // keeps its rotation.
        const Vec3 heading = _rigidbody->velocity * Vec3(1, 0, 1);
        if (Length(heading) > 0.01f) cone.transform.SetRotation(LookRotation(heading, kUp));
    }
    // There is no return after the win, so the last cone still reaches the scorer below.
    if (coneManager && coneManager->ConeSmashed(cone)) GameOver(true, RaceFinishDetail::AllConesDown);
    if (_rigidbody) {
        if (auto* scorer = _rigidbody->object.Find<DriftManager_Cone>()) scorer->ConeEntered();
    }
}

void CarCheckPointController::CheckPointStep() {
    const int i = currentCheckPointIndex, n = totalCheckPoints;
    EventManager::CheckPointEntered(i + 1);
    // Nothing counts until gate 0 has been entered once, so a car that crosses the finish gate
    // first gains no pass from it.
    if (!hasPassedVeryFirstPoint) {
        hasPassedVeryFirstPoint = i == 0;
        return;
    }
    // Only a higher index counts, and a jump counts once: from gate 3 to 6 adds 1, not 3. The step
    // from the finish to gate 0 adds nothing, so a full lap of 5 gates gives 4 passes.
    if (i > previousCheckPointIndex) ++passedCheckPointCount;
    const bool isLastLap = currentLap >= loopCountOnLevel;
    // With 30 gates the line shows at pass 10 of the last lap, 19 passes before the end.
    if (passedCheckPointCount == n - kFinishLineAhead && isLastLap && checkPointList) checkPointList->ShowFinishLine();
    // A lap closes only at the last gate with at least n - 1 passes made. With 5 gates, a car that
    // went 0, 1, 3, 4 arrives with 3 passes, so neither the lap nor the race ends.
    if (i != n - 1 || isRaceFinished || passedCheckPointCount < n - 1) return;
    if (isLastLap) {
        SetLapText();
        // The tutorial's race ends at its drift goal, however far the lessons have taken the car.
        if (GameManager::Instance && GameManager::Instance->isTutorialOn) return;
        GameOver(true, RaceFinishDetail::NONE);
        return;
    }
    ++currentLap;
    passedCheckPointCount = 0;
    SetLapText();
    const Track_SO* track = RacedTrack();
    // The same slalom gates are driven again on the next lap, so their flags are reset here.
    if (track && track->track.raceType == RaceType::SLALOM) {
        if (SceneObject* gates = FindWithTag("SlalomFlagsContainer")) {
            if (auto* calculator = gates->Find<SlalomGateTimesCalculator>()) calculator->ResetAllSlalomFlags();
        }
    }
}

void CarCheckPointController::WrongWayCheck() {
    if (!isRaceStarted || currentCheckPointIndex >= previousCheckPointIndex) return;
    if (previousCheckPointIndex == totalCheckPoints - 1) return;  // the finish to gate 0: a new lap
    if (wrongWayAnimator) wrongWayAnimator->SetTrigger("WrongWay");
}

// Does not set isRaceFinished itself: that changes when OnGameOver reaches RaceFinished.
void CarCheckPointController::GameOver(bool success, RaceFinishDetail detail) {
    // Online the multiplayer layer ends the local race and raises the event itself.
    if (GameManager::Instance && GameManager::Instance->isMultiplayer && RealtimeInRaceManager::Instance) {
        RealtimeInRaceManager::Instance->GameOverForLocalPlayer(success, detail);
        return;
    }
    EventManager::GameOver(success, detail);
}

}  // namespace polvera
