#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "game/foundation/enums.h"

namespace polvera {

class ConeManager;
class InGameUIManager;
class RigidBody;

/// The track's chain of checkpoint gates, on "CheckPoints": its active children in driving order. Gate 0 is the first
/// that a car meets after the start; the last is the start-and-finish gate, where the finish line stands.
class CheckPointList : public Component {
public:
    std::vector<Ref<Transform>> CheckPointArray() const { return checkPointArray; }
    /// May be empty.
    Ref<Transform> finishLine;

    void DisableAllCheckPoints();
    void ShowFinishLine();

private:
    void OnCreate() override;

    std::vector<Ref<Transform>> checkPointArray;
};

/// The track's checkpoints in driving order, as laid out, for putting a car back on the road.
class DrawCheckPoint : public Component {
public:
    std::vector<Ref<Transform>> checkPoints;
};

/// The car's one sensor for everything laid out on the track: it counts the checkpoints passed in order and the laps,
/// shows the finish line near the end, wins the race at the last gate of the last lap, warns of going the wrong way,
/// and hands slalom gates, cones, the drift gate and capture flags to their rules. Put on the car, it builds the sensor
/// "Trigger Collider" beside the car's "Colliders/Bottom Collider" and moves onto it.
class CarCheckPointController : public Component {
public:
    /// Of 20 forward passes, the last lap's that come before the finish line shows.
    static constexpr int kFinishLineAhead = 20;

    /// Set in the scene; online and in the tutorial there is no cinematic to wait for.
    bool isCinematicFinished = false;

    /// The gate entered last, but 0 instead of the finish gate.
    int CurrentCheckPointIndex() const;
    /// Forward passes over the whole race.
    int LastPassedCheckPointCount() const;
    int CurrentLap() const { return currentLap; }

    void OnCinematicFinished() { isCinematicFinished = true; }
    void RaceFinished(bool success, RaceFinishDetail raceFinishDetail);
    void EventManager_OnRaceStarted() { isRaceStarted = true; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// On the car: makes the sensor and leaves it this controller.
    void BuildSensor();
    void CheckPointStep();
    void WrongWayCheck();
    void ConeEntered(Collider& cone);
    void SetLapText();
    void GameOver(bool success, RaceFinishDetail detail);

    bool isRaceFinished = false;
    int loopCountOnLevel = 1;
    int currentCheckPointIndex = 0;
    int totalCheckPoints = 0;
    int currentLap = 1;
    bool hasPassedVeryFirstPoint = false;
    int previousCheckPointIndex = 0;
    bool isRaceStarted = false;
    int passedCheckPointCount = 0;
    Ref<InGameUIManager> inGameUIManager;
    Ref<Animator> wrongWayAnimator;
    Ref<RigidBody> _rigidbody;
    Ref<ConeManager> coneManager;
    Ref<CheckPointList> checkPointList;
    bool isSensor = false;
};

}  // namespace polvera
