#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/singleton.h"
#include "game/economy/daily_goals/daily_goal_announcer.h"
#include "game/economy/daily_goals/daily_goal_list.h"
#include "game/foundation/data/save_records.h"

namespace polvera {

class DailyGoalsPanel_UI_Manager;

/// Keeps today's daily goals, to which the game reports what the player does, and the count of online wins that pays
/// gold at some counts. Lives across scenes.
class EventRewardManager : public Singleton<EventRewardManager> {
public:
    // Daily goals

    /// Counts one action into today's goal of that kind, outside the tutorial. The reporter saves.
    void DailyGoalAction(DailyGoalType goalType, const DailyGoalValue& value);
    /// Registers the goals panel, which is told of completions, and answers today's list.
    std::shared_ptr<const Daily_Goal_List_SO> SetDailyManagerUI(DailyGoalsPanel_UI_Manager& panel);
    /// After the day has changed: today's goals again, and the panel redrawn.
    void TimerEnded();
    void Start_DailyGoals() { GetTodaysGoals(); }
    /// Announces a completed goal, and the list when that completed it. The panel does this through here, and while
    /// no panel exists (in a race) the manager does it alone.
    void AnnounceCompletedGoal(int goalIndex);
    // A goal-completed popup has gone.
    void SkipAnimation() { announcer.PopUpGone(); }
    void AnimationFinished() { announcer.PopUpGone(); }

    std::shared_ptr<const Daily_Goal_List_SO> daily_Goal_List_SO;
    /// Today's goals.
    std::vector<DailyGoal_SO> dailyGoal_SOs;
    std::map<DailyGoalType, const DailyGoalBase*> dailyGoalsDict;
    std::map<DailyGoalType, int> dailyGoalIndexDict;
    /// Since the manager was made.
    int completedGoalCount = 0;
    int wantedGoalCount = 0;
    Ref<DailyGoalsPanel_UI_Manager> uI_Manager;
    /// What the goal-completed popups still have to show. It outlives the menu's panel.
    DailyGoalAnnouncer announcer;

    // Online wins

    /// One more win; after the tenth the count starts again at one.
    void MultiplayerWin();
    /// Whether the count's reward may be paid; lights the multiplayer button's marker when it may.
    void CheckIfThereIsRewardForConsecutiveMultiplayerWin();
    /// Whether a win has come since the slider was last shown. Marks it seen.
    bool ShouldChangeConsecutiveMultiplayerWinRewardSlider();
    /// Pays the count's gold, once.
    void GiveConsecutiveMultiplayerWinReward();
    bool IsConsecutiveMultiplayerWinRewardReady() const { return isRewardReady; }
    int CurrentWinAmount() const { return currentWinAmount; }
    /// The counts that pay, in the table's order.
    std::vector<int> GetWinCountNumber() const;
    void ResetConsecutiveMultiplayerWinReward() { currentWinAmount = 0; }
    /// The marker on "Play Panel/Buttons Panel/Multiplayer Button".
    void ActivateConsecutiveMultiplayerRewardExclemation(bool value);
    void ConsecutiveMultiplayerWinRewardWarning() { ActivateConsecutiveMultiplayerRewardExclemation(true); }
    void AddMultiplayerWinDebug();
    /// Says that the reward needs the internet.
    static void ConnectionErrorPopUp();
    void Start_ConsecutiveMultiplayerWinReward() { currentWinAmount = eventRewardData.multiplayerRewardNumber; }

    /// Win count → gold, from assets/tables/multiplayer_win_rewards.json.
    std::vector<std::pair<int, int>> winAndRewardDict;
    int currentWinAmount = 0;
    /// In memory only: the next menu load decides it again.
    bool isRewardReady = false;
    EventRewardData eventRewardData;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void GetTodaysGoals();
    void CheckGoalCondition(const DailyGoalBase& goal, int index, const DailyGoalValue& value);
    void OnSceneLoaded(const std::string& scene);
    const int* WinReward(int winCount) const;
};

}  // namespace polvera
