#pragma once

#include "engine/ui/button.h"

namespace polvera {

class StateMachine_MainMenu;

/// The daily-reward calendar (state DailyReward): a tile a day of assets/tables/daily_rewards.json, a week a row.
void AddDailyRewardScreen(StateMachine_MainMenu& menu);
/// The mark on the home screen's daily-reward button that a day can be claimed.
void AddDailyRewardBadge(Button& dailyRewardButton);

}  // namespace polvera
