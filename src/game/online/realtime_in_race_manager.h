#pragma once

#include <string>

#include "engine/scene/singleton.h"
#include "game/foundation/enums.h"
#include "game/race/finish/game_over.h"
#include "platform/realtime/realtime_client.h"

namespace polvera {

class MultiplayerInGameUI_Manager;
class Realtime_PlayerManager;
class Timer_Base;
inline namespace Torvane {
class VehicleController;
}

/// Runs the online race once both clients have loaded the track: starts it on both together once both pre-race
/// cinematics have ended, spends the ticket when the rival's car has loaded, settles who crossed the line first by a
/// compare-and-set on the room property "W", exchanges the final scores, decides the race and records it. It switches
/// itself off in a race that is not online.
class RealtimeInRaceManager : public Singleton<RealtimeInRaceManager> {
public:
    static constexpr char kWinnerKey[] = "W";

    /// One player's side of the race.
    struct PlayerProperties {
        /// -1 for a rival who left during the race.
        int FinalTotalScore = 0;
        /// 1 or 2, shown during the race; the local record only.
        int InstantPosition = 0;
        /// The live score of a CLASSIC race; -1 for a rival who left.
        int InstantScore = 0;
        bool IsRaceFinished = false;
        /// 1 for the first over the line, 2 for the other; 0 while nobody has crossed it.
        int RaceFinishPosition = 0;
        /// Checkpoints passed in a RACE, counted across laps; the progress that decides a RACE that ends on time.
        int CheckPointCounter = 0;
        /// Crossed the finish line.
        bool IsRaceOverSuccess = false;
        bool IsQuitBeforeRaceOver = false;
        WinLoseEnum Winlose = WinLoseEnum::NA;
        std::string PlayerName;
        std::string PlayerName_Short;
        /// s since the start.
        float FinishTime = 0;
        bool IsCinematicFinished = false;
    };

    /// Writes both outcomes. CLASSIC: the higher final score wins. RACE: the first over the line wins; when nobody
    /// crossed it, the one who got further does. Equal is a tie. Another race type decides nothing (false).
    static bool Decide(RaceType raceType, PlayerProperties& local, PlayerProperties& rival);
    /// The change of the weekly rating that a race makes: +5 for a win, otherwise -2, never below a rating of 0.
    static int WeeklyRatingChange(bool isWonRace, int currentRating);

    PlayerProperties& LocalPlayer() { return localPlayer; }
    PlayerProperties& Rival() { return rival; }
    bool HasAnyPlayerFinishedTheRace() const { return localPlayer.IsRaceFinished || rival.IsRaceFinished; }
    bool IsRivalCam() const { return isRivalCam; }
    void IsRivalCam(bool value) { isRivalCam = value; }
    bool IsOpponentCarLoaded() const { return isRivalCarLoaded; }
    bool AreAllPlayersReady() const { return areAllPlayersReady; }
    bool IsRaceStarted() const { return isRaceStarted; }
    Transform* RivalCar() const { return rivalCar.Get(); }

    /// The local race ended: at the finish line (true), or when the time is up (false).
    void GameOverForLocalPlayer(bool isGameFinishedSuccessfully, RaceFinishDetail raceFinishDetail);
    /// The car tagged "Rival" has loaded here.
    void OpponentCarLoaded();
    void CheckIfAllCinematicsAreFinished(bool isLocalPlayer);
    /// The master client's start, at this shared-clock time.
    void StartCountDown(double value);
    void SetRivalScore(int score, float finishTime);
    /// Leaves the online race for the main menu.
    void LeaveRoom();
    /// The pause menu's home button: a loss.
    void QuitHomeWhileRacing();
    void DisconnectFromRealtime();
    void SetTimerToLast5Seconds();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    RaceType CurrentRaceType() const;
    Timer_Base* FindRaceTimer() const;
    GameOver* FindGameOver() const;
    void OnCarLoaded(VehicleController& vehicle);
    void OnCinematicFinished();
    void OnRaceStarted();
    void TryToStartRace();
    Routine PreTimer();
    void OnRoomPropertiesUpdate(const NetProperties& changed);
    void CalculateTotalScoreAndSendToRival();
    void CheckIfRaceIsFinishedForAllPlayers();
    void UpdateWeeklyRating(bool isWonRace);
    void OnPlayerLeftRoom(const NetPlayer& player);
    void OnDisconnected(DisconnectCause cause);
    void CloseCinemascope();

    PlayerProperties localPlayer, rival;
    bool areAllPlayersReady = false;
    Ref<Timer_Base> activeRaceTimer;
    Ref<Realtime_PlayerManager> localPlayerManager;
    bool isRaceStarted = false;
    bool isRivalCarLoaded = false;
    bool isGameOverIntentionally = false;
    bool isRivalCam = false;
    bool isWritingToRealtimeRoomProperties = false;
    bool isListeningToCarLoaded = true;
    bool isDecided = false;
    Ref<Transform> rivalCar;
    Ref<MultiplayerInGameUI_Manager> multiplayerInGameUI_Manager;
    double startTime = 0;
    /// The value of "W" this client last heard; unset before anybody has written it.
    NetValue lastSeenWinner;
};

}  // namespace polvera
