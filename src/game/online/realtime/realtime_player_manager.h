#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "platform/realtime/realtime_client.h"

namespace polvera {

class NetworkView;
class Realtime_PlayerScores_BASE;

/// On every car of an online race. On a copy, the rival's car as this client sees it, it makes the car the rival's:
/// tagged "Rival", with nothing that drives, sounds or collides like a local car, held in place until the start, and
/// dressed in the rival's modifications. Every car gets the score keeper of the race type.
class Realtime_PlayerManager : public Component {
public:
    Realtime_PlayerScores_BASE* PlayerScores_Active() const { return playerScores_Active.Get(); }
    NetworkView* View() const;
    /// This car is the copy of another client's car.
    bool IsCopy() const;

    /// The car index and, per modification kind that this client's save record of that car holds, the id to fit,
    /// read from the rival's "CarID" and "Mods". Entries that are missing or of another type fit the default (0).
    /// A car id that is missing or unknown falls back to `fallbackCarIndex`; -1 when there is none.
    static std::pair<int, std::vector<int>> RivalModsToFit(const NetProperties& rivalProperties, int fallbackCarIndex);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnRaceStarted();
    void MakeRivalCar();
    void FitRivalModifications();
    bool isRivalToBeFitted = false;
    void AddScoreKeeper();

    Ref<Realtime_PlayerScores_BASE> playerScores_Active;
};

/// Keeps a copy near its owner: the owner reports its position at shares of the track's checkpoints and when asked
/// after the copy hits an edge flag; a copy more than 5 m from a report jumps there.
class MultiplayerPositionCorrection : public Component {
public:
    /// m: a copy farther than this from the reported position is moved there.
    float minimumDistanceForCorrection = 5;
    /// m, the last measured.
    float currentDistance = 0;
    Vec3 networkPosition;
    int numberOfCheckpoints = 0;
    int currentCheckPoint = 0;
    /// The share of the checkpoints after which the owner next reports.
    float percentToCheck = 0.3f;
    /// s of game time.
    float lastCollisionTime = 0;
    static constexpr float kCollisionInterval = 3;  // s

    /// Whether checkpoint `number` is past the share due, which then grows by 0.2. Never reset: at most four reports.
    static bool IsReportDue(int number, int numberOfCheckpoints, float& percentToCheck);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnCheckPointEntered(int number);
    void SendCarPosition(Vec3 carPosition);
    void ReportPosition();
    void TouchedEdgeFlag(const SceneObject& other);
};

/// Receives the master client's start and countdown.
class Realtime_RaceStartTimer : public Component {
private:
    void OnCreate() override;
};

}  // namespace polvera
