#pragma once

#include <memory>
#include <vector>

#include "game/economy/daily_goals/daily_goal.h"

namespace polvera {

struct DailyGoalListJson;
struct DailyGoalsJson;

/// One day's list of goals, and the operations on today's saved progress through it. A goal's place in the list is its
/// index in the saved records.
struct Daily_Goal_List_SO {
    /// The big reward, for the whole list.
    class DailyGoalCompletedReward : public Reward {
    public:
        DailyGoalCompletedReward() : Reward(CurrencySource::Daily_Goal) {}

        /// How many goals the panel names as needed.
        int wantedGoalCount = 0;
        int dayIndex = 0;

        std::string SourceID() const override { return "DailyGoalDay_" + std::to_string(dayIndex); }
    };

    /// Puts the lists of assets/tables/daily_goals.json into the resource store, "Daily Goal Lists/Daily Goal List 0"
    /// to "... 29".
    static void RegisterAll();
    /// Falls back to day 0 for a day without a list.
    static std::shared_ptr<const Daily_Goal_List_SO> OfDay(int day);

    int dayIndex = 0;
    DailyGoalCompletedReward dailyGoalCompletedReward;
    std::vector<DailyGoal_SO> dailyGoals;

    int DayIndex() const { return dayIndex; }
    const DailyGoalCompletedReward& M_DailyGoalCompletedReward() const { return dailyGoalCompletedReward; }

    // Today's saved progress, whichever day this list is of.
    static DailyGoalListJson& AllDataDailyGoalListJson();
    static DailyGoalsJson& GetDailyGoalsJsonWithIndex(int index);
    static int GetCurrentCount(int index);
    static LockStatus GetDailyGoalStatusWithIndex(int index);
    static void SetDailyGoalStatusWithIndex(int index, LockStatus status);
    static LockStatus GetStatusOfDailyGoalList();
    static void SetStatusOfDailyGoalList(LockStatus status);
    /// Goals still in progress.
    static int GetNotAchievedGoalCount();
    /// Reached, claimed or not.
    static bool IsGoalCompleted(int index);
    /// Answers whether the goal has just reached its target.
    bool IncreaseCurrentCountOfDailyGoal(int index) const;
    /// Answers whether the whole list has just been completed.
    static bool CheckForChangeStatusOfDailyGoalList();
};

}  // namespace polvera
