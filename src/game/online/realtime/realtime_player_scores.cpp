/*
 * Keeps the score or checkpoint count of both players and shows who leads. On the player's own car
 * a keeper measures and sends, on the rival's copy it receives, and the two meet in the player
 * records of RealtimeInRaceManager. CLASSIC streams the score through OnSerializeView, while RACE
 * sends a running counter by message at a checkpoint. Init has to be called once the keeper is on
 * the car, since it finds the displays and registers the handlers.
 */
#include "game/online/realtime/realtime_player_scores.h"

#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/online/realtime/multiplayer_displays.h"
#include "game/online/realtime_in_race_manager.h"
#include "game/race/ui/in_game_ui_manager.h"
#include "game/race/ui/on_car_ui.h"

namespace polvera {
namespace {

RealtimeInRaceManager* Race() {
    return RealtimeInRaceManager::Instance.Get();
}

}  // namespace

bool Realtime_PlayerScores_BASE::IsMine() const {
    const NetworkView* view = View();
    // A car without a NetworkView is treated as the player's own.
    return !view || view->IsMine();
}

void Realtime_PlayerScores_BASE::OnEnable() {
    Listen(EventManager::OnRaceStarted, &Realtime_PlayerScores_BASE::OnRaceStarted);
}

void Realtime_PlayerScores_BASE::Init() {
    if (SceneObject* canvas = FindWithTag("Canvas3DMainPanel")) onCarUI = canvas->Find<OnCarUI>();
    if (NetworkView* view = View()) {
        view->OnRpc(*this, "SendFinalScore", {NetType::Int, NetType::Float},
                    [this](const std::vector<NetValue>& args, const NetMessageInfo&) {
                        SendFinalScore(std::get<std::int32_t>(args[0]), std::get<float>(args[1]));
                    });
    }
}

void Realtime_PlayerScores_BASE::SendFinalScore(int score, float finishTime) {
    // From here on the CLASSIC keeper ignores streamed scores, so a late one cannot replace the
    // final result.
    finalRivalScoreReceived = true;
    if (Race()) Race()->SetRivalScore(score, finishTime);
}

void Realtime_PlayerScores_BASE::ShowPosition(int position) {
    if (!onCarUI || !onCarUI->positionPanel_Multiplayer) return;
    if (auto* label = onCarUI->positionPanel_Multiplayer->Find<PositionPanel_Multiplayer>())
        label->SetPosition(position);
}

// CLASSIC

void Realtime_PlayerScores_Classic::Init() {
    if (NetworkView* view = View()) view->AddObserved(*this);
    Realtime_PlayerScores_BASE::Init();
    if (SceneObject* display = FindWithTag("MultiplayerScoreUI"))
        multiplayerScoreUI = display->Find<MultiplayerScoreUI>();
    // The score display is looked up before this return because the copy's keeper needs it to show
    // the rival's score. The names and the source of the local score concern only the player's own
    // car.
    if (!IsMine() || GameManager::IsMenuScene()) return;
    if (SceneObject* panel = FindObject("Canvas 2D/Main Panel")) inGameUIManager = panel->Find<InGameUIManager>();
    if (multiplayerScoreUI && Race())
        multiplayerScoreUI->SetPlayerNames(Localized("YOU"), Race()->Rival().PlayerName_Short);
}

void Realtime_PlayerScores_Classic::OnSerializeView(NetStream& stream, const NetMessageInfo&) {
    if (!isRaceStarted || !Race()) return;
    if (stream.IsWriting()) {
        localScore = inGameUIManager ? inGameUIManager->TotalScoreToShow() : 0;
        // The score goes out on every writing tick, changed or not; only the record and the
        // display wait for a change.
        stream.SendNext(std::int32_t(localScore));
        if (localScore != tempLocalScore) {
            Race()->LocalPlayer().InstantScore = localScore;
            if (multiplayerScoreUI) multiplayerScoreUI->SetLocalScore(localScore);
            tempLocalScore = localScore;
        }
        // Checked even when the local score is unchanged, because the rival's may have moved in
        // the meantime.
        SetPlayerPositionText();
        return;
    }
    if (finalRivalScoreReceived) return;
    const NetValue value = stream.ReceiveNext();
    const auto* score = std::get_if<std::int32_t>(&value);
    if (!score) return;  // a tick that does not carry a score is not read
    rivalScore = *score;
    if (rivalScore != tempRivalScore) {
        // The copy's keeper stores the score here, and the keeper on the player's own car reads it
        // back to work out the position.
        Race()->Rival().InstantScore = rivalScore;
        if (multiplayerScoreUI) multiplayerScoreUI->SetRivalScore(rivalScore);
        tempRivalScore = rivalScore;
    }
}

void Realtime_PlayerScores_Classic::SetPlayerPositionText() {
    if (!Race()) return;
    const int position = PositionOf(Race()->LocalPlayer().InstantScore, Race()->Rival().InstantScore);
    if (position == tempPosition) return;
    ShowPosition(position);
    if (IsMine()) Race()->LocalPlayer().InstantPosition = position;
    tempPosition = position;
}

// RACE

int Realtime_PlayerScores_Race::CounterStep(int number, int last) {
    // A jump of more than three is taken as crossing the start line. Going from 19 to 0 counts as
    // 1 forward and from 0 to 19 as 1 back, while 5 to 7 counts as 2 and the same checkpoint again
    // as 0.
    if (number < last - 3) return 1;
    if (number > last + 3) return -1;
    return number - last;
}

void Realtime_PlayerScores_Race::Init() {
    Realtime_PlayerScores_BASE::Init();
    if (NetworkView* view = View()) {
        view->OnRpc(*this, "EnteredCheckPoint", {NetType::Int},
                    [this](const std::vector<NetValue>& args, const NetMessageInfo& info) {
                        EnteredCheckPoint(std::get<std::int32_t>(args[0]), info);
                    });
    }
}

void Realtime_PlayerScores_Race::OnEnable() {
    Realtime_PlayerScores_BASE::OnEnable();
    Listen(EventManager::OnCheckPointEnteredAction, &Realtime_PlayerScores_Race::OnCheckPointEntered);
}

void Realtime_PlayerScores_Race::OnCheckPointEntered(int number) {
    if (!IsMine()) return;
    checkPointCounter += CounterStep(number, lastCheckpoint);
    // The running total is sent, not the step, so a receiver just stores it. The sender is among
    // the targets, so its own count reaches the record through the same handler.
    if (NetworkView* view = View()) view->Rpc("EnteredCheckPoint", RpcTarget::All, {std::int32_t(checkPointCounter)});
    lastCheckpoint = number;
}

void Realtime_PlayerScores_Race::EnteredCheckPoint(int checkPointNumber, const NetMessageInfo& info) {
    if (!Race()) return;
    (info.sender.isLocal ? Race()->LocalPlayer() : Race()->Rival()).CheckPointCounter = checkPointNumber;
    const int local = Race()->LocalPlayer().CheckPointCounter, rival = Race()->Rival().CheckPointCounter;
    // On a tie the last position stands, so drawing level does not change the label.
    if (local == rival) return;
    currentPosition = local < rival ? 2 : 1;
    SetPlayerPositionText();
}

void Realtime_PlayerScores_Race::SetPlayerPositionText() {
    if (currentPosition == tempPosition) return;
    ShowPosition(currentPosition);
    // Only the keeper on the player's own car writes the record; the one on the copy just updates
    // the label.
    if (IsMine() && Race()) Race()->LocalPlayer().InstantPosition = currentPosition;
    tempPosition = currentPosition;
}

}  // namespace polvera
