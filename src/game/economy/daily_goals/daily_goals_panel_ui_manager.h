#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/economy/daily_goals/daily_goal_list.h"

namespace polvera {

/// The daily-goals panel: a row a goal with its count, slider and small reward to claim, and the list's big reward.
/// The looks of each status are the rows of `GameConstants::dailyGoalDict`. Row i shows goal i.
class DailyGoalsPanel_UI_Manager : public Component {
public:
    std::shared_ptr<const Daily_Goal_List_SO> daily_Goal_List_SO;

    std::vector<Ref<Label>> objectives, objectiveCounts, rewardAmount;
    std::vector<Ref<Slider>> objectiveSliders;
    /// Button i claims goal i's reward.
    std::vector<Ref<Button>> smallRewardButtons;
    std::vector<Ref<SceneObject>> glareMasks, smallRewardIcons;
    std::vector<Ref<Image>> objective_Bg, smallReward_Bg;
    /// The small reward's picture: its currency or card.
    std::vector<Ref<Image>> smallRewardImages;
    /// Each row's icon, from `goalTypeIcons` by the goal's kind.
    std::vector<Ref<Image>> objectiveIcons;
    std::map<DailyGoalType, SpritePtr> goalTypeIcons;

    Ref<SceneObject> bigRewardButton;
    Ref<Image> bigRewardButton_image;
    Ref<Button> bigRewardButton_button;
    Ref<Label> bigRewardButton_text;
    /// Amount, or the crate's name.
    Ref<Label> bigRewardAmount;
    /// "Complete all 6 goals".
    Ref<Label> wantedGoalCount;
    Ref<Label> leftGoalCount;
    Ref<Image> middleRewardIcon, bigRewardIcon;
    /// Goals still in progress.
    int leftGoal = 0;

    /// Registers with the event-reward manager and takes today's list.
    void Initialize_Components();
    void Initialize_UI();
    void ClaimSmallDailyGoal(int index);
    void ClaimBigReward_Action();
    /// From the event-reward manager: announces it and redraws.
    void GoalCompletedAction(int goalIndex);
    /// Says that the goals need the internet.
    static void ConnectionErrorPopUp();
    /// Shows or hides a goal-completed popup's first canvas.
    static void SetDailyGoalPopUpInvisible(SceneObject& popUp, bool isVisible);
    /// Whether a completed goal's reward waits to be claimed.
    static bool CheckForAvailableGoal();

private:
    void OnCreate() override { Initialize_Components(); }
    void OnEnable() override;
    void InitializeObjectives();
    void InitializeBigReward();
    void InitializeSmallRewardButtons();
    void DealWithSmallRewardButtons(std::size_t row);
    void DealWithBigPriceIcon();
    void DealWithBigPriceButton();
};

/// The home screen's way to the goals, which lights up while a reward waits.
class DailyGoalButton : public Component {
public:
    Ref<SceneObject> availableImage, glareMask;

private:
    void OnEnable() override;
};

}  // namespace polvera
