/*
 * Places the win slider, animates a new win and triggers its payment; it also queues an advert
 * code from the car-choice screen. shouldChangeSlider has to be read first, because SetSlider and
 * FindAndSetWinUI use it to stop one step short of a new win. The Slider routine then makes up
 * that step, lights the point and pays last.
 */
#include "game/economy/daily_goals/consecutive_multiplayer_win_reward_ui.h"

#include <algorithm>
#include <cmath>

#include "game/economy/channel/advert_code_queue.h"
#include "game/economy/daily_goals/event_reward_manager.h"
#include "game/foundation/localization/localization_manager.h"
#include "game/foundation/strings.h"

namespace polvera {

void ConsecutiveMultiplayerWinReward_UI::OnFirstFrame() {
    EventRewardManager& manager = *EventRewardManager::Instance;
    shouldChangeSlider = manager.ShouldChangeConsecutiveMultiplayerWinRewardSlider();
    SetWinAmountText();
    SetSlider();
    if (shouldChangeSlider) {
        StartRoutine(Slider());
    } else if (manager.IsConsecutiveMultiplayerWinRewardReady()) {
        // Shown before, but the game closed before its step had paid.
        manager.GiveConsecutiveMultiplayerWinReward();
    }
}

void ConsecutiveMultiplayerWinReward_UI::OnFrame() {
    if (!startCorTest) return;
    slider->SetValue(0);
    StartRoutine(Slider());
    startCorTest = false;
}

void ConsecutiveMultiplayerWinReward_UI::SetWinAmountText() {
    std::size_t label = 0;
    for (const int wins : EventRewardManager::Instance->GetWinCountNumber()) {
        // Paying counts beyond the number of labels are left out.
        if (label == winRewardPointAmountTextList.size()) break;
        winRewardPointAmountTextList[label++]->text =
            Strings::ReplaceAll(Localized("XX_WIN"), "XX", std::to_string(wins));
    }
}

void ConsecutiveMultiplayerWinReward_UI::SetSlider() {
    const int wins = currentWinAmount = EventRewardManager::Instance->CurrentWinAmount();
    // Point n sits at value n - 1. With five wins the slider stands at 4, or at 3 when the step to
    // the fifth point is still to be animated.
    if (wins >= 2) {
        slider->SetValue(float(shouldChangeSlider ? wins - 2 : wins - 1));
    } else {
        slider->SetValue(0);
    }
    // No win and one win both put the slider at 0, so the fill area tells them apart: hidden at 0,
    // shown at 1.
    if (wins <= 1 && fillArea) fillArea->SetActive(wins == 1);
    currentValue = slider->Value();
    FindAndSetWinUI();
}

void ConsecutiveMultiplayerWinReward_UI::FindAndSetWinUI() {
    // With five wins and a step due, points 1 to 4 light up now and the fifth after the slider has
    // moved.
    const int lit = shouldChangeSlider ? currentWinAmount - 1 : currentWinAmount;
    for (int point = 1; point <= lit; ++point) ShowPointWon(point);
}

void ConsecutiveMultiplayerWinReward_UI::ShowPointWon(int point) {
    if (!points) return;
    if (SceneObject* won = points->FindChild(std::to_string(point) + "/Win")) won->SetActive(true);
}

void ConsecutiveMultiplayerWinReward_UI::ActivateWinPointAfterSlider() {
    ShowPointWon(currentWinAmount);
}

Routine ConsecutiveMultiplayerWinReward_UI::Slider() {
    if (currentWinAmount == 1) {
        ShowPointWon(1);
        co_return;  // the first point pays nothing
    }
    co_yield Seconds(0.2f);
    targetValue = int(currentValue) + 1;
    elapsedTime = 0;
    isAnimationRunning = true;
    // Eases towards the next point, a step a frame.
    while (isAnimationRunning) {
        if (elapsedTime < aTime) {
            // The fraction starts at 0 and grows by 0.005 a frame when aTime is 4, so the move
            // begins slowly. The 0.01 threshold ends it after some forty frames, long before
            // elapsedTime reaches aTime.
            currentValue += (float(targetValue) - currentValue) * std::clamp(elapsedTime / aTime, 0.0f, 1.0f);
            slider->SetValue(currentValue);
            elapsedTime += 0.02f;
            if (std::abs(currentValue - float(targetValue)) < 0.01f) break;
        } else {
            slider->SetValue(currentValue);
            isAnimationRunning = false;
        }
        co_yield NextFrame;
    }
    isAnimationRunning = false;
    slider->SetValue(currentValue);
    elapsedTime = 0;
    ActivateWinPointAfterSlider();
    EventRewardManager& manager = *EventRewardManager::Instance;
    // Not every win count pays, so the manager is asked first.
    if (manager.IsConsecutiveMultiplayerWinRewardReady()) manager.GiveConsecutiveMultiplayerWinReward();
}

void ChoseCar::OnEnable() {
    // The count goes up even when there is no queue, since the increment is evaluated first. Codes
    // are pushed at showings 3, 6, 9 and so on.
    if (++showCount % 3 == 0 && AdvertCodeQueue::Instance) AdvertCodeQueue::Instance->Push("124");
}

}  // namespace polvera
