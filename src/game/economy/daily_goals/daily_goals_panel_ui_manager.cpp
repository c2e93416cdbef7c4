/*
 * Draws the daily goals panel from today's list and its saved progress, and pays the rewards the
 * player claims. Initialize_Components has to come first, since it fetches the list that the
 * drawing methods read. Initialize_UI then redraws everything from the saved statuses, so code
 * that changes a status calls it afterwards. A claim passes only from Unlocked, marks Claimed,
 * redraws, pays and saves, in that order.
 */
#include "game/economy/daily_goals/daily_goals_panel_ui_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/canvas.h"
#include "game/car/audio/audio_manager.h"
#include "game/economy/daily_goals/event_reward_manager.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/data/save_manager.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_constants.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"
#include "game/ui/popups/pop_up_arguments.h"

namespace polvera {
namespace {

using List = Daily_Goal_List_SO;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Without a sprite the image keeps the one it has, while the colour is still applied.
void Show(const Ref<Image>& image, const SpritePtr& sprite, Color color) {
    if (!image) return;
    if (sprite) image->sprite = sprite;
    image->color = color;
}

}  // namespace

void DailyGoalsPanel_UI_Manager::Initialize_Components() {
    // The manager keeps a reference to this panel and loads today's goals if it has none yet. It
    // calls this method again when the day turns, which replaces the list held here.
    daily_Goal_List_SO = EventRewardManager::Instance->SetDailyManagerUI(*this);
}

void DailyGoalsPanel_UI_Manager::Initialize_UI() {
    InitializeObjectives();
    InitializeBigReward();
    InitializeSmallRewardButtons();
}

void DailyGoalsPanel_UI_Manager::OnEnable() {
    Initialize_UI();
    static_cast<void>(SaveManager::IsCurrentDayChanged());
}

void DailyGoalsPanel_UI_Manager::InitializeObjectives() {
    // The smaller size wins, so spare rows keep their old content and spare goals are not drawn.
    // The count labels and sliders are indexed without a check, so they must be at least as many
    // as the rows drawn.
    const std::size_t rows = std::min(objectives.size(), daily_Goal_List_SO->dailyGoals.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const DailyGoal_SO& goal = daily_Goal_List_SO->dailyGoals[i];
        const int count = List::GetCurrentCount(int(i)), target = goal.GetDailyGoal().count;
        objectives[i]->text = goal.GetLocalizedNameWithCostumNameApplied();
        objectiveCounts[i]->text = fmt::format("{}/{}", count, target);
        // The casts keep the fraction: 2 of 5 gives 0.4, where whole-number division would give 0.
        objectiveSliders[i]->SetValue(float(count) / float(target));
        // Icons are optional: a row without an image, or a kind without a sprite, is left as it
        // is.
        if (i < objectiveIcons.size() && goalTypeIcons.contains(goal.dailyGoalTypes)) {
            objectiveIcons[i]->sprite = goalTypeIcons.at(goal.dailyGoalTypes);
        }
    }
}

void DailyGoalsPanel_UI_Manager::InitializeSmallRewardButtons() {
    const std::size_t rows = std::min(smallRewardButtons.size(), daily_Goal_List_SO->dailyGoals.size());
    for (std::size_t i = 0; i < rows; ++i) DealWithSmallRewardButtons(i);
}

void DailyGoalsPanel_UI_Manager::DealWithSmallRewardButtons(std::size_t row) {
    const LockStatus status = List::GetDailyGoalStatusWithIndex(int(row));
    // Throws for a status that has no entry, so dailyGoalDict needs one for each status a goal can
    // be in.
    const DailyGoalInfo& look = GameConstants::Instance->dailyGoalDict.at(status);
    const DailyReward& reward = daily_Goal_List_SO->dailyGoals[row].GetDailyGoal().dailyReward;
    Show(smallReward_Bg[row], look.smallReward_Bg, look.smallReward_BgColor);
    Show(objective_Bg[row], look.objective_Bg, look.objective_BgColor);
    smallRewardButtons[row]->interactable = look.isButtonEnabled;
    SetActive(smallRewardIcons[row], look.isIconEnabled);
    SetActive(glareMasks[row], look.isGlareActive);
    objectiveSliders[row]->object.SetActive(look.isSliderActive);
    // While the goal is in progress the label shows what it will pay; in the other statuses it
    // shows the text that the status names.
    rewardAmount[row]->text =
        status == LockStatus::Locked ? Strings::Score(reward.amount) : Localized(look.smallRewardLocalizationKey);
    if (row < smallRewardImages.size() && smallRewardImages[row]) {
        smallRewardImages[row]->sprite = GameConstants::Instance->rewardTypeDict.at(reward.rewardType).smallIcon;
    }
}

void DailyGoalsPanel_UI_Manager::InitializeBigReward() {
    // These three are looked up on each redraw and must be set before DealWithBigPriceButton,
    // called at the end of this method, uses them. The label is found even if its object is
    // inactive.
    bigRewardButton_image = bigRewardButton->Find<Image>();
    bigRewardButton_button = bigRewardButton->Find<Button>();
    bigRewardButton_text = bigRewardButton->GetInChildren<Label>(Inactive::Include);
    const auto& reward = daily_Goal_List_SO->dailyGoalCompletedReward;
    // The translated text carries XX where the number goes, so each language can place it freely;
    // with six goals, XX becomes 6.
    wantedGoalCount->text =
        Strings::ReplaceAll(Localized("DAILY_OBJECTIVE_REWARD_MESSAGE"), "XX", std::to_string(reward.wantedGoalCount));
    // Counted afresh from the saved statuses, so it agrees with the rows. At zero the label
    // switches to the completed text, which has no number to fill in.
    leftGoal = List::GetNotAchievedGoalCount();
    leftGoalCount->text = leftGoal <= 0
                              ? Localized("ALL_OBJECTIVES_COMPLETED_02")
                              : Strings::ReplaceAll(Localized("DAILY_OBJECTIVE_LEFT"), "##", std::to_string(leftGoal));
    DealWithBigPriceIcon();
    DealWithBigPriceButton();
}

void DailyGoalsPanel_UI_Manager::DealWithBigPriceIcon() {
    const auto& reward = daily_Goal_List_SO->dailyGoalCompletedReward;
    const RewardInfo& info = GameConstants::Instance->rewardTypeDict.at(reward.rewardType);
    bigRewardIcon->sprite = info.bigImage;
    // Currencies show an amount with a small icon beside it, while crates show their name and hide
    // that icon. Any other type changes only the big picture and leaves the amount and small icon
    // as they were.
    switch (reward.rewardType) {
        case RewardTypes::Money:
        case RewardTypes::Gold:
            middleRewardIcon->object.SetActive(true);
            middleRewardIcon->sprite = info.smallIcon;
            bigRewardAmount->text = Strings::Score(reward.amount);
            return;
        case RewardTypes::Amateur_Crate:
            middleRewardIcon->object.SetActive(false);
            bigRewardAmount->text = Localized("AMATEUR_CRATE");
            return;
        case RewardTypes::Pro_Crate:
            middleRewardIcon->object.SetActive(false);
            bigRewardAmount->text = Localized("PRO_CRATE");
            return;
        default: return;
    }
}

void DailyGoalsPanel_UI_Manager::DealWithBigPriceButton() {
    // The same table serves goals and the whole list: the list's own status picks the entry, and
    // the nested part describes the big button.
    const DailyGoalBigPrizeInfo& look =
        GameConstants::Instance->dailyGoalDict.at(List::GetStatusOfDailyGoalList()).dailyGoalBigPrizeInfo;
    Show(bigRewardButton_image, look.bigPrizeButton_Sprite, look.bigPrizeButton_Color);
    bigRewardButton_text->text = Localized(look.bigPrizeButton_Key);
    bigRewardButton_button->interactable = look.bigPrizeButtonEnabled;
}

void DailyGoalsPanel_UI_Manager::ClaimSmallDailyGoal(int index) {
    // A reward is paid once: only a completed goal that has not been claimed pays.
    if (List::GetDailyGoalStatusWithIndex(index) != LockStatus::Unlocked) return;
    AudioManager::Instance->PlayButtonSFX();
    const DailyReward& reward = daily_Goal_List_SO->dailyGoals.at(std::size_t(index)).GetDailyGoal().dailyReward;
    EventManager::ShowPopUp(PopUpType::RewardMessage,
                            std::make_shared<PopUpRewardMessage>(reward.rewardType, reward.amount));
    // Marked before the redraw, so that the row is drawn as claimed and its status turns away a
    // second tap at the check above.
    List::SetDailyGoalStatusWithIndex(index, LockStatus::Claimed);
    Initialize_UI();
    reward.ClaimReward();
    // The mark and the reward reach the store together.
    GameProgress::Instance->SaveAllData();
}

void DailyGoalsPanel_UI_Manager::ClaimBigReward_Action() {
    if (List::GetStatusOfDailyGoalList() != LockStatus::Unlocked) return;
    AudioManager::Instance->PlayButtonSFX();
    const auto& reward = daily_Goal_List_SO->dailyGoalCompletedReward;
    // The two kinds of reward need different popups: a crate passes only its type, since its
    // content is yet to be drawn, while a fixed reward is passed whole.
    if (reward.IsRewardACrate()) {
        // The popup draws the crate's rewards and books them.
        EventManager::ShowPopUp(PopUpType::RewardClaim,
                                std::make_shared<PopUpClaimRewardMessage>(reward.rewardType, CurrencySource::EndGame));
    } else {
        // The popup gets its own copy, so it does not depend on the list that this panel holds,
        // which is replaced when the day turns.
        EventManager::ShowPopUp(PopUpType::RewardClaim, std::make_shared<PopUpClaimRewardMessage>(
                                                            std::make_shared<List::DailyGoalCompletedReward>(reward)));
    }
    // As with a small reward, the mark precedes the redraw, so the big button takes its claimed
    // look at once.
    List::SetStatusOfDailyGoalList(LockStatus::Claimed);
    Initialize_UI();
    if (reward.IsReward_a_Reward()) reward.ClaimReward();
    GameProgress::Instance->SaveAllData();
}

void DailyGoalsPanel_UI_Manager::GoalCompletedAction(int goalIndex) {
    // Announcing comes first because it may unlock the whole list. The redraw after it then shows
    // the big reward as ready to claim when this was the last goal.
    EventRewardManager::Instance->AnnounceCompletedGoal(goalIndex);
    Initialize_UI();
}

void DailyGoalsPanel_UI_Manager::ConnectionErrorPopUp() {
    EventManager::ShowPopUp(PopUpType::InfoMessage,
                            std::make_shared<PopUpInfoMessage>(Localized("MULTIPLAYER_WARNING"), Localized("OOPS")));
}

void DailyGoalsPanel_UI_Manager::SetDailyGoalPopUpInvisible(SceneObject& popUp, bool isVisible) {
    // Passing true shows the popup, despite the method's name. The canvas is found even on an
    // inactive child, and a popup without one is left alone.
    if (Canvas* canvas = popUp.FindInChildren<Canvas>(Inactive::Include)) canvas->SetEnabled(isVisible);
}

bool DailyGoalsPanel_UI_Manager::CheckForAvailableGoal() {
    const auto& goals = List::AllDataDailyGoalListJson().dailyGoalsJsons;
    // Claimed rewards do not count: with five goals claimed and one Unlocked the answer is true,
    // and once everything including the list is claimed it is false.
    return std::ranges::count(goals, LockStatus::Unlocked, &DailyGoalsJson::status) > 0 ||
           List::GetStatusOfDailyGoalList() == LockStatus::Unlocked;
}

void DailyGoalButton::OnEnable() {
    // Read only when the button is enabled, so a goal completed or claimed while it stays enabled
    // shows at the next enabling.
    const bool isAvailable = DailyGoalsPanel_UI_Manager::CheckForAvailableGoal();
    SetActive(availableImage, isAvailable);
    SetActive(glareMask, isAvailable);
}

}  // namespace polvera
