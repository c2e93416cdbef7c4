#include "engine/scene/scenes.h"
#include "game/car/cinematic/cinematic_controller.h"
#include "game/economy/daily_goals/event_reward_manager.h"
#include "game/foundation/data/database.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/online/realtime/multiplayer_displays.h"
#include "game/online/realtime_in_race_manager.h"
#include "platform/realtime/realtime_client.h"
#include "playtest/progress.h"
#include "playtest/vocabulary.h"

namespace polvera::playtest {
namespace {

EventRewardManager& Manager() {
    LoadedProgress();
    if (!EventRewardManager::Instance) throw Failure("there is no event-reward manager");
    return *EventRewardManager::Instance;
}

/// `online-win`: what the end of a won online race tells the win count.
Step OnlineWin(Arguments&) {
    return [](Session&) { Manager().MultiplayerWin(); };
}

/// `daily-goal KIND VALUE`: reports an action to the daily goals as the game does, for the two that the menu does
/// not reach: `daily-goal Crate Amateur` as a crate is opened, `daily-goal Multiplayer RACE` as an online race ends.
Step DailyGoal(Arguments& arguments) {
    const auto kind = arguments.Member<DailyGoalType>("KIND");
    DailyGoalValue value;
    switch (kind) {
        case DailyGoalType::Crate: value = arguments.Member<CrateType>("VALUE"); break;
        case DailyGoalType::Multiplayer: value = arguments.Member<RaceType>("VALUE"); break;
        default: throw Failure("KIND must be Crate or Multiplayer: the others are reached by playing");
    }
    return [=](Session&) {
        Manager().DailyGoalAction(kind, value);
        LoadedProgress().SaveAllData();
    };
}

/// `realtime WHAT [NAME]`: what the real-time service would tell the game, for the online screens without a second
/// player: `realtime connected`, `realtime join-failed`, `realtime rival NAME` (another player joins the room),
/// `realtime rival-left` and `realtime disconnected`.
Step Realtime(Arguments& arguments) {
    const std::string what = arguments.Text("WHAT");
    const NetPlayer rival{.actorNumber = 2, .nickName = what == "rival" ? arguments.Text("NAME") : std::string()};
    if (what != "connected" && what != "join-failed" && what != "rival" && what != "rival-left" &&
        what != "disconnected") {
        throw Failure("WHAT must be connected, join-failed, rival, rival-left or disconnected, not \"{}\"", what);
    }
    return [=](Session&) {
        RealtimeClient& client = RealtimeClient::Get();
        if (what == "connected") client.ConnectedToMaster.Raise();
        if (what == "join-failed") client.JoinRandomFailed.Raise(32760, "No match found");
        if (what == "rival") client.PlayerEnteredRoom.Raise(rival);
        if (what == "rival-left") client.PlayerLeftRoom.Raise(rival);
        if (what == "disconnected") client.Disconnected.Raise(DisconnectCause::ServerTimeout);
    };
}

/// `online-race INDEX RIVAL`: from the menu, loads the online track INDEX as the lobby would, to look at the race's
/// online panels without a second player. The race's manager, which would leave a race that has no connection, is
/// held still, and the rival's name is shown.
Step OnlineRace(Arguments& arguments) {
    const int index = arguments.Int("INDEX", 0);
    const std::string rival = arguments.Text("RIVAL");
    return [=](Session& session) {
        LoadedProgress();
        if (!GameManager::IsMenuScene()) throw Failure("an online race starts from the menu");
        auto& tracks = Database::Instance->multiplayerTracks;
        if (std::size_t(index) >= tracks.size()) throw Failure("there are {} online tracks", tracks.size());
        GameManager& manager = *GameManager::Instance;
        auto once = std::make_shared<bool>(false);
        Scenes::OnSceneLoaded().Add(&manager, [once, rival](const std::string&, LoadMode) {
            RealtimeInRaceManager* race = RealtimeInRaceManager::Instance.Get();
            if (std::exchange(*once, true) || !race) return;
            race->SetEnabled(false);
            race->Rival().PlayerName = rival;
            race->Rival().PlayerName_Short = rival;
            if (SceneObject* panel = FindWithTag("MultiplayerUIPanel")) {
                if (auto* display = panel->Find<MultiplayerInGameUI_Manager>()) display->SetRivalNameOnPlayerPanel();
            }
        });
        manager.isMultiplayer = true;
        manager.selectedTrack_SO = &tracks.at(std::size_t(index));
        session.Bus().Forget();
        manager.LoadLevel(manager.currentCarIndex);
    };
}

/// `online-result OUTCOME LOCAL_SCORE RIVAL_SCORE`: in a race that `online-race` started, ends it as the online race
/// would once both players have finished, with these scores and the local player's outcome.
Step OnlineResult(Arguments& arguments) {
    const auto outcome = arguments.Member<WinLoseEnum>("OUTCOME");
    const int local = arguments.Int("LOCAL_SCORE");
    const int rival = arguments.Int("RIVAL_SCORE");
    return [=](Session& session) {
        RealtimeInRaceManager* race = RealtimeInRaceManager::Instance.Get();
        SceneObject* panel = FindObject("Canvas 2D/Main Panel/Game Over Panel");
        GameOver* gameOver = panel ? panel->Find<GameOver>() : nullptr;
        if (!race || !gameOver) throw Failure("there is no online race");
        session.Bus().Forget();
        EventManager::GameOver(true, RaceFinishDetail::NONE);
        race->LocalPlayer() = {.FinalTotalScore = local,
                               .IsRaceFinished = true,
                               .RaceFinishPosition = 1,
                               .IsRaceOverSuccess = true,
                               .Winlose = outcome,
                               .FinishTime = 92.4f};
        RealtimeInRaceManager::PlayerProperties& other = race->Rival();
        other.FinalTotalScore = rival, other.IsRaceFinished = true, other.RaceFinishPosition = 2;
        other.FinishTime = 97.15f;
        other.Winlose = outcome == WinLoseEnum::WINNER  ? WinLoseEnum::LOSER
                        : outcome == WinLoseEnum::LOSER ? WinLoseEnum::WINNER
                                                        : outcome;
        gameOver->RaceFinishedCompletely(outcome, RaceFinishDetail::NONE);
    };
}

/// `online-rival-loaded`: in a race that `online-race` started, the rival's car has come, so the cinematic goes on.
Step OnlineRivalLoaded(Arguments&) {
    return [](Session&) {
        SceneObject* cinematic = FindObject("Cinematic Objects");
        auto* controller = cinematic ? cinematic->Find<CinematicController>() : nullptr;
        SceneObject* panel = FindWithTag("MultiplayerUIPanel");
        auto* display = panel ? panel->Find<MultiplayerInGameUI_Manager>() : nullptr;
        if (!controller || !display) throw Failure("there is no online race");
        controller->RivalLoaded();
        display->OnOpponentLoaded();
    };
}

const Command kOnlineWin("online-win", OnlineWin);
const Command kOnlineRivalLoaded("online-rival-loaded", OnlineRivalLoaded);
const Command kOnlineResult("online-result", OnlineResult);
const Command kOnlineRace("online-race", OnlineRace);
const Command kRealtime("realtime", Realtime);
const Command kDailyGoal("daily-goal", DailyGoal);

}  // namespace
}  // namespace polvera::playtest
