#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace polvera {

enum class DailyGoalType { Tune, RaceType, Multiplayer, Modification, Crate, SwitchCar };

struct DailyGoal_SO {
    DailyGoalType dailyGoalTypes = DailyGoalType::Tune;
};

/// One day's goals.
struct Daily_Goal_List_SO {
    /// Puts the lists of assets/tables/daily_goals.json into the resource store.
    static void RegisterAll();
    /// The day is 0..29.
    static std::shared_ptr<const Daily_Goal_List_SO> OfDay(int day);

    int dayIndex = 0;
    std::vector<DailyGoal_SO> dailyGoals;
};

}  // namespace polvera
