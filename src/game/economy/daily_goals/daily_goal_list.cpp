#include "game/economy/daily_goals/daily_goal_list.h"

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/resources.h"
#include "game/foundation/data/save_records.h"
#include "game/foundation/strings.h"

namespace polvera {
namespace {

std::string PathOfDay(int day) {
    return fmt::format("{}/Daily Goal List {}", Strings::resource_DailyGoalList, day);
}

}  // namespace

void Daily_Goal_List_SO::RegisterAll() {
    const DataNode kinds = Assets::ReadData("tables/daily_goals.json")["kinds"];
    for (int day = 0; day < kDailyGoalDays; ++day) {
        Daily_Goal_List_SO list{.dayIndex = day};
        for (const DailyGoalType kind : kinds.As<std::vector<DailyGoalType>>()) list.dailyGoals.push_back({kind});
        Resources::Register<Daily_Goal_List_SO>(PathOfDay(day), [list] { return list; });
    }
}

std::shared_ptr<const Daily_Goal_List_SO> Daily_Goal_List_SO::OfDay(int day) {
    return Resources::Load<Daily_Goal_List_SO>(PathOfDay(day));
}

}  // namespace polvera
