#include "game/economy/daily_goals/event_reward_manager.h"

#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_manager.h"

namespace polvera {

void EventRewardManager::OnCreate() {
    static_cast<void>(KeepAsInstance());
}

void EventRewardManager::GetTodaysGoals() {
    dailyGoalIndexDict.clear();
    daily_Goal_List_SO = Daily_Goal_List_SO::OfDay(GameProgress::Instance->allData.currentDayOfDailyGoal);
    for (int i = 0; const DailyGoal_SO& goal : daily_Goal_List_SO->dailyGoals) {
        dailyGoalIndexDict.try_emplace(goal.dailyGoalTypes, i++);
    }
}

void EventRewardManager::DailyGoalAction(DailyGoalType goalType, int) {
    if (GameManager::Instance->isTutorialOn) return;
    if (!daily_Goal_List_SO) GetTodaysGoals();
    const auto index = dailyGoalIndexDict.find(goalType);
    if (index == dailyGoalIndexDict.end()) return;
    AllData& data = GameProgress::Instance->allData;
    auto& goals = data.dailyGoalLists.at(std::size_t(data.currentDayOfDailyGoal)).dailyGoalsJsons;
    if (std::size_t(index->second) >= goals.size()) return;
    DailyGoalsJson& goal = goals[std::size_t(index->second)];
    if (goal.status == LockStatus::Locked) ++goal.currentCount;
}

}  // namespace polvera
