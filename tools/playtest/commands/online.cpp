#include "game/economy/daily_goals/event_reward_manager.h"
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

const Command kOnlineWin("online-win", OnlineWin);
const Command kRealtime("realtime", Realtime);
const Command kDailyGoal("daily-goal", DailyGoal);

}  // namespace
}  // namespace polvera::playtest
