#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "game/foundation/enums.h"
#include "game/race/challenges/challange_requirements.h"

namespace polvera {

class ChallangeInGameUI;
class ConeManager;
class DriftManager;
class EdgeOnCarManager;
class InGameUI_3D_Manager;
class InGameUIManager;
class RaceTypeManager;
class RecoverCar;
class TimerCaptureFlag;
class TimerSlalom;
class Track_Career_SO;
inline namespace Torvane {
class VehicleAudio;
class VehicleCameraController;
class VehicleController;
}  // namespace Torvane

/// The requirements of one open challenge of the track, one evaluator each, in order.
class ChallangeRequirementListHolder {
public:
    /// Its place on the track, 0 to 2.
    int challangeIndex = 0;
    bool challangeComplete = false;

    const std::vector<std::unique_ptr<ChallangeRequirementInGame>>& requirements() const { return _requirements; }
    bool ChallangeComplete() const { return challangeComplete; }

private:
    friend class ChallangeManager;
    std::vector<std::unique_ptr<ChallangeRequirementInGame>> _requirements;
};

/// What the evaluators read of the race, taken from the race's own parts at the start of each frame that evaluates.
/// A part that this race lacks leaves its figures as they are.
struct ChallangeReadings {
    float driftInstantScore = 0;  ///< points of the drift in progress
    float totalDriftPoints = 0;
    float edgeDriftInstantScore = 0;  ///< points of the edge drift in progress
    float totalEdgeDriftPoints = 0;
    int crashCount = 0;
    float speed = 0;       ///< m/s along the car, negative backwards
    float speedAngle = 0;  ///< degrees between heading and motion, either way
    int conesLeft = 0, totalCones = 0;
    float timeInCockpit = 0;  ///< s
    float gear = 0;           ///< -1 in reverse
    int passedSlalomFlags = 0, missedSlalomFlags = 0, totalSlalomFlags = 0;
    int passedCaptureFlags = 0, totalCaptureFlags = 0;
    float clockTime = 0;  ///< s on the race's clock, penalty applied
};

/// In a career race, on "Canvas 2D/Main Panel/Challange Manager": every frame, evaluates the requirements of the
/// track's challenges that are not yet achieved. A challenge whose requirements all hold in one frame is achieved: its
/// status becomes UnlockedAndNotSeen and its row lights its star. On a track that ends on its challenges, achieving the
/// last one wins the race.
class ChallangeManager : public Component {
public:
    /// The in-race rows, by challenge index. Set in the scene.
    std::vector<Ref<ChallangeInGameUI>> challangeInGameUI;
    Ref<RaceTypeManager> raceTypeManager;

    ChallangeReadings race;

    // What the evaluators read.
    float DriftPoint_Cont() const { return race.driftInstantScore; }
    float Total_DriftPoints() const { return race.totalDriftPoints; }
    /// The highest edge points of the drift in progress; 0 once it has ended.
    float EdgeDriftPoint_Cont();
    float Total_Edge_DriftPoints() const { return race.totalEdgeDriftPoints; }
    int CrashCount() const { return race.crashCount; }
    /// Degrees either way; 0 below 3 m/s.
    float DriftAngle() const;
    float Speed() const { return race.speed; }
    float ConesSmashed() const { return float(race.totalCones - race.conesLeft); }
    bool IsGameOver() const { return isGameOver; }
    bool IsGameOverSuccess() const { return isGameOverSuccess; }
    float TimeInCockpit() const { return race.timeInCockpit; }
    float Gear() const { return race.gear; }
    int PassedSlalomFlagsCount() const { return race.passedSlalomFlags; }
    int MissedSlalomFlagsCount() const { return race.missedSlalomFlags; }
    int TotalSlalomFlagsCount() const { return race.totalSlalomFlags; }
    int PassedCaptureFlagsCount() const { return race.passedCaptureFlags; }
    int TotalCaptureFlagsCount() const { return race.totalCaptureFlags; }
    /// The time left on the race's clock.
    float GetFinishTime() const { return race.clockTime; }

    bool IsEnabled() const { return isEnabled; }
    int TotalChallanges() const { return totalChallanges; }
    int ChallangesCompleted() const { return challangesCompleted; }
    const std::vector<ChallangeRequirementListHolder>& Challanges() const { return challanges; }

    /// Also what the developer options call, for 0 to 2, to achieve every challenge at once.
    void OnChallengeCompleted(int challengeNumber);
    void CreateChallangesArray();
    void RunChallangeUpdates();
    void CheckIfAllChCompleted();
    void CheckIfRaceMustFinish();
    void Disable() { SetEnabled(false); }

    void EventManager_OnCarLoaded(VehicleController& vehicle);
    void EventManager_OnRaceStarted();
    void EventManager_OnGameOver(bool success, RaceFinishDetail detail);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void FindRaceParts();
    /// Takes this frame's figures from the race.
    void ReadRace();
    ChallangeInGameUI* RowOf(int challangeIndex) const;

    bool isEnabled = false;
    bool isGameOverSuccess = false;
    int totalChallanges = 0;
    int challangesCompleted = 0;
    bool isGameOver = false;
    bool isRaceStartedHeard = false;
    std::vector<ChallangeRequirementListHolder> challanges;
    const Track_Career_SO* track_Career_SO = nullptr;
    Ref<DriftManager> driftManager;
    Ref<EdgeOnCarManager> edgeDriftManager;
    Ref<VehicleController> vehicleController;
    Ref<InGameUIManager> inGameUIManager;
    Ref<InGameUI_3D_Manager> inGameUI_3D_Manager;
    Ref<RecoverCar> recoverCar;
    Ref<ConeManager> coneManager;
    Ref<TimerSlalom> slalomFlag;
    Ref<TimerCaptureFlag> captureFlag;
    /// Its cockpit mode counts the time spent in it.
    Ref<VehicleCameraController> cockpitCamera;
    Ref<VehicleAudio> vehicleAudio;
    float tempEdgeDrift_Cont = 0;
};

}  // namespace polvera
