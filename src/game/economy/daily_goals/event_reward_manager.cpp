/*
 * Matches reported player actions to today's goals, and separately tracks online wins and pays
 * their gold. An action is looked up by kind, checked and counted; the one that reaches the target
 * goes to the panel if there is one, otherwise straight to the announcer. A win is counted and
 * saved at once, but its reward becomes payable only after a check that runs when the main menu
 * loads. GetTodaysGoals rebuilds the list and both lookup maps together, as the maps refer to that
 * list.
 */
#include "game/economy/daily_goals/event_reward_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/scene/scenes.h"
#include "game/economy/daily_goals/daily_goals_panel_ui_manager.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {
namespace {

constexpr int kWinsInARound = 10;
constexpr char kMarkerPath[] = "Play Panel/Buttons Panel/Multiplayer Button/Available Image";

std::vector<std::pair<int, int>> ReadWinRewards() {
    const DataNode table = Assets::ReadData("tables/multiplayer_win_rewards.json")["goldByWinCount"];
    std::vector<std::pair<int, int>> rewards;
    for (const DataNode& row : table.Items()) {
        row.AllowOnly({"wins", "gold"});
        const int wins = row["wins"].As<int>(), gold = row["gold"].As<int>();
        // The win count runs from 1 to 10 and then starts over, so a row outside that range could
        // never pay.
        if (wins < 1 || wins > kWinsInARound) row["wins"].Fail(fmt::format("must be 1 to {}", kWinsInARound));
        if (gold < 1) row["gold"].Fail("must be 1 or more");
        rewards.emplace_back(wins, gold);
    }
    return rewards;
}

}  // namespace

void EventRewardManager::OnCreate() {
    // An object that is not kept as the instance stops here and reads neither the table nor the
    // save.
    if (!KeepAsInstance()) return;
    winAndRewardDict = ReadWinRewards();
    if (std::optional<EventRewardData> saved = SaveManager::GetEventRewardData()) eventRewardData = *saved;
}

void EventRewardManager::OnEnable() {
    Listen(Scenes::OnSceneLoaded(), [this](const std::string& scene, LoadMode) { OnSceneLoaded(scene); });
}

void EventRewardManager::OnFirstFrame() {
    // The running count is a working copy of the saved number, which OnCreate has loaded by now.
    currentWinAmount = eventRewardData.multiplayerRewardNumber;
    GetTodaysGoals();
}

void EventRewardManager::OnSceneLoaded(const std::string& scene) {
    announcer.ClearTempArrays();
    if (scene == "MainMenu") CheckIfThereIsRewardForConsecutiveMultiplayerWin();
}

void EventRewardManager::GetTodaysGoals() {
    // The maps are emptied before the list is replaced, since their pointers refer to goals of the
    // old list, which may be freed with it.
    dailyGoalsDict.clear();
    dailyGoalIndexDict.clear();
    daily_Goal_List_SO = Daily_Goal_List_SO::OfDay(GameProgress::Instance->allData.currentDayOfDailyGoal);
    dailyGoal_SOs = daily_Goal_List_SO->dailyGoals;
    wantedGoalCount = daily_Goal_List_SO->dailyGoalCompletedReward.wantedGoalCount;
    for (const DailyGoalType kind : EnumValues<DailyGoalType>()) {
        const auto& goals = daily_Goal_List_SO->dailyGoals;
        const auto goal = std::ranges::find(goals, kind, &DailyGoal_SO::dailyGoalTypes);
        if (goal == goals.end()) continue;
        // Taken from the goals of the shared list and not from the copy in dailyGoal_SOs, so the
        // pointer relies on daily_Goal_List_SO being held.
        dailyGoalsDict[kind] = &goal->GetDailyGoal();
        // The position doubles as the index into the saved records: the third goal in the list
        // gets 2.
        dailyGoalIndexDict[kind] = int(goal - goals.begin());
    }
}

void EventRewardManager::DailyGoalAction(DailyGoalType goalType, const DailyGoalValue& value) {
    if (GameManager::Instance && GameManager::Instance->isTutorialOn) return;
    // An action may be reported before the first frame has loaded the goals.
    if (!daily_Goal_List_SO) GetTodaysGoals();
    const auto found = dailyGoalsDict.find(goalType);
    if (found == dailyGoalsDict.end()) return;
    const DailyGoalBase& goal = *found->second;
    const int index = dailyGoalIndexDict.at(goalType);
    CheckGoalCondition(goal, index, value);
}

void EventRewardManager::CheckGoalCondition(const DailyGoalBase& goal, int index, const DailyGoalValue& value) {
    // Completed goals are turned away before counting, so the count stops at the target and a goal
    // completes only once a day.
    if (Daily_Goal_List_SO::IsGoalCompleted(index) || !goal.CheckForRequirement(value)) return;
    if (!daily_Goal_List_SO->IncreaseCurrentCountOfDailyGoal(index)) return;

    ++completedGoalCount;
    // The panel calls back into AnnounceCompletedGoal and then redraws, so either branch announces
    // the goal exactly once.
    if (DailyGoalsPanel_UI_Manager* panel = uI_Manager.Get()) {
        panel->GoalCompletedAction(index);
    } else {
        AnnounceCompletedGoal(index);
    }
}

