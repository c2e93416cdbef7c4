/*
 * Counts down to midnight and, at zero, clears all goal progress, moves to the next day's list,
 * saves and tells the event-reward manager.
 */
#include "game/economy/daily_goals/daily_goals_timer.h"

#include "game/economy/daily_goals/event_reward_manager.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/game_constants.h"
#include "platform/clocks.h"

namespace polvera {

std::string DailyGoalsTimer::CountdownTimesSaveName() const {
    return GameConstants::dailyGoalsSaveName;
}

int DailyGoalsTimer::SecondsToAddToTimerOnReset() const {
    // At 23:00:00 the clock gives 82800 seconds, which leaves 3600; at midnight exactly it gives a
    // full 86400.
    return 86400 - int(Clocks::TrustedNow().TimeOfDay().TotalSeconds());
}

void DailyGoalsTimer::OnEnable() {
    UnbiasedTimer::OnEnable();
    allIsSet = true;
}

void DailyGoalsTimer::OnDisable() {
    UnbiasedTimer::OnDisable();
    allIsSet = false;
}

void DailyGoalsTimer::OnFrame() {
    const std::string text = CountdownTimerFormatted();
    if (counterText) counterText->text = text;
    if (isTimerZero) RestartTimer();
}

void DailyGoalsTimer::RestartTimer() {
    isTimeUp = true;
    AllData& data = GameProgress::Instance->allData;
    for (DailyGoalListJson& list : data.dailyGoalLists) {
        list.achievedGoalCount = 0;
        list.status = LockStatus::Locked;
        for (DailyGoalsJson& goal : list.dailyGoalsJsons) goal = {};
    }
    // The remainder wraps the last day to the first: with 30 days, 29 becomes 0.
    data.currentDayOfDailyGoal = (data.currentDayOfDailyGoal + 1) % kDailyGoalDays;
    GameProgress::Instance->SaveAllData();
    // Has to follow the day change, because the manager picks its new list by the saved current
    // day.
    if (EventRewardManager* manager = EventRewardManager::Instance.Get()) manager->TimerEnded();
    ResetTimer();
    isTimeUp = false;
}

}  // namespace polvera
