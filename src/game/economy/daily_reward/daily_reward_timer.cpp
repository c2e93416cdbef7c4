/*
 * Reads the reward calendar from its table and runs the countdown between claims. The timer
 * gathers the day buttons when created and sets them up at each enable; from then on each frame
 * refreshes the run-out flag and acts only when it differs from the state last acted on. The main
 * menu button holds no link to the timer: it reads the stored end of the countdown by its save
 * name.
 */
#include "game/economy/daily_reward/daily_reward_timer.h"

#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "game/economy/daily_reward/daily_reward_button.h"
#include "game/foundation/data/game_progress.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/state/state_machine_main_menu.h"
#include "platform/clocks.h"

namespace polvera {
namespace {

constexpr float kOpeningDelay = 1.0f;  // s after the menu's first frame

}  // namespace

DailyRewardCalendar DailyRewardCalendar::Load() {
    const DataNode table = Assets::ReadData("tables/daily_rewards.json");
    table.AllowOnly({"period", "instantFirstReward", "days"});
    DailyRewardCalendar calendar;
    calendar.period = table["period"].As<int>();
    if (calendar.period <= 0) table["period"].Fail("seconds, more than 0");
    calendar.instantFirstReward = table.Get("instantFirstReward", false);
    for (const DataNode& row : table["days"].Items()) {
        DailyReward& day = calendar.days.emplace_back();
        day.ReadPrize(row);
        // The row is already in the list here, so its size is the day number: the first row gets
        // 1.
        day.day = int(calendar.days.size());
    }
    if (calendar.days.empty()) table["days"].Fail("a calendar needs a day");
    return calendar;
}

void DailyRewardTimer::OnCreate() {
    UnbiasedTimer::OnCreate();
    if (!dayButtonContainer) return;
    // Inactive buttons are included, so a day that is hidden at creation is still set up later.
    for (DailyRewardButton* button : dayButtonContainer->FindAllInChildren<DailyRewardButton>(Inactive::Include)) {
        dailyRewardButtons.emplace_back(button);
    }
}

void DailyRewardTimer::OnEnable() {
    UnbiasedTimer::OnEnable();
    Listen(EventManager::OnRewardClaimButtonClicked, &DailyRewardTimer::BackButtonAction);
    InitEnableDailyRewardButtons();
    allIsSet = true;
}

void DailyRewardTimer::OnDisable() {
    UnbiasedTimer::OnDisable();
    allIsSet = false;
}

void DailyRewardTimer::OnFrame() {
    if (!allIsSet) return;
    // Called even without a label to fill, because it also refreshes isTimerZero, which the
    // comparison below needs.
    const std::string left = CountdownTimerFormatted();
    if (counterText) counterText->text = left;
    // Lets the change through once instead of on every frame. RestartTimer clears isTimeUp itself,
    // so a restart isn't taken for a change here, which would hide the panel it has just shown.
    if (isTimerZero == isTimeUp) return;
    isTimeUp = isTimerZero;
    if (timerPanel) timerPanel->SetActive(false);
    ActivateDayButton();
}

void DailyRewardTimer::RestartTimer() {
    ResetTimer();
    CountdownTimerFormatted();  // the buttons restyled now see it running
    isTimeUp = false;
    if (timerPanel) timerPanel->SetActive(true);
}

void DailyRewardTimer::RefreshAllButtons() {
    for (DailyRewardButton* button : object.FindAllInChildren<DailyRewardButton>(Inactive::Include)) {
        button->HandleButtonType();
    }
}

void DailyRewardTimer::InitEnableDailyRewardButtons() {
    for (const Ref<DailyRewardButton>& button : dailyRewardButtons) button->InitOnEnable();
}

void DailyRewardTimer::ActivateDayButton() {
    if (!dayButtonsTransform) return;
    int& last = GameProgress::Instance->allData.lastClaimedDailyRewardDay;
    // The last claimed day, counted from 1, is also the index from 0 of the day after it: with 3
    // claimed, child 3 is day 4. With 7 children and 7 claimed there is no child 7, so it wraps to
    // child 0. The stored day must be reset before the button is restyled, because
    // HandleButtonType reads it back.
    int next = last;
    if (next >= dayButtonsTransform->ChildCount()) {
        if (isTimerZero) last = 0;
        next = 0;
    }
    if (auto* button = dayButtonsTransform->Child(next).Find<DailyRewardButton>()) button->HandleButtonType();
}

void DailyRewardTimer::BackButtonAction() {
    object.Root().Get<StateMachine_MainMenu>().HomeButton_Action();
}

void DailyRewardMainMenuButton::OnEnable() {
    EnableBadge(false);
    // With no stored end the fallback is the present moment, so there is no wait before the first
    // claim.
    unbiasedTimerEndTimestamp = ReadTimestamp(countdownTimesSaveName, Clocks::TrustedNow());
    const bool isClaimable = CountdownTimerFormatted() == "END";
    if (availableImage) availableImage->SetActive(isClaimable);
    EnableBadge(isClaimable);
}

void DailyRewardMainMenuButton::OnFirstFrame() {
    StartRoutine(OpenOnceTheMenuHasSettled());
}

Routine DailyRewardMainMenuButton::OpenOnceTheMenuHasSettled() {
    co_yield Seconds(kOpeningDelay);
    const GameManager& game = *GameManager::Instance;
    // Checked after the delay, so a tutorial that began in the meantime, or a countdown that is
    // running by then, still keeps the calendar closed.
    if (CountdownTimerFormatted() != "END" || game.isTutorialOn || !game.IsMenuOpenedForTheFirstTimeInThisSession()) {
        co_return;
    }
    GetWithTag("MenuCanvas2D").Get<StateMachine_MainMenu>().DailyReward_Action();
}

}  // namespace polvera
