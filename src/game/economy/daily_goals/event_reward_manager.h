#pragma once

#include <map>
#include <memory>

#include "engine/scene/singleton.h"
#include "game/economy/daily_goals/daily_goal_list.h"

namespace polvera {

/// Keeps today's daily goals, to which the game reports what the player does.
class EventRewardManager : public Singleton<EventRewardManager> {
public:
    /// Counts one action into today's goal of that kind, outside the tutorial. The reporter saves.
    void DailyGoalAction(DailyGoalType goalType, int value);

private:
    void OnCreate() override;
    void OnFirstFrame() override { GetTodaysGoals(); }
    void GetTodaysGoals();

    std::shared_ptr<const Daily_Goal_List_SO> daily_Goal_List_SO;
    std::map<DailyGoalType, int> dailyGoalIndexDict;
};

}  // namespace polvera
