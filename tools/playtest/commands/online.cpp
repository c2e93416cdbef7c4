#include "game/economy/daily_goals/event_reward_manager.h"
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

const Command kOnlineWin("online-win", OnlineWin);
const Command kDailyGoal("daily-goal", DailyGoal);

}  // namespace
}  // namespace polvera::playtest