void EventRewardManager::AnnounceCompletedGoal(int goalIndex) {
    const DailyGoal_SO& goal = daily_Goal_List_SO->dailyGoals.at(std::size_t(goalIndex));
    announcer.CrateDailyGoalPopupAndInitialize(
        {.goalIndex = goalIndex,
         .header = Localized("DAILY_OBJECTIVE_COMPLETED"),
         .subHeader = fmt::format("{} - {}/{}", goal.GetLocalizedNameWithCostumNameApplied(),
                                  Daily_Goal_List_SO::GetCurrentCount(goalIndex), goal.GetDailyGoal().count)});
    // Checked after the goal's own popup is handed over, so the one for the whole list comes
    // second. The check answers true only once per list, so the second popup is not repeated.
    if (!Daily_Goal_List_SO::CheckForChangeStatusOfDailyGoalList()) return;
    announcer.CrateDailyGoalPopupAndInitialize(
        {.goalIndex = DailyGoalAnnouncer::kListIndex,
         .header = Localized("ALL_OBJECTIVES_COMPLETED_01"),
         .subHeader = fmt::format("{} - {}/{}", Localized("DAILY_OBJECTIVES"), wantedGoalCount, wantedGoalCount)});
}

std::shared_ptr<const Daily_Goal_List_SO> EventRewardManager::SetDailyManagerUI(DailyGoalsPanel_UI_Manager& panel) {
    uI_Manager = panel;
    // Loads only when there is no list yet, so a panel opened later shares the list that the
    // manager counts against.
    if (!daily_Goal_List_SO) GetTodaysGoals();
    return daily_Goal_List_SO;
}

void EventRewardManager::TimerEnded() {
    // Must precede the panel's refresh: the panel asks for its list through SetDailyManagerUI,
    // which would hand back yesterday's if it were still held.
    GetTodaysGoals();
    if (DailyGoalsPanel_UI_Manager* panel = uI_Manager.Get()) {
        panel->Initialize_Components();
        panel->Initialize_UI();
    }
}

void EventRewardManager::MultiplayerWin() {
    // Wrapping before the increment keeps the count within 1 to 10: after 9 comes 10, and after 10
    // comes 1.
    if (currentWinAmount >= kWinsInARound) currentWinAmount = 0;
    ++currentWinAmount;
    eventRewardData.multiplayerRewardNumber = currentWinAmount;
    // Set on each win, even over Claimed, so that the reward of the previous count does not block
    // the next one.
    eventRewardData.lockStatusMultiplayerWinReward = LockStatus::UnlockedAndNotSeen;
    SaveManager::SaveEventRewardData(eventRewardData);
}

const int* EventRewardManager::WinReward(int winCount) const {
    // Null means that this count pays nothing; otherwise the pointer leads into the table itself.
    const auto entry = std::ranges::find(winAndRewardDict, winCount, &std::pair<int, int>::first);
    return entry == winAndRewardDict.end() ? nullptr : &entry->second;
}

void EventRewardManager::CheckIfThereIsRewardForConsecutiveMultiplayerWin() {
    // Each win sets the status whether or not its count pays, so the table has to be asked first.
    if (!WinReward(currentWinAmount)) return;
    // Seen but not paid is a reward that the game closed on while the slider was showing it.
    const LockStatus status = eventRewardData.lockStatusMultiplayerWinReward;
    if (status == LockStatus::UnlockedAndNotSeen || status == LockStatus::Unlocked) {
        isRewardReady = true;
        ConsecutiveMultiplayerWinRewardWarning();
    }
}

bool EventRewardManager::ShouldChangeConsecutiveMultiplayerWinRewardSlider() {
    LockStatus& status = eventRewardData.lockStatusMultiplayerWinReward;
    // Read before the status is overwritten below; a second call without a new win in between
    // therefore answers false.
    const bool isNew = status == LockStatus::UnlockedAndNotSeen;
    // A paid reward stays paid.
    if (status != LockStatus::Claimed) status = LockStatus::Unlocked;
    SaveManager::SaveEventRewardData(eventRewardData);
    return isNew;
}

void EventRewardManager::GiveConsecutiveMultiplayerWinReward() {
    const int* gold = WinReward(currentWinAmount);
    // Being ready is not saved, so the menu check must have run in this session before anything is
    // paid. The Claimed test stops a second payment for the same count.
    if (eventRewardData.lockStatusMultiplayerWinReward == LockStatus::Claimed || !isRewardReady || !gold) return;
    // The gold and the mark that it was paid reach the store in one write.
    eventRewardData.lockStatusMultiplayerWinReward = LockStatus::Claimed;
    GameProgress& progress = *GameProgress::Instance;
    progress.MoneyChange(*gold, CurrencyInGame::Gold, CurrencySource::ConsecutiveMultiplayerWin_Reward);
    SaveManager::SaveAllJsonAndEventRewardData(progress.allData, eventRewardData);
    EventManager::ShowPopUp(PopUpType::RewardMessage, std::make_shared<PopUpRewardMessage>(RewardTypes::Gold, *gold));
    isRewardReady = false;
    ActivateConsecutiveMultiplayerRewardExclemation(false);
}

std::vector<int> EventRewardManager::GetWinCountNumber() const {
    std::vector<int> counts;
    for (const auto& [wins, gold] : winAndRewardDict) counts.push_back(wins);
    return counts;
}

void EventRewardManager::ActivateConsecutiveMultiplayerRewardExclemation(bool value) {
    SceneObject* menu = FindWithTag("MenuCanvas2D");
    // Does nothing when the menu canvas or the marker is not found, so it can be called from any
    // scene.
    if (SceneObject* marker = menu ? menu->FindChild(kMarkerPath) : nullptr) marker->SetActive(value);
}

void EventRewardManager::ConnectionErrorPopUp() {
    EventManager::ShowPopUp(
        PopUpType::InfoMessage,
        std::make_shared<PopUpInfoMessage>(Localized("Connect to internet to claim your reward"), Localized("OOPS")));
}

void EventRewardManager::AddMultiplayerWinDebug() {
    // Goes through the same two steps as a real win followed by a return to the main menu, without
    // the scene load.
    MultiplayerWin();
    CheckIfThereIsRewardForConsecutiveMultiplayerWin();
}

}  // namespace polvera
