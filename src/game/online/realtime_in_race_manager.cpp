/*
 * Carries an online race from the loaded scene to a recorded result, driven by game events and
 * network callbacks. At the start, two cinematic marks lead to one start time from the master
 * client, and a routine waits for it before running the pre-timer. At the end, a successful finish
 * first asks for the room property; the answer sets the finish position and the final score goes
 * out. The result is decided once both player records are marked finished, whichever comes last.
 * Those records are the shared state, and one-way flags keep repeated messages from starting or
 * recording the race twice.
 */
#include "game/online/realtime_in_race_manager.h"

#include "game/car/vehicle/vehicle_controller.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/data/track_table.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"
#include "game/online/backend_currency_manager.h"
#include "game/online/backend_manager.h"
#include "game/online/multiplayer/multiplayer_states.h"
#include "game/online/pilot_manager.h"
#include "game/online/realtime/multiplayer_displays.h"
#include "game/online/realtime/realtime_player_manager.h"
#include "game/online/realtime/realtime_player_scores.h"
#include "game/race/rules/race_type_manager.h"
#include "game/race/rules/timer_base.h"
#include "game/ui/popups/pop_up_arguments.h"
#include "platform/realtime/network_view.h"

namespace polvera {
namespace {

void ChangeRaceState(MultiplayerState state) {
    if (MultiplayerStates* states = MultiplayerStates::Instance.Get()) states->ChangeMultiplayerState(state);
}

// The same result seen from the other side; TIE and NA mirror to themselves.
WinLoseEnum Other(WinLoseEnum outcome) {
    switch (outcome) {
        case WinLoseEnum::WINNER: return WinLoseEnum::LOSER;
        case WinLoseEnum::LOSER: return WinLoseEnum::WINNER;
        default: return outcome;
    }
}

WinLoseEnum ByComparison(int local, int rival) {
    if (local == rival) return WinLoseEnum::TIE;
    return local > rival ? WinLoseEnum::WINNER : WinLoseEnum::LOSER;
}

}  // namespace

// Works on the two records alone. On an unsupported race type it returns before either Winlose is
// written, so the caller can tell that nothing was settled.
bool RealtimeInRaceManager::Decide(RaceType raceType, PlayerProperties& local, PlayerProperties& rival) {
    WinLoseEnum outcome;
    if (raceType == RaceType::CLASSIC) {
        outcome = ByComparison(local.FinalTotalScore, rival.FinalTotalScore);
    } else if (raceType == RaceType::RACE) {
        // The finish position outranks progress: a local car at position 2 loses even with 9
        // checkpoints against 8. The counters matter just while the position is still 0.
        if (local.RaceFinishPosition == 1) {
            outcome = WinLoseEnum::WINNER;
        } else if (local.RaceFinishPosition == 2) {
            outcome = WinLoseEnum::LOSER;
        } else {
            // Nobody crossed the line in time: the one who got further wins. Both clients hold both counters.
            outcome = ByComparison(local.CheckPointCounter, rival.CheckPointCounter);
        }
    } else {
        Log::Error("An online race of the type {} cannot be decided", int(raceType));
        return false;
    }
    local.Winlose = outcome;
    rival.Winlose = Other(outcome);
    return true;
}

// Returns a change, not a new rating. With a loss of -2, a rating of 10 gives -2, while a rating
// of 1 gives -1 and so lands on 0.
int RealtimeInRaceManager::WeeklyRatingChange(bool isWonRace, int currentRating) {
    if (isWonRace) return GameConstants::MultiplayerWR_WinScore;
    if (currentRating + GameConstants::MultiplayerWR_LoseScore < 0) return -currentRating;
    return GameConstants::MultiplayerWR_LoseScore;
}

// Outside an online race the object switches itself off before BecomeInstance, so it never
// registers as the instance there.
void RealtimeInRaceManager::OnCreate() {
    if (!GameManager::Instance || !GameManager::Instance->isMultiplayer) {
        object.SetActive(false);
        return;
    }
    BecomeInstance();
    RealtimeClient& client = RealtimeClient::Get();
    localPlayer.PlayerName = client.NickName();
    const std::vector<NetPlayer> others = client.PlayerListOthers();
    // With nobody else in the room at this moment, the rival's name stays empty.
    if (!others.empty()) rival.PlayerName = others.front().nickName;
    localPlayer.PlayerName_Short = Strings::ShortenUsername(localPlayer.PlayerName);
    rival.PlayerName_Short = Strings::ShortenUsername(rival.PlayerName);
    isRivalCam = false;
    if (SceneObject* panel = FindWithTag("MultiplayerUIPanel")) {
        multiplayerInGameUI_Manager = panel->Find<MultiplayerInGameUI_Manager>();
    }
}

void RealtimeInRaceManager::OnEnable() {
    Listen(EventManager::OnCarLoaded, &RealtimeInRaceManager::OnCarLoaded);
    Listen(EventManager::OnRaceStarted, &RealtimeInRaceManager::OnRaceStarted);
    Listen(EventManager::OnCinematicFinished, &RealtimeInRaceManager::OnCinematicFinished);
    RealtimeClient& client = RealtimeClient::Get();
    Listen(client.RoomPropertiesUpdate, &RealtimeInRaceManager::OnRoomPropertiesUpdate);
    Listen(client.PlayerLeftRoom, &RealtimeInRaceManager::OnPlayerLeftRoom);
    Listen(client.Disconnected, &RealtimeInRaceManager::OnDisconnected);
}

void RealtimeInRaceManager::OnFirstFrame() {
    ChangeRaceState(MultiplayerState::RaceStarted);
    if (!RealtimeClient::Get().IsConnected()) GameManager::Instance->LoadMainMenu();
}

// Without a selected track the race counts as CLASSIC.
RaceType RealtimeInRaceManager::CurrentRaceType() const {
    const Track_SO* track = GameManager::Instance ? GameManager::Instance->selectedTrack_SO : nullptr;
    return track ? track->track.raceType : RaceType::CLASSIC;
}

// Null when the panel or its RaceTypeManager is absent, so callers test the result and may look
// again later.
Timer_Base* RealtimeInRaceManager::FindRaceTimer() const {
    SceneObject* panel = FindObject("Canvas 2D/Main Panel");
    const RaceTypeManager* types = panel ? panel->Find<RaceTypeManager>() : nullptr;
    return types ? types->Timer() : nullptr;
}

GameOver* RealtimeInRaceManager::FindGameOver() const {
    SceneObject* panel = FindObject("Canvas 2D/Main Panel/Game Over Panel");
    return panel ? panel->Find<GameOver>() : nullptr;
}

// TryToStartRace clears the flag, so a car loaded after that point cannot replace the local player
// manager.
void RealtimeInRaceManager::OnCarLoaded(VehicleController& vehicle) {
    if (!isListeningToCarLoaded) return;
    if (multiplayerInGameUI_Manager) multiplayerInGameUI_Manager->SetRivalNameOnPlayerPanel();
    localPlayerManager = vehicle.object.Find<Realtime_PlayerManager>();
}

// The flag makes this a one-time step: a second call would spend another ticket.
void RealtimeInRaceManager::OpponentCarLoaded() {
    if (isRivalCarLoaded) return;
    if (SceneObject* car = FindWithTag("Rival")) rivalCar = car->transform;
    isRivalCarLoaded = true;
    if (BackendCurrencyManager::Instance) BackendCurrencyManager::Instance->ReduceTicket(1);
    // The mark stays set during the race. It is cleared when the race is decided, when the rival
    // leaves before the start, or in LeaveRoom.
    SaveManager::SaveIsUserLeftTheMultiplayerRace(true);
    if (multiplayerInGameUI_Manager) multiplayerInGameUI_Manager->OnOpponentLoaded();
}

// The start

void RealtimeInRaceManager::OnCinematicFinished() {
    if (NetworkView* view = localPlayerManager ? localPlayerManager->View() : nullptr) {
        view->Rpc("CinematicFinished", RpcTarget::All);
    }
}

void RealtimeInRaceManager::CheckIfAllCinematicsAreFinished(bool isLocalPlayer) {
    (isLocalPlayer ? localPlayer : rival).IsCinematicFinished = true;
    // The two marks may come in either order; the later one triggers the start.
    if (localPlayer.IsCinematicFinished && rival.IsCinematicFinished) TryToStartRace();
}

// Both clients get here, but the master alone sends the start, so there is a single start time.
// The ready flag is set in StartCountDown, when that message arrives, not here.
void RealtimeInRaceManager::TryToStartRace() {
    if (areAllPlayersReady) return;
    RealtimeClient& client = RealtimeClient::Get();
    if (client.IsMasterClient()) {
        SceneObject* car = FindWithTag("Player");
        NetworkView* view = car ? car->Find<NetworkView>() : nullptr;
        if (view && car->Find<Realtime_RaceStartTimer>())
            view->Rpc("StartCountDownRPC", RpcTarget::All, {client.Time()});
    }
    activeRaceTimer = FindRaceTimer();
    isListeningToCarLoaded = false;
}

// A repeated start message is dropped, as it would run a second PreTimer. The time must be stored
// before the routine begins, because the routine compares the clock with it.
void RealtimeInRaceManager::StartCountDown(double value) {
    if (areAllPlayersReady) return;
    startTime = value;
    areAllPlayersReady = true;
    StartRoutine(PreTimer());
}

// The start time is the master's clock reading when it sent the message, so the wait covers a
// clock that runs behind. For a start at 120.00, a client reading 119.95 waits until its clock
// reaches 120.00, and one reading 120.08 goes on after the single extra frame.
Routine RealtimeInRaceManager::PreTimer() {
    while (RealtimeClient::Get().Time() < startTime) co_yield NextFrame;
    co_yield NextFrame;
    if (!activeRaceTimer) activeRaceTimer = FindRaceTimer();
    if (activeRaceTimer) activeRaceTimer->StartPreTimerForMultiplayer();
}

// From here on, a rival who leaves loses the race; before it, the departure cancels the race.
void RealtimeInRaceManager::OnRaceStarted() {
    isRaceStarted = true;
}

void RealtimeInRaceManager::SetTimerToLast5Seconds() {
    if (!activeRaceTimer) activeRaceTimer = FindRaceTimer();
    if (activeRaceTimer) activeRaceTimer->SetTimerToLast5Seconds();
}

// The end

void RealtimeInRaceManager::GameOverForLocalPlayer(bool isGameFinishedSuccessfully, RaceFinishDetail) {
    // Ignores a repeated end. IsRaceFinished is set in CalculateTotalScoreAndSendToRival, so it is
    // still false while the request for "W" is under way.
    if (localPlayer.IsRaceFinished) return;
    localPlayer.IsRaceOverSuccess = isGameFinishedSuccessfully;
    // "W" is written once a race: only while nobody has written it does a finish ask for it.
    const bool isWinnerUnset = std::holds_alternative<std::monostate>(lastSeenWinner);
    // A finish that may be the first stops here and waits for OnRoomPropertiesUpdate. A race that
    // ran out of time, or a finish after the winner is known, goes straight to the scores.
    if (!HasAnyPlayerFinishedTheRace() && isGameFinishedSuccessfully && isWinnerUnset) {
        if (!isWritingToRealtimeRoomProperties) {
            RealtimeClient& client = RealtimeClient::Get();
            // The second set is the expected old value, here still unset. If players 1 and 2 ask
            // at once, the first write to be taken stands and the other no longer matches.
            client.SetRoomProperties({{kWinnerKey, std::int32_t(client.LocalPlayer().actorNumber)}},
                                     {{kWinnerKey, lastSeenWinner}});
            // Besides blocking a second request, this later tells OnRoomPropertiesUpdate that the
            // local car had crossed the line too.
            isWritingToRealtimeRoomProperties = true;
        }
        return;
    }
    CalculateTotalScoreAndSendToRival();
}

void RealtimeInRaceManager::OnRoomPropertiesUpdate(const NetProperties& changed) {
    const auto found = changed.find(kWinnerKey);
    // The first valid winner stands, and later updates of the property are ignored.
    if (found == changed.end() || !std::holds_alternative<std::monostate>(lastSeenWinner)) return;
    const auto* winner = std::get_if<std::int32_t>(&found->second);
    if (!winner) {
        Log::Warning("Dropped a first finisher that is not a player number");
        return;
    }
    // Stored even when a player has already finished, so that a later local finish no longer asks
    // for the property.
    lastSeenWinner = found->second;
    if (HasAnyPlayerFinishedTheRace()) return;
    const RaceType raceType = CurrentRaceType();
    if (raceType != RaceType::CLASSIC && raceType != RaceType::RACE) {
        Log::Error("An online race of the type {} has no finish", int(raceType));
        return;
    }
    const bool isClassic = raceType == RaceType::CLASSIC;
    // If player 1 wrote "W", client 1 takes position 1 and client 2 takes position 2. The
    // exception is a CLASSIC race where client 2 had also asked: its position stays 0 and the
    // scores settle it.
    if (*winner == RealtimeClient::Get().LocalPlayer().actorNumber) {
        localPlayer.RaceFinishPosition = 1;
        CalculateTotalScoreAndSendToRival();
        if (isClassic) SetTimerToLast5Seconds();
    } else if (!isClassic || !isWritingToRealtimeRoomProperties) {
        localPlayer.RaceFinishPosition = 2;
        // In CLASSIC the second driver keeps scoring on a shortened timer, and the local race ends
        // later through GameOverForLocalPlayer. In RACE it ends at once; since the winner is now
        // stored, that call passes on to the scores instead of asking again.
        if (isClassic) {
            SetTimerToLast5Seconds();
        } else {
            GameOverForLocalPlayer(false, RaceFinishDetail::NONE);
        }
    } else {
        // Both crossed at nearly the same moment, and the other write was taken: the scores decide.
        CalculateTotalScoreAndSendToRival();
    }
}

void RealtimeInRaceManager::CalculateTotalScoreAndSendToRival() {
    localPlayer.IsRaceFinished = true;
    // Raised before the score details are read, so what its listeners settle on the spot is in the
    // figures sent to the rival.
    EventManager::GameOver(localPlayer.IsRaceOverSuccess, RaceFinishDetail::NONE);
    if (const GameOver* gameOver = FindGameOver()) {
        localPlayer.FinalTotalScore = gameOver->GetScoreDetails().totalScore;
        localPlayer.FinishTime = gameOver->GetTimeSinceStart();
    }
    if (rivalCar) {
        // Sent on the rival's car, whose owner receives it on its own car's score keeper.
        NetworkView* view = rivalCar->object.Find<NetworkView>();
        if (view && rivalCar->object.Find<Realtime_PlayerScores_BASE>()) {
            view->Rpc("SendFinalScore", RpcTarget::Others,
                      {std::int32_t(localPlayer.FinalTotalScore), localPlayer.FinishTime}, true);
        }
    }
    // Decides now if the rival's score came first; otherwise SetRivalScore makes the deciding
    // call.
    CheckIfRaceIsFinishedForAllPlayers();
}

void RealtimeInRaceManager::SetRivalScore(int score, float finishTime) {
    rival.IsRaceFinished = true;
    rival.FinalTotalScore = score;
    rival.FinishTime = finishTime;
    CheckIfRaceIsFinishedForAllPlayers();
}

void RealtimeInRaceManager::CheckIfRaceIsFinishedForAllPlayers() {
    // Both sides must be finished, and isDecided lets the result through once, so the backend and
    // the rating are not updated again by a late score.
    if (!localPlayer.IsRaceFinished || !rival.IsRaceFinished || isDecided) return;
    if (!Decide(CurrentRaceType(), localPlayer, rival)) return;
    isDecided = true;
    // A tie counts as not won for the backend and the rating, while the game over panel receives
    // the TIE itself.
    const bool isWon = localPlayer.Winlose == WinLoseEnum::WINNER;
    if (BackendManager::Instance) BackendManager::Instance->GetAndUpdateDataForWinLose(isWon);
    UpdateWeeklyRating(isWon);
    SaveManager::SaveIsUserLeftTheMultiplayerRace(false);
    ChangeRaceState(MultiplayerState::RaceOver);
    if (GameOver* gameOver = FindGameOver()) {
        gameOver->RaceFinishedCompletely(
            localPlayer.Winlose, rival.IsQuitBeforeRaceOver ? RaceFinishDetail::RivalLeft : RaceFinishDetail::NONE);
    }
}

void RealtimeInRaceManager::UpdateWeeklyRating(bool isWonRace) {
    // Without a PilotManager the rating is taken as 0, so a loss sends a change of 0.
    const int rating = PilotManager::Instance ? PilotManager::Instance->WeeklyRating : 0;
    if (BackendManager::Instance) {
        BackendManager::Instance->SendToLeaderboard(BackendManager::kMultiplayerRating,
                                                    WeeklyRatingChange(isWonRace, rating));
    }
}

// Side exits

void RealtimeInRaceManager::OnPlayerLeftRoom(const NetPlayer&) {
    // A rival whose final score is already in may leave without changing the result.
    if (rival.IsRaceFinished) return;
    if (!isRaceStarted) {
        // The ticket was spent when the rival's car loaded, so it is given back just in that case.
        if (isRivalCarLoaded && BackendCurrencyManager::Instance) BackendCurrencyManager::Instance->AddTicket(1);
        SaveManager::SaveIsUserLeftTheMultiplayerRace(false);
        // Keeps OnDisconnected from showing a connection error when the player then leaves the
        // room.
        isGameOverIntentionally = true;
        rival.IsQuitBeforeRaceOver = true;
        CloseCinemascope();
        auto message =
            std::make_shared<PopUpInfoMessage>("Rival has left, we have given your ticket back", "Rival Left");
        message->confirmAction = WhileAlive(this, [this] { LeaveRoom(); });
        message->cancelAction = WhileAlive(this, [this] { LeaveRoom(); });
        EventManager::ShowPopUp(PopUpType::InfoMessage, message);
        ChangeRaceState(MultiplayerState::RaceOver);
        return;
    }
    // Position 1 settles a RACE, and the rival's -1 settles a CLASSIC race even against a local
    // score of 0. Both finished marks are set before the last call, so its closing check can
    // decide without a message from the rival.
    localPlayer.RaceFinishPosition = 1;
    localPlayer.IsRaceFinished = true;
    localPlayer.IsRaceOverSuccess = true;
    rival.IsRaceFinished = true;
    rival.FinalTotalScore = -1;
    rival.InstantScore = -1;
    isGameOverIntentionally = true;
    rival.IsQuitBeforeRaceOver = true;
    CalculateTotalScoreAndSendToRival();
}

void RealtimeInRaceManager::OnDisconnected(DisconnectCause) {
    // Silent once both results are in, or when the exit was expected.
    if ((localPlayer.IsRaceFinished && rival.IsRaceFinished) || isGameOverIntentionally) return;
    ChangeRaceState(MultiplayerState::Disconnected);
    CloseCinemascope();
    auto message = std::make_shared<PopUpInfoMessage>(Localized("CONNECTION_FAILED_MESSAGE"), Localized("OOPS"));
    message->confirmAction = WhileAlive(this, [this] { LeaveRoom(); });
    message->cancelAction = WhileAlive(this, [this] { LeaveRoom(); });
    EventManager::ShowPopUp(PopUpType::InfoMessage, message);
}

void RealtimeInRaceManager::CloseCinemascope() {
    if (multiplayerInGameUI_Manager) multiplayerInGameUI_Manager->CloseCinemascope();
}

void RealtimeInRaceManager::LeaveRoom() {
    SaveManager::SaveIsUserLeftTheMultiplayerRace(false);
    DisconnectFromRealtime();
    GameManager::Instance->LoadMainMenu();
}

void RealtimeInRaceManager::QuitHomeWhileRacing() {
    ChangeRaceState(MultiplayerState::RageQuit);
    // Must be set before LeaveRoom, whose disconnect would otherwise be treated as a lost
    // connection.
    isGameOverIntentionally = true;
    if (BackendManager::Instance) BackendManager::Instance->GetAndUpdateDataForWinLose(false);
    LeaveRoom();
}

void RealtimeInRaceManager::DisconnectFromRealtime() {
    RealtimeClient& client = RealtimeClient::Get();
    if (client.IsConnected()) client.Disconnect();
}

}  // namespace polvera
