#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/economy/rewards/reward.h"
#include "game/foundation/strings.h"
#include "game/foundation/unbiased_timer.h"

namespace polvera {

class DailyRewardButton;

/// The days of the calendar and its period, from assets/tables/daily_rewards.json.
struct DailyRewardCalendar {
    /// s from a claim until the next day can be claimed.
    int period = 0;
    bool instantFirstReward = false;
    /// From day 1.
    std::vector<DailyReward> days;

    static DailyRewardCalendar Load();
};

/// The calendar's countdown, on its panel. One day can be claimed each time it runs out, in order; a claim starts it
/// again, and after the last day the calendar starts again from the first.
class DailyRewardTimer : public UnbiasedTimer {
public:
    Ref<Label> counterText;
    std::string _countdownTimesSaveName = Strings::dailyRewardCountdownSaveName;
    int _secondsToAddToTimerOnReset = 0;
    /// Its children are the day buttons, in day order.
    Ref<SceneObject> dayButtonsTransform;
    Ref<SceneObject> timerPanel;
    Ref<SceneObject> dayButtonContainer;
    std::vector<Ref<DailyRewardButton>> dailyRewardButtons;
    /// Enabled and ticking.
    bool allIsSet = false;
    /// The run-out state last acted on.
    bool isTimeUp = false;

    std::string CountdownTimesSaveName() const override { return _countdownTimesSaveName; }
    int SecondsToAddToTimerOnReset() const override { return _secondsToAddToTimerOnReset; }

    void RestartTimer();
    void RefreshAllButtons();
    void InitEnableDailyRewardButtons();
    /// The day after the last claimed one becomes claimable.
    void ActivateDayButton();
    /// Home, through the menu on the timer's root object. The panel's back button and its back key run it.
    void BackButtonAction();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
};

/// The home screen's daily-reward button: it lights up when a day can be claimed, and at the first visit of the menu
/// after launch it opens the calendar by itself.
class DailyRewardMainMenuButton : public UnbiasedTimerGetter {
public:
    std::string countdownTimesSaveName = Strings::dailyRewardCountdownSaveName;
    Ref<SceneObject> availableImage;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    Routine OpenOnceTheMenuHasSettled();
};

}  // namespace polvera
