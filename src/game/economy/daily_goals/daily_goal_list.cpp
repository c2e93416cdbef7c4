/*
 * Turns the daily goals table into one shared, constant list per day and gives indexed access to
 * the saved progress of the current day. RegisterAll has to run before OfDay can find a list. The
 * progress methods all reach the save data through AllDataDailyGoalListJson, which picks the
 * record by the saved current day, so they act on today even when called on another day's list.
 * IncreaseCurrentCountOfDailyGoal also reads a target from its own list, so call it on today's.
 */
#include "game/economy/daily_goals/daily_goal_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/resources.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_records.h"
#include "game/foundation/strings.h"

namespace polvera {
namespace {

std::string PathOfDay(int day) {
    return fmt::format("{}/Daily Goal List {}", Strings::resource_DailyGoalList, day);
}

Daily_Goal_List_SO ReadList(const DataNode& row, int day) {
    row.AllowOnly({"goals", "prize", "wantedGoalCount"});
    Daily_Goal_List_SO list{.dayIndex = day};
    list.dailyGoals = row["goals"].As<std::vector<DailyGoal_SO>>();
    for (const DailyGoalType kind : EnumValues<DailyGoalType>()) {
        // Both a missing kind and a duplicate fail, because the event-reward manager finds a goal
        // by its kind alone.
        if (std::ranges::count(list.dailyGoals, kind, &DailyGoal_SO::dailyGoalTypes) != 1) {
            row["goals"].Fail(fmt::format("needs one goal of the kind {}", EnumName(kind)));
        }
    }
    Daily_Goal_List_SO::DailyGoalCompletedReward& prize = list.dailyGoalCompletedReward;
    prize.ReadPrize(row["prize"]);
    prize.dayIndex = day;
    prize.wantedGoalCount = row["wantedGoalCount"].As<int>();
    // With six goals in the row, a wantedGoalCount of 5 or 7 fails and 6 passes.
    if (prize.wantedGoalCount != int(list.dailyGoals.size())) {
        row["wantedGoalCount"].Fail("must be the number of goals, which all count");
    }
    return list;
}

std::vector<DailyGoalsJson>& TodaysGoals() {
    return Daily_Goal_List_SO::AllDataDailyGoalListJson().dailyGoalsJsons;
}

}  // namespace

void Daily_Goal_List_SO::RegisterAll() {
    const std::vector<DataNode> lists = Assets::ReadData("tables/daily_goals.json")["lists"].Items();
    if (lists.size() != std::size_t(kDailyGoalDays)) {
        Assets::ReadData("tables/daily_goals.json")["lists"].Fail(fmt::format("needs {} lists", kDailyGoalDays));
    }
    for (int day = 0; day < kDailyGoalDays; ++day) {
        auto list = std::make_shared<const Daily_Goal_List_SO>(ReadList(lists[std::size_t(day)], day));
        // The lambda holds the shared pointer, so the list lives as long as its registration and
        // each call hands out the same object.
        Resources::Register<const Daily_Goal_List_SO>(PathOfDay(day), [list] { return list; });
    }
}

std::shared_ptr<const Daily_Goal_List_SO> Daily_Goal_List_SO::OfDay(int day) {
    if (auto list = Resources::TryLoad<const Daily_Goal_List_SO>(PathOfDay(day))) return list;
    return Resources::Load<const Daily_Goal_List_SO>(PathOfDay(0));
}

DailyGoalListJson& Daily_Goal_List_SO::AllDataDailyGoalListJson() {
    AllData& data = GameProgress::Instance->allData;
    // The reference points into the live save data, so writes through it change memory at once but
    // reach the store only when a caller saves. A day out of range throws.
    return data.dailyGoalLists.at(std::size_t(data.currentDayOfDailyGoal));
}

DailyGoalsJson& Daily_Goal_List_SO::GetDailyGoalsJsonWithIndex(int index) {
    return TodaysGoals().at(std::size_t(index));
}

int Daily_Goal_List_SO::GetCurrentCount(int index) {
    return GetDailyGoalsJsonWithIndex(index).currentCount;
}

LockStatus Daily_Goal_List_SO::GetDailyGoalStatusWithIndex(int index) {
    return GetDailyGoalsJsonWithIndex(index).status;
}

void Daily_Goal_List_SO::SetDailyGoalStatusWithIndex(int index, LockStatus status) {
    GetDailyGoalsJsonWithIndex(index).status = status;
}

LockStatus Daily_Goal_List_SO::GetStatusOfDailyGoalList() {
    return AllDataDailyGoalListJson().status;
}

void Daily_Goal_List_SO::SetStatusOfDailyGoalList(LockStatus status) {
    AllDataDailyGoalListJson().status = status;
}

int Daily_Goal_List_SO::GetNotAchievedGoalCount() {
    // Unlocked and Claimed goals both count as achieved, so claiming a reward does not change this
    // number.
    return int(std::ranges::count(TodaysGoals(), LockStatus::Locked, &DailyGoalsJson::status));
}

bool Daily_Goal_List_SO::IsGoalCompleted(int index) {
    const LockStatus status = GetDailyGoalStatusWithIndex(index);
    return status == LockStatus::Unlocked || status == LockStatus::Claimed;
}

bool Daily_Goal_List_SO::IncreaseCurrentCountOfDailyGoal(int index) const {
    DailyGoalsJson& goal = GetDailyGoalsJsonWithIndex(index);
    ++goal.currentCount;
    // Equality makes the answer true on one step only: with a target of 3, the counts 1 and 2
    // answer false and 3 answers true. Callers must skip completed goals, or the count would run
    // past the target.
    if (goal.currentCount != dailyGoals.at(std::size_t(index)).GetDailyGoal().count) return false;
    goal.status = LockStatus::Unlocked;
    return true;
}

bool Daily_Goal_List_SO::CheckForChangeStatusOfDailyGoalList() {
    // Requiring Locked makes this answer true once per list: after the first success the status is
    // Unlocked, later Claimed, and both end here.
    if (GetNotAchievedGoalCount() > 0 || GetStatusOfDailyGoalList() != LockStatus::Locked) return false;
    SetStatusOfDailyGoalList(LockStatus::Unlocked);
    return true;
}

}  // namespace polvera
